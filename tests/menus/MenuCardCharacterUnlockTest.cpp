/*
 * Drives the unlock card through the menu manager: which model it hangs in its holder, and what
 * lies on top once it is dismissed. The fixture wires the shipped card and results screens and a
 * counting shop into the manager, runs one frame, then sets the game state to Death. From there a
 * test opens the card with a token and closes it by tap, by back key or by popping it.
 */
#include <gtest/gtest.h>

#include "menus/MenuCardCharacterUnlock.h"
#include "menus/screens/MenuDeath.h"
#include "menus/screens/ScreenFixture.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "services/ZKConsentForm.h"

namespace screentest {
namespace {

// A screen that counts how often it is shown.
class CountingScreen : public IMenu {
public:
    void Show() override {
        // The base call still does the real showing, so the shop acts as an ordinary screen apart
        // from the count.
        IMenu::Show();
        ++shows;
    }
    int shows = 0;
};

// The shipped unlock card over the results, with a shop that counts its shows.
class UnlockCardTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The card's models come from this registry, so one is made only when the base fixture has
        // left none in place.
        if (!ZIZCharaceBikeManager::Instance) engine::GameObject::Create("Models")->AddComponent<ZIZCharaceBikeManager>();
        card = Screen<MenuCardCharacterUnlock>("Menus/MenuCardCharacterUnlock");
        results = Screen<MenuDeath>("Menus/MenuDeath");
        shop = engine::GameObject::Create("Shop")->AddComponent<CountingScreen>();
        shop->Panel = engine::GameObject::Create("Shop Panel", shop->transform());
        menus->m_MenuCardCharacterUnlock = card;
        menus->m_MenuDeath = results;
        menus->m_MenuShop = shop;
        Frames(1);
        // Set after the frame, so the tests start from the end of a run whatever the first frame
        // did to the state.
        GameData::GameState = GameState::Death;
    }

    MenuCardCharacterUnlock* card = nullptr;
    MenuDeath* results = nullptr;
    CountingScreen* shop = nullptr;
};

TEST_F(UnlockCardTest, ABoardTokenShowsABoardAboveTheHolderAndOthersACharacter) {
    struct Case {
        Tokens::TokenType token;
        bool board;
        float height;
    };
    for (const Case& c : {Case{Tokens::TokenType::BUBBLES_BIKE, true, 0.25f}, Case{Tokens::TokenType::SANTA, false, 0.0f},
                          Case{Tokens::TokenType::RUDOD, false, 0.0f}, Case{Tokens::TokenType::COREY_BIKE, true, 0.25f}}) {
        SCOPED_TRACE(static_cast<int>(c.token));
        menus->DisplayMenuCardCharacterUnlock(c.token);
        EXPECT_EQ(menus->TopMenu(), card);
        EXPECT_EQ(card->isBike, c.board);
        engine::GameObject* model = card->m_PlayerObject.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform()->Parent(), card->CharacterHolder->transform());
        EXPECT_EQ(model->transform()->LocalPosition(), glm::vec3(-1.0f, c.height, 0.0f));
        EXPECT_EQ(model->Layer(), 9);
        // Taken off again so the next token has to open the card itself. Left in place, it would
        // let the TopMenu check pass without a new push.
        menus->PopMenu(false);
    }
}

TEST_F(UnlockCardTest, AModelTheRegistryLacksIsLeftOutAndTheCardStillCloses) {
    // A number with no registered model. The test relies on RUDOD not replacing it when the card
    // opens, so the lookup fails and the holder stays empty.
    card->characterToShow = 99;
    menus->DisplayMenuCardCharacterUnlock(Tokens::TokenType::RUDOD);
    EXPECT_EQ(card->m_PlayerObject.Get(), nullptr);
    card->TapToContinue->Click();
    EXPECT_FALSE(card->IsPanelShowing());
}

TEST_F(UnlockCardTest, ATapRevealsTheScreenBelowAndAfterASeasonalUnlockLeavesTheShopAlone) {
    for (bool seasonal : {false, true}) {
        SCOPED_TRACE(seasonal);
        // Each pass starts from an empty stack, so the order is shop, results, card and the second
        // pass sees nothing left from the first.
        menus->MenuStack.clear();
        menus->PushMenu(shop);
        menus->PushMenu(results);
        GameData::UnlockedSanta = seasonal;
        menus->DisplayMenuCardCharacterUnlock(seasonal ? Tokens::TokenType::SANTA : Tokens::TokenType::BUBBLES);
        // Read after the card has opened, so shows caused by the pushes are left out and only the
        // dismissal is measured.
        const int shows = shop->shows;
        ZKConsentForm::showing = true;
        card->OnBackButtonPressed();
        EXPECT_EQ(menus->TopMenu(), card) << "the consent form holds the back key";
        // The flag is static. It has to be lowered for the second back press to count, and so that
        // later tests don't start with the form showing.
        ZKConsentForm::showing = false;
        card->OnBackButtonPressed();
        EXPECT_EQ(menus->TopMenu(), results);
        EXPECT_TRUE(results->IsPanelShowing());
        // Dismissing the card uses the seasonal flag up. In the seasonal pass it goes from true to
        // false, and the shop's count stays where it was.
        EXPECT_FALSE(GameData::UnlockedSanta);
        EXPECT_EQ(shop->shows, shows + (seasonal ? 0 : 1)) << "the shop under the results shows again";
    }
}

}  // namespace
}  // namespace screentest
