/*
 * Picks the HUD class by scenario type, with the classic one for any other type; all three share
 * the constructor that loads the layout from the core's scenario path.
 */
#include "screens/overlay/GameOverlays.h"

#include "manager/core/Core.h"
#include "screens/overlay/FeatureScreens.h"

GameOverlayClassic::GameOverlayClassic() {
    mScreenMap = FeatureScreens::buttons();
    loadLayout(core()->scenarioPath());
}

Ref<AbstractGameOverlay> makeGameOverlay(std::string_view scenarioType) {
    if (scenarioType == Core::SCENARIO_USA)
        return make<GameOverlayUSA>();
    if (scenarioType == Core::SCENARIO_EUROPE)
        return make<GameOverlayEurope>();
    return make<GameOverlayClassic>();
}
