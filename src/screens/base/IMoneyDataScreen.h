#pragma once

struct GameModel;

/// A screen that is told when the player's money changes, before the profile is: the new amount is in the model's
/// "resources", not yet in the profile.
class IMoneyDataScreen {
public:
    virtual void updateUI(const GameModel& model) = 0;

protected:
    ~IMoneyDataScreen() = default;
};
