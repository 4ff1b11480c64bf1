// Scene and template files as the scene manager builds them, with the engine's own components.
// The input is a scene file, then up to two template files ("fuzz/a", "fuzz/b"), separated by
// zero bytes, so templates that start from each other are tried too. A bad file may only be
// refused with LoadError.
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "FuzzEngine.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiComponents.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The fuzzer's own files, found before the shipped resources.
struct Files {
    testsupport::TempFolder folder{"vellora-fuzz-scene"};
    std::array<fs::path, 3> paths{folder.Path() / "scenes" / "fuzz.json", folder.Path() / "fuzz" / "a.json",
                                  folder.Path() / "fuzz" / "b.json"};

    Files() {
        fuzz::StartHeadlessEngine();
        engine::RegisterAnimationComponents();
        engine::RegisterAudioComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        for (const fs::path& file : paths) fs::create_directories(file.parent_path());
        std::vector<fs::path> roots{folder.Path()};
        for (const fs::path& root : engine::Resources::Roots()) {
            roots.push_back(root);
            HoldShippedImages(root);
        }
        engine::Resources::SetRoots(roots);
        for (const char* font : {engine::Font::kDefaultName, "Display-Bold", "Text-Regular"}) {
            held->fonts.push_back(engine::Font::Load(font));
        }
    }

    // The fonts and images the shipped files use are made once and held, so an input pays only
    // for reading its own files (images have a target of their own). Never freed: the render
    // module's lists are gone by the time the program's statics are torn down.
    struct Held {
        std::vector<std::shared_ptr<engine::Font>> fonts;
        std::vector<std::shared_ptr<engine::Texture2D>> images;
    };
    Held* held = new Held;

    void HoldShippedImages(const fs::path& root) {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            if (entry.path().extension() != ".png") continue;
            held->images.push_back(engine::Texture2D::Load(entry.path().lexically_relative(root).string()));
        }
    }
};

const Files& Start() {
    static const Files files;
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Files& files = Start();
    std::string_view rest = fuzz::Text(data, size);
    for (const fs::path& file : files.paths) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(rest.data(), static_cast<std::streamsize>(end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    try {
        engine::SceneManager::LoadSceneNow("fuzz");
    } catch (const engine::LoadError&) {
    }
    // Each input starts from nothing, and nothing is left for the exit to tear down after the
    // modules' own lists are gone.
    engine::World::Get().Clear();
    engine::Resources::ClearCache();
    return 0;
}
