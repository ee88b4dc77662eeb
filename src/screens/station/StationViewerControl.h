#pragma once

#include "screens/base/Screen.h"

class AbstractCore;
class PlayerContainer;

/// A bar over a watched station: the card of the player whose station it is, and a button that closes the station.
/// Made for a player's own station, it stays empty.
class StationViewerControl final : public Screen {
public:
    StationViewerControl(AbstractCore& registry, std::string userID, int userStatus);
    ~StationViewerControl() override;

    /// Shows another watched player's card.
    void setUser(const std::string& userID);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    void showCard();

    Weak<AbstractCore> mRegistry;
    std::string mUserID;
    int mUserStatus;
    Ref<PlayerContainer> mRow;
};
