#include "app/Game.h"

#include <exception>
#include <iostream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/PlayerNotice.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/NativeMessageBox.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "runner/Bot.h"
#include "runner/BotReport.h"
#include "services/AdStandIn.h"

namespace app {

namespace {

// The window (or the null renderer when headless) and the input it feeds; false, with the
// reason in `error`, when there is no window to play in or the input script cannot be played.
bool StartWindowAndInput(const LaunchOptions& options, std::string& error) {
    engine::RenderOptions renderOptions;
    renderOptions.width = options.width;
    renderOptions.height = options.height;
    renderOptions.fullscreen = options.fullscreen;
    renderOptions.screenshotPath = options.screenshot;
    if (!engine::RenderSystem::Init(renderOptions) && !options.headless) {
        error = "no window could be made (see the error above); --headless runs the game without one";
        return false;
    }
    engine::Input::Init();
    if (options.inputScript.empty() || engine::Input::LoadScriptFile(options.inputScript, &error)) return true;
    error = "input script " + error;
    return false;
}

// The first check starts now, so its answer is in by the time a screen asks.
void StartReachability(const LaunchOptions& options) {
    using engine::NetworkReachability;
    if (options.internet == "on") {
        engine::Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    } else if (options.internet == "off" || options.headless) {
        engine::Reachability::Force(NetworkReachability::NotReachable);
    } else {
        engine::Reachability::Internet();
    }
}

// The bot plays from the first scene on, through every scene load.
void StartBot() {
    BotReport::Clear();
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    bot->AddComponent<Bot>();
    engine::DontDestroyOnLoad(bot);
}

void StartEngine(const LaunchOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.fixedDeltaTime = options.dt > 0.0 ? options.dt : (options.headless ? 1.0 / 60.0 : 0.0);
    engineOptions.maxFrames = options.frames;
    engineOptions.seeded = options.seed.has_value();
    engineOptions.seed = options.seed.value_or(0);
    engine::Engine::Init(engineOptions);
}

// The game from its window to its last frame; the exit status.
int Play(const LaunchOptions& options) {
    std::string error;
    if (!StartWindowAndInput(options, error)) return StopWithMessage("cannot start: " + error, false);
    engine::AudioDevice::Init();
    try {
        engine::SceneManager::LoadSceneNow(options.scene);
    } catch (const engine::LoadError& e) {
        return StopWithMessage(std::string("cannot start: ") + e.what(), false);
    }
    if (options.bot) StartBot();
    engine::Engine::Run();
    if (const std::string& why = engine::Application::QuitError(); !why.empty()) return StopWithMessage(why, true);
    return 0;
}

}  // namespace

int StopWithMessage(const std::string& message, bool logged) {
    if (!logged) std::cerr << "vellora: " << message << "\n";
    engine::PlayerNotice::Show(message);
    return 1;
}

void TellPlayersThroughMessageBoxes(bool windowed) {
    if (!windowed) {
        engine::PlayerNotice::SetPresenter({});
        return;
    }
    engine::PlayerNotice::SetPresenter(
        [](const std::string& text) { engine::ShowNativeMessageBox(engine::Application::ProductName(), text); });
}

int RunGame(const LaunchOptions& options) {
    if (options.headless) engine::QuitSignals::Install();
    engine::Resources::UseDefaultRoots();
    const auto dataDir = engine::Prefs::DefaultDirectory(options.dataDir);
    engine::DataDirectoryLock lock;
    std::string why;
    const auto locked = lock.Acquire(dataDir, why);
    if (locked == engine::DataDirectoryLock::Result::HeldByAnother) {
        return StopWithMessage("cannot start: another copy of the game is running with the data directory " +
                                   dataDir.string() + "; close it, or give this one another --data-dir",
                               false);
    }
    if (locked == engine::DataDirectoryLock::Result::NotAvailable) {
        engine::Log::Warning("the data directory cannot be locked against a second copy (" + why + ")");
    }
    engine::Application::SetDataDirectory(dataDir.string());
    if (!options.deviceModel.empty()) engine::Application::SetDeviceModel(options.deviceModel);
    StartReachability(options);
    // A store that cannot be written still runs the session on what it could read, and says so.
    engine::Prefs::Open(dataDir / engine::Prefs::kFileName);
    RegisterAllComponents();
    AdStandIn::OverrideFill(AdStandIn::ParseFill(options.adverts));
    StartEngine(options);

    int status = Play(options);
    if (options.bot) Bot::NoteRunUnderWay();
    engine::Engine::Shutdown();
    engine::Prefs::Save();
    engine::Prefs::Close();
    // The last frame's screenshot is written at shutdown; the log says why it failed.
    if (status == 0 && engine::RenderSystem::ScreenshotFailed()) status = 1;
    if (status == 0 && options.bot) std::cout << BotReport::Text() << BotReport::ProgressText() << std::flush;
    return status;
}

}  // namespace app
