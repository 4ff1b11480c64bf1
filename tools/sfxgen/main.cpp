// Writes every sound the game loads as a WAV file into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Recipes.h"

namespace {
bool IsLoop(const std::string& name) {
    for (const char* prefix : {"Grind_", "BusMoving_", "BusStationary_", "Ride", "Flying", "WoodRamp",
                               "HelicopterRope", "AmbientNoise", "MainMusic", "MenuMusic", "GameOverTimer"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vellora_sfxgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sounds";
    std::filesystem::create_directories(dir);
    auto recipes = sfx::EffectRecipes();
    auto music = sfx::MusicRecipes();
    recipes.insert(recipes.end(), music.begin(), music.end());
    std::uint32_t seed = 1;
    for (const auto& recipe : recipes) {
        // Each clip gets its own seed so adding a clip never changes the others.
        sfx::Synth synth(seed++ * 2654435761u);
        sfx::Buffer samples = recipe.make(synth);
        // Loops are already seamless; fading their ends would put a dip at the seam.
        if (!IsLoop(recipe.name)) sfx::Synth::FadeEdges(samples, 0.002);
        sfx::Synth::Normalise(samples);
        if (!sfx::WriteWav((dir / (recipe.name + ".wav")).string(), samples)) {
            std::fprintf(stderr, "vellora_sfxgen: cannot write %s\n", recipe.name.c_str());
            return 1;
        }
    }
    return 0;
}
