#include "app/Game.h"

#include <exception>
#include <iostream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "runner/Bot.h"
#include "runner/BotReport.h"

namespace app {

namespace {

// The window (or the null renderer when headless) and the input it feeds; false when the launch
// asked for an input script that cannot be played.
bool StartWindowAndInput(const LaunchOptions& options) {
    engine::RenderOptions renderOptions;
    renderOptions.width = options.width;
    renderOptions.height = options.height;
    renderOptions.fullscreen = options.fullscreen;
    renderOptions.screenshotPath = options.screenshot;
    engine::RenderSystem::Init(renderOptions);
    engine::Input::Init();
    if (options.inputScript.empty()) return true;
    std::string error;
    if (engine::Input::LoadScriptFile(options.inputScript, &error)) return true;
    std::cerr << "vellora: cannot start: input script " << error << "\n";
    return false;
}

// The bot plays from the first scene on, through every scene load.
void StartBot() {
    BotReport::Clear();
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    bot->AddComponent<Bot>();
    engine::DontDestroyOnLoad(bot);
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    engine::Resources::UseDefaultRoots();
    const auto dataDir = engine::Prefs::DefaultDirectory(options.dataDir);
    engine::Application::SetDataDirectory(dataDir.string());
    if (!options.deviceModel.empty()) engine::Application::SetDeviceModel(options.deviceModel);
    if (!engine::Prefs::Open(dataDir / engine::Prefs::kFileName)) {
        engine::Log::Warning("saved progress cannot be kept this time: the store did not open");
        engine::Prefs::OpenInMemory();
    }
    RegisterAllComponents();

    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.fixedDeltaTime = options.dt > 0.0 ? options.dt : (options.headless ? 1.0 / 60.0 : 0.0);
    engineOptions.maxFrames = options.frames;
    engineOptions.seeded = options.seed.has_value();
    engineOptions.seed = options.seed.value_or(0);
    engine::Engine::Init(engineOptions);
    if (!StartWindowAndInput(options)) return 1;
    engine::AudioDevice::Init();

    try {
        engine::SceneManager::LoadSceneNow(options.scene);
    } catch (const engine::LoadError& e) {
        std::cerr << "vellora: cannot start: " << e.what() << "\n";
        return 1;
    }
    if (options.bot) StartBot();
    engine::Engine::Run();
    engine::Engine::Shutdown();
    engine::Prefs::Save();
    engine::Prefs::Close();
    if (options.bot) std::cout << BotReport::Text() << BotReport::ProgressText() << std::flush;
    return 0;
}

}  // namespace app
