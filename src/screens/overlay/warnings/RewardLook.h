#pragma once

#include "base/Value.h"

class FXImage;

/// How a row shows something that the player is given.
struct RewardLook {
    /// A picture of the atlases, unless `engine` names the item whose portrait shows instead.
    std::string picture = {};
    /// Texts or text ids.
    std::string headline = {};
    std::string value = {};
    int engine = 0;
    /// A picture drawn over the other, centred on it.
    std::string overlay = {};
    /// The player has it already, and gets nothing.
    bool isRefused = false;

    void showPicture(FXImage& image) const;
};

/// For a record of "bonusID" and "quality".
RewardLook lookOfAdvantage(const Value& advantage);

// A grant of a bonus is a record of "func" and "parameter".

/// The resource's name for a grant of resources, else the function.
std::string kindOfGrant(const Value& grant);
RewardLook lookOfGrant(const Value& grant);
/// One grant of each kind, the most exciting first.
ValueList grantsToShow(const Value& grants);
