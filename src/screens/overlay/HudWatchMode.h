#pragma once

#include "system/basic/RootObject.h"

class AbstractGameOverlay;
class FXButton;
class FXElement;

/// The HUD while it shows another player's game: that player's name and avatar, a tab bar for station, trains and map,
/// and steps from one member of the association to the next. It also serves the bar that ends a sitting.
class HudWatchMode final : public RootObject {
public:
    explicit HudWatchMode(AbstractGameOverlay& hud);

    bool isOn() const { return mIsWopMode; }
    void watch(const std::string& userID, bool openStation);
    void switchWoPMode(bool status);
    /// False for a button that is not one of this mode's.
    bool handleButton(const FXButton& button);
    void markTab(std::string_view buttonName);

private:
    void showWatchedPlayer();
    void restoreOwnView();
    void handleSwitchPlayerButtons();
    std::string otherMember(bool next) const;
    void showStation();
    void showMap();
    /// One of the HUD's own children, and never a namesake in a screen that it hosts.
    Ref<FXElement> bar(std::string_view name) const;

    Weak<AbstractGameOverlay> mHud;
    bool mIsWopMode = false;
    std::string mWatchedPlayerID;
};
