/*
 * Shows a notice about the current or the next era, chosen by one flag. The same flag picks the
 * text and goes to the eras screen, which mBtScenario opens before the popup disposes itself.
 */
#include "screens/overlay/warnings/EraChange.h"

#include "manager/core/Core.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"

EraChange::EraChange(bool showNextEra) : mShowNextEra(showNextEra) {
    loadXML(sharedLayout("WarningEraChange"));
}

void EraChange::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextInfo")->setText(mShowNextEra ? "IDS_ERA_CHANGE_NEXT" : "IDS_ERA_CHANGE_CURRENT");
}

void EraChange::onButtonClick(FXButton& button) {
    if (button.hasName("mBtScenario"))
        core()->gameOverlay()->addScreen(FeatureScreens::eras(mShowNextEra));
    dispose();
}
