#pragma once

#include "screens/base/Screen.h"

#include <map>

/// For each kind of news, the channels by which the game tells of it: a system message, a notification on screen or
/// an e-mail. Every change is saved at once.
class OptionsNotifications final : public Screen {
public:
    OptionsNotifications();
    ~OptionsNotifications() override;

    void onSwitchClick(FXSwitch& element) override;

private:
    void onLoadComplete() override;

    /// The options, taken when the page opens and again before each change, which is written back with them all.
    std::map<int, Value> mOptions;
};
