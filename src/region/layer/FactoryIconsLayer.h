#pragma once

#include "platform/display/DisplayContainer.h"

struct FactoryMapData;

/// The buttons of the factories that make the good chosen in the map filter. It lies inside the map view.
class FactoryIconsLayer final : public DisplayContainer {
public:
    /// The chosen good; below 1 for none.
    int getStoredResource() const { return mStoredResource; }
    void setStoredResource(int resourceID) { mStoredResource = resourceID; }
    /// Takes the map's scale; the buttons keep their size.
    void setScale(double scale);

    /// Adds a button for each factory of that good, and stores the good.
    void updateButtons(int resourceID, const std::vector<FactoryMapData>& factories);
    void addFactoryButton(double x, double y, const std::string& factoryID, int resourceID);
    void removeAllButtons() { disposeChildren(); }
    /// A tap at a map position. True when it hit a button.
    bool touch(double x, double y);

private:
    double mScale = 1;
    int mStoredResource = -1;
};
