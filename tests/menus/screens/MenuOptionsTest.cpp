/*
 * Runs the options screen inside the loaded main scene: opening and closing, the sound switch, the
 * row layout, the links and the version text. Load has to run before options is used, since it
 * brings up the scene and takes the screen from the menu manager. A test then opens the screen
 * through the main menu or the manager and works its controls. Sound is judged both by the mute
 * flags in AudioManager and by the volumes of the sources themselves, which ExpectVolumes goes
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Links.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "foundation/audio/AudioManager.h"
#include "menus/MenuMain.h"
#include "menus/screens/MenuMain2.h"
#include "menus/screens/MenuOptions.h"
#include "services/ZKConsentForm.h"
#include "world/KXObstacle.h"
#include "menus/screens/MainSceneMenuFixture.h"

namespace menutest {
namespace {

// The shipped options screen, reached from the main menu.
class OptionsTest : public MainSceneMenuTest {
protected:
    void Load() {
        // Hides the base Load and adds the lookup of the screen. A test that loads twice gets the
        // options screen of the newer scene here.
        MainSceneMenuTest::Load();
        options = dynamic_cast<MenuOptions*>(menus->m_MenuSettings.Get());
        ASSERT_NE(options, nullptr) << "the scene names its options screen";
    }
    void OpenFromMainMenu() { ASSERT_NO_FATAL_FAILURE(OpenWith(*hub->Settings, options)); }
    glm::vec3 HolderAt() const { return options->Holder->transform()->LocalPosition(); }
    // The sound sources of the obstacles on the live cells.
    static std::vector<engine::AudioSource*> ObstacleSources() {
        std::vector<engine::AudioSource*> out;
        for (const auto& cell : csKorrin::Instance->m_cells) {
            for (const auto& obstacle : cell->m_ObstacleList) {
                // An obstacle without a sound source is skipped, so the list holds no null and may
                // be empty.
                if (engine::AudioSource* source = obstacle->m_AudioSource.Get()) out.push_back(source);
            }
        }
        return out;
    }
    // The volumes the switch sets: the music, every effect source and the live obstacles'.
    void ExpectVolumes(float volume) {
        EXPECT_FLOAT_EQ(AudioManager::MusicSource()->Volume(), volume);
        AudioManager* audio = AudioManager::Manager.Get();
        // An empty pool would let the loop below pass without checking a single source.
        ASSERT_GT(audio->PoolSize(), 0);
        for (int i = 0; i < audio->PoolSize(); ++i) EXPECT_FLOAT_EQ(audio->PoolSource(i)->Volume(), volume) << i;
        EXPECT_FLOAT_EQ(audio->MainSource()->Volume(), volume);
        for (engine::AudioSource* source : ObstacleSources()) EXPECT_FLOAT_EQ(source->Volume(), volume);
    }

    MenuOptions* options = nullptr;
};

TEST_F(OptionsTest, TheMainMenusSettingsSlideTheOptionsInAndCloseComesBackOnce) {
    Load();
    OpenFromMainMenu();
    EXPECT_TRUE(options->IsPanelShowing());
    EXPECT_TRUE(options->Holder->ActiveInHierarchy());
    EXPECT_FALSE(options->IsAnimating());
    EXPECT_NEAR(HolderAt().x, 0.0f, 0.5f) << "slid in to where the template puts it";
    EXPECT_TRUE(options->SoundToggle->IsOn()) << "sound plays for a new installation";

    // Three close requests arrive during one slide-out. If the later ones were not ignored, they
    // would pop the main menu as well, or ask the application to quit.
    options->CloseButton->Click();
    options->CloseButton->Click();
    options->OnBackButtonPressed();
    // The two waits bracket the slide-out: it is still going after 0.2 seconds and over by 0.5,
    // and the screen leaves the stack at its end.
    Seconds(0.2f);
    EXPECT_EQ(menus->TopMenu(), options) << "still sliding out";
    Seconds(0.3f);
    EXPECT_EQ(menus->TopMenu(), hub);
    EXPECT_EQ(menus->StackSize(), 1u) << "three closes popped one screen";
    EXPECT_FALSE(options->IsPanelShowing());
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(OptionsTest, SoundOffSilencesMusicEffectsAndObstaclesAndOnBringsThemBackAtFullVolume) {
    // A saved level other than 1.0 shows that switching the sound on sets full volume and does not
    // go back to 0.3.
    PlayerData::SetMusic(0.3f);
    Load();
    // Obstacles with sounds of their own stand on the track once a run streams it.
    menus->PlayGame();
    // Waits at most 1800 frames and stops at the first live obstacle with a source. The assertion
    // after it tells a timeout from success.
    for (int i = 0; i < 30 * 60 && ObstacleSources().empty(); ++i) Frames(1);
    ASSERT_FALSE(ObstacleSources().empty());
    // Opens the options over the pause screen of a run, so the obstacles found above are still on
    // live cells when the switch is pressed.
    GameData::IsPaused = true;
    menus->DisplayPauseMenu();
    menus->DisplaySettingsMenu();
    Frames(30);
    options->SoundToggle->Click();
    EXPECT_FALSE(options->SoundToggle->IsOn());
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_TRUE(AudioManager::SFXMuted);
    ExpectVolumes(0.0f);

    options->SoundToggle->Click();
    EXPECT_FALSE(AudioManager::MusicMuted);
    EXPECT_FALSE(AudioManager::SFXMuted);
    ExpectVolumes(1.0f);
}

TEST_F(OptionsTest, SoundTurnedOffStaysOffAfterTheGameIsStartedAgain) {
    Load();
    OpenFromMainMenu();
    options->SoundToggle->Click();
    Frames(1);

    // A second launch on the same saved store.
    MenuMain::ShownMenuBefore = false;
    // Statics outlive a scene load within one process, so they are put back by hand. What comes
    // back as muted after the next Load can then only stem from the saved store.
    AudioManager::MusicMuted = AudioManager::SFXMuted = false;
    PlayerData::ResetCaches();
    Load();
    Frames(2);
    // Checked before the options screen is opened: loading the scene has to apply the saved choice
    // without help from the screen.
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_FLOAT_EQ(AudioManager::MusicSource()->Volume(), 0.0f) << "the saved music level does not unmute it";
    OpenFromMainMenu();
    EXPECT_FALSE(options->SoundToggle->IsOn());
    ExpectVolumes(0.0f);
}

struct LayoutCase {
    const char* name;
    bool eea;
    // Expected heights of the rows, as local y divided by 480.
    float terms, sound, privacy, contact;
};
// Lets GoogleTest print the case's name in failure messages instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
class OptionsLayout : public OptionsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OptionsLayout, RowsFollowTheRegionsLayout) {
    const LayoutCase& c = GetParam();
    // Set ahead of the load, so that the flag is already in place when the scene and the screen
    // set themselves up.
    ZKConsentForm::isInEEAOrUnknown = c.eea;
    Load();
    menus->DisplaySettingsMenu();
    Frames(1);
    // Brings a row's local y to the unit of the table: a row at -350.4 reads -0.73. The tolerance
    // of 1e-4 is then about 0.05 local units.
    auto y = [](engine::GameObject* go) { return go->transform()->LocalPosition().y / 480.0f; };
    EXPECT_EQ(options->ConsentUI->gameObject()->ActiveSelf(), c.eea);
    EXPECT_NEAR(y(options->TosUI->gameObject()), c.terms, 1e-4f);
    EXPECT_NEAR(y(options->Sound.Get()), c.sound, 1e-4f);
    EXPECT_NEAR(y(options->PrivacyPolicyUI->gameObject()), c.privacy, 1e-4f);
    EXPECT_NEAR(y(options->ContactUI->gameObject()), c.contact, 1e-4f);
    if (c.eea) {
        EXPECT_NEAR(y(options->ConsentUI->gameObject()), -1.48f, 1e-4f);
    }
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Regions, OptionsLayout,
                         ::testing::Values(LayoutCase{"InTheEEA", true, -0.73f, -0.92f, -0.98f, -1.23f},
                                           LayoutCase{"Elsewhere", false, -0.842f, -1.0f, -1.121f, -1.403f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OptionsTest, LinksOpenThePublishersPagesAndASupportMailWithBlanksAsPercent20) {
    Load();
    menus->DisplaySettingsMenu();
    Frames(30);
    // Has to exist before the handlers run, because the test reads the opened links back from it
    // in call order: privacy, terms, mail.
    engine::LinkRecorder links;
    options->PrivacyOnClick();
    options->TosOnClick();
    options->ContactOnClick();
    // Fatal on purpose, as the lines below index three entries.
    ASSERT_EQ(links.Opened().size(), 3u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // link begins with this text.
    EXPECT_EQ(links.Opened()[0].rfind("https://", 0), 0u);
    EXPECT_NE(links.Opened()[0].find("/privacy/"), std::string::npos);
    EXPECT_NE(links.Opened()[1].find("/tos/"), std::string::npos);
    const std::string& mail = links.Opened()[2];
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
    const std::string subject = "?subject=" + MenuOptions::MyEscapeURL(engine::Application::ProductName() + " (version: " +
                                                                       engine::Application::Version() + ")");
    EXPECT_NE(mail.find(subject + "&body=Device%3A%20"), std::string::npos) << mail;
    // A mail program may show a plus literally instead of reading it as a blank. One that belongs
    // to the name or version would appear as %2B.
    EXPECT_EQ(mail.find('+'), std::string::npos);
}

TEST(OptionsEscape, BlanksBecomePercent20AndAPlusStaysEscaped) {
    EXPECT_EQ(MenuOptions::MyEscapeURL("Vellora Run"), "Vellora%20Run");
    // The plus and the blank must stay distinguishable: "a+b c" keeps its plus as %2B while the
    // blank becomes %20, so decoding gives the same text back.
    EXPECT_EQ(MenuOptions::MyEscapeURL("a+b c"), "a%2Bb%20c");
    EXPECT_EQ(MenuOptions::MyEscapeURL("v: 1.0 (x)"), "v%3A%201.0%20%28x%29");
}

TEST_F(OptionsTest, TheVersionShowsUnderTheRows) {
    Load();
    menus->DisplaySettingsMenu();
    EXPECT_EQ(options->VersionNumberText->Text(), "v: " + engine::Application::Version());
}

}  // namespace
}  // namespace menutest
