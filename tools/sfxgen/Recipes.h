#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace sfx {

// One clip the game loads: its resource name under "Sounds/" and how to make it.
struct Recipe {
    std::string name;
    std::function<Buffer(Synth&)> make;
};

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace sfx
