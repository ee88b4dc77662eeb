#pragma once

#include "base/Random.h"
#include "drive/InterfacePlayer.h"

#include <map>
#include <set>

namespace drive {

/// Random input, mostly taps on live controls. It favours the controls that it has tapped least, and so gets round.
class Monkey {
public:
    Monkey(InterfacePlayer& player, std::uint64_t seed) : mPlayer(player), mRandom(seed) {}

    /// Gives one input, and says what it was.
    std::string step();
    /// The number of different layouts that were shown.
    int screensSeen() const { return static_cast<int>(mLayouts.size()); }

private:
    std::string act();
    std::string tapControl();
    Point randomPoint();
    void noteLayouts();

    InterfacePlayer& mPlayer;
    Random mRandom;
    std::map<std::string, int> mTaps;
    std::set<std::string> mLayouts;
};

} // namespace drive
