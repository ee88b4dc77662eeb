/*
 * Shows how far the world has come as a single bar, whose text names the era and day while its
 * fill covers all eras together.
 */
#include "screens/scenario/ScenarioTabOverview.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/properties/IPropertyManager.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

ScenarioTabOverview::ScenarioTabOverview(const Ref<Screen>& scenario, std::string layoutFile)
    : AbstractTab(scenario, std::move(layoutFile)) {}

// With `era` 2, `eraDays` 14 and three days from `secToDays`, the day becomes 4 and the share (2 *
// 14 + 4) / 84, which is cut down to 38 percent. An `eraDays` of 0 gives 0 percent instead of a
// division by zero.
ScenarioTabOverview::Progress ScenarioTabOverview::eraProgress(int era, int eraDays, int runningSince) {
    int day = Utils::secToDays(runningSince);
    // The day counts from 1, and stays at the last when the era has run exactly its length.
    if (day != eraDays)
        ++day;
    const double whole = double(ERAS) * eraDays;
    const int percent = whole > 0 ? static_cast<int>((double(era) * eraDays + day) / whole * 100) : 0;
    return {day, percent};
}

void ScenarioTabOverview::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const auto game = core()->gameManager();
    const int era = game->currentEra();
    const int eraDays = core()->propertyManager()->getProperty("const_eras", game->getEra())["duration_days"].toInt();
    const Progress shown = eraProgress(era, eraDays, game->getRunningSince());
    const Ref<FXElement> bar = require("mProgressEra");
    // An era running past its length in the last era would push the share above 100.
    bar->setProgress(std::clamp(shown.percent, 0, 100));
    bar->setText(Locale::translate("IDS_ERA_PROGRESS", {era + 1, shown.day, eraDays}));
}
