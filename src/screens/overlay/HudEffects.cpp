/*
 * Reads building effects through the core's building manager and answers empty while there is no
 * manager or it has no data, so a caller's test such as `limit > 0` is false until then.
 */
#include "screens/overlay/HudEffects.h"

#include "manager/core/Core.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"

namespace HudEffects {

std::optional<double> total(int type) {
    const Ref<BuildingManager> buildings = core()->effectManager();
    if (!buildings || !buildings->hasData())
        return {};
    return buildings->getEffect(type);
}

std::optional<double> researchInterval() {
    const Ref<BuildingManager> buildings = core()->effectManager();
    if (!buildings || !buildings->hasData())
        return {};
    return buildings->getSingleBuildingData(BuildingTypes::LABOR)->getBasicHarvestDuration();
}

} // namespace HudEffects
