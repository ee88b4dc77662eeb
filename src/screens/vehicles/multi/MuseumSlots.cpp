/*
 * Reads the free engine slots of either side, shows such a count, and lists the connected cities
 * for a picker.
 */
#include "screens/vehicles/multi/MuseumSlots.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "region/RegionUtils.h"
#include "region/objects/City.h"
#include "screens/utils/ColorUtils.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"

namespace MuseumSlots {

int freeSlots(bool museum) {
    // For the fleet in service, the profile's getTrains() is itself taken as the number of free
    // slots.
    return museum ? core()->trainManager()->freeMuseumSlots() : core()->profileManager()->getTrains();
}

void showFreeSlots(FXElement& text, int free) {
    text.setText(std::to_string(free));
    // Exactly 0 free slots is no shortfall and stays black.
    text.setColor(free < 0 ? ColorUtils::COLOR_RED : ColorUtils::COLOR_BLACK);
}

ValueList connectedCityItems() {
    ValueList items;
    for (const Ref<City>& city : RegionUtils::getConnectedCities())
        items.push_back(
            Value::record({{"label", Locale::translate(city->getName())}, {"ID", city->getID()}, {"isName", true}}));
    return items;
}

} // namespace MuseumSlots
