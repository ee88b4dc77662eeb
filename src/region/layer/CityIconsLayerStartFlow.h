#pragma once

#include "platform/display/DisplayContainer.h"

class FXText;

/// The names of the cities on the start map. They keep their size on the screen at every zoom.
class CityIconsLayerStartFlow final : public DisplayContainer {
public:
    CityIconsLayerStartFlow();

    /// The name hangs below that point.
    void addCityButton(Point position, const std::string& name);
    void setMapScale(double scale);
    void dispose() override;

private:
    Ref<FXText> mTemplate;
    std::vector<Ref<DisplayContainer>> mLabels;
};
