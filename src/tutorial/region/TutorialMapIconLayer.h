#pragma once

#include "system/UI/fxUI/FXScreen.h"

/// The tutorial's layer of icons on the map, in the map's overlay, so that a position in it is a map position. Each
/// tap on one of its buttons goes to the step machine first and then to the icon's own action. The HUD's arrow and
/// a track's construction marker lie in it too.
class TutorialMapIconLayer final : public FXScreen {
public:
    /// The template of a track icon.
    static constexpr std::string_view TRACK_ICON = "tUITracksBuildGroup";
    /// The button of a track icon, which the lessons know by the name of its group without "Group".
    static constexpr std::string_view TRACK_BUTTON = TRACK_ICON.substr(0, TRACK_ICON.size() - 5);

    /// The marker on a track for sale, kept at the interface's size, named after its template and its number, counting
    /// from 1. Its data names the track: {origin, destination, tl}.
    Ref<FXElement> addTrackIcon(double x, double y, const Value& data = {});
    /// The first track icon added that is still there; null when there is none.
    Ref<FXElement> trackBuyIcon() const;

    /// The map's scale on every frame.
    void setScale(double scale);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    std::vector<Ref<FXElement>> mTrackIcons;
    double mOldScale = std::numeric_limits<double>::quiet_NaN();
};
