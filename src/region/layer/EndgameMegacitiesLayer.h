#pragma once

#include "system/UI/fxUI/FXScreen.h"

#include <map>

class City;
class EndgameMegaCityResourceContainer;
class EndgameWaitingDisplayContainer;

/// The layer of the map's overlay for the endgame: a countdown over each rising city, and below each megacity a button
/// that opens its delivery board.
class EndgameMegacitiesLayer final : public FXScreen {
public:
    /// Adds the city's countdown while it is `stillWaiting`, else its button; each only once.
    void addCityResourceDisplay(const Ref<City>& city, bool stillWaiting = false);
    void removeWaitingDisplay(const std::string& cityID);
    /// These two hide and show the whole layer.
    void hideCityResourceDisplay() { setVisible(false); }
    void showCityResourceDisplay() { setVisible(true); }
    /// Keeps the children at the size of the interface, whatever the scale of the overlay.
    void setScale(double scale = 1);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void openPanel(FXButton& showButton);
    void openGood(const Value& slot);

    Weak<FXScreen> mCityOverview;
    Ref<EndgameMegaCityResourceContainer> mCurrentDisplay;
    std::map<std::string, Ref<FXElement>> mMapButtons;
    std::map<std::string, Ref<EndgameWaitingDisplayContainer>> mWaitingDisplays;
};
