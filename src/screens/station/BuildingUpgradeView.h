#pragma once

#include <string>
#include <string_view>

class FXElement;

/// What the upgrade screen of a station building shows, worked out by its owner: the game from the player's
/// buildings, the tutorial by its own rules.
struct BuildingUpgradeFacts {
    int buildingType = 0;
    int level = 0;
    std::string currentEffect;
    /// Both empty where the building cannot grow any further.
    std::string nextLevel;
    std::string nextEffect;
    double costs = 0;
    bool affordable = true;
    std::string reward;
    std::string maxLevel;
    /// The bank's note on what a Plus account adds.
    bool showsPlusNote = false;
};

/// Fills the upgrade screens' layouts from plain facts, so that the game's screen and the tutorial's look the same.
namespace BuildingUpgradeView {

/// Name, picture, level and effect now; the part that the screen of a building at its highest level has too.
void showCurrentLevel(FXElement& screen, const BuildingUpgradeFacts& facts);
/// The next level, with the upgrade's costs on its button.
void showNextLevel(FXElement& screen, const BuildingUpgradeFacts& facts);

} // namespace BuildingUpgradeView
