#pragma once

#include "platform/display/DisplayContainer.h"

class CityButton;

/// The cities of the zoomed-out map: a name for each, and a ring for every good that it needs.
/// The layer belongs at the map's position on the stage, unscaled.
class CityIconsLayer final : public DisplayContainer {
public:
    /// At a map position. Nothing happens for a city that is not registered.
    void addCityButton(double x, double y, const std::string& cityID);
    void updateButtons();
    /// Dims the cities that the shown player's tracks do not reach.
    void updateConnections();
    /// Takes the map's scale; the buttons keep their size.
    void setScale(double scale);

    bool getIconsVisibilityStatus() const { return mVisibleIcons; }
    void setGoodsButtonsVisible(bool visible);
    void setTitleVisible(bool visible);
    /// Lifts the buttons clear of the towns, and hides their names.
    void scheduleMode(bool isSchedule);
    /// Where the shown cities' names and marks lie in that part of the map, in map pixels; empty while the layer is
    /// not on display.
    std::vector<Rect> shownAreas(const Rect& area);
    /// A tap at a map position.
    void touch(double x, double y);

    void removeItem(const Ref<CityButton>& button);
    void removeAllButtons();
    void dispose() override;

private:
    /// The scale of the interface when the layer was first used: the buttons are laid out for it.
    double uiScale();

    std::optional<double> mUIScale;
    bool mVisibleIcons = true;
    std::vector<Ref<CityButton>> mCityButtons;
};
