#pragma once

#include "system/UI/fxUI/FXProgressBar.h"

class PieChart;

/// A progress bar drawn as a sector of a disc or a ring, filling clockwise.
class FXPieChart : public FXProgressBar {
public:
    static constexpr std::string_view TYPE = "piechart";
    static constexpr PropertyKey PROPERTY_INNER_RADIUS_RATIO = "innerradiusratio";
    static constexpr PropertyKey PROPERTY_ORIGIN_Y = "originY";

    explicit FXPieChart(const Ref<FXLibrary>& library = {});

    std::string_view getType() const override { return TYPE; }

    /// The hole's share of the radius.
    double innerRadiusRatio() const { return numberProperty(PROPERTY_INNER_RADIUS_RATIO); }
    void setInnerRadiusRatio(double ratio) { setProperty(PROPERTY_INNER_RADIUS_RATIO, ratio); }
    /// Where the sector starts: "top" or "bottom".
    std::string originY() const { return std::string(textProperty(PROPERTY_ORIGIN_Y)); }
    void setOriginY(std::string_view origin) { setProperty(PROPERTY_ORIGIN_Y, origin); }

    void calc() override;
    void applyAlpha() override;
    void dispose() override;

private:
    Ref<PieChart> mRenderer;
};
