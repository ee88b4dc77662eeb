#pragma once

#include "base/Random.h"
#include "drive/InterfacePlayer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace drive {

/// Random input, mostly taps on live controls. It favours the controls that it has tapped least, and so gets round.
/// The elements that `avoided` names ("Popup.mBtConfirm") are never pressed, neither as a control nor by a tap or a
/// drag that lands on them, so that a player can be kept where a journey put him.
class Monkey {
public:
    Monkey(InterfacePlayer& player, std::uint64_t seed, std::vector<std::string> avoided = {})
        : mPlayer(player), mRandom(seed), mAvoided(std::move(avoided)) {}

    /// Gives one input, and says what it was.
    std::string step();
    /// The number of different layouts that were shown.
    int screensSeen() const { return static_cast<int>(mLayouts.size()); }

private:
    std::string act();
    std::string tapControl();
    std::string pressBack();
    Point randomPoint();
    std::vector<Rect> avoidedAreas() const;
    void noteLayouts();

    InterfacePlayer& mPlayer;
    Random mRandom;
    std::vector<std::string> mAvoided;
    std::map<std::string, int> mTaps;
    std::set<std::string> mLayouts;
};

} // namespace drive
