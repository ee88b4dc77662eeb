#include "screens/overlay/HudEffects.h"

namespace HudEffects {

std::optional<double> total(int /*type*/) {
    return {}; // TODO(station): getEffect(type) of the building manager, when there is one and it hasData.
}

std::optional<double> researchInterval() {
    return {}; // TODO(station): the effect RESEARCH_TIME at the current level of the building LABOR.
}

} // namespace HudEffects
