/*
 * Ends a station view by showing the HUD, its controls and the map; without a usable HUD the map
 * stays untouched too.
 */
#include "screens/station/StationHud.h"

#include "manager/core/MainZarventhal.h"
#include "screens/overlay/AbstractGameOverlay.h"

void showHudAfterStation(const Ref<AbstractGameOverlay>& hud, bool portrait) {
    if (!hud || hud->isClosing())
        return;
    hud->setVisible(true);
    hud->showCenterPositionButton(true);
    if (portrait)
        hud->showTabBar(true);
    MainZarventhal::getInstance()->showMap(true);
}
