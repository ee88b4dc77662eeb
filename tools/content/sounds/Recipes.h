#pragma once

#include "content/sounds/Clip.h"

#include <functional>

namespace content::sounds {

/// How one sound file is made.
struct Recipe {
    std::string name;
    double seconds;
    std::function<void(Clip&)> record;
    bool loops = false;
    double loudness = 0.12;
};

std::vector<Recipe> effectRecipes();
/// Ambience, birds, aircraft, cities and factories.
std::vector<Recipe> worldRecipes();
std::vector<Recipe> trainRecipes();
std::vector<Recipe> musicRecipes();

} // namespace content::sounds
