/*
 * Moves a screen down by the status bar's height, and leaves it alone in portrait or without a HUD
 * or bar.
 */
#include "screens/station/lottery/BelowStatusBar.h"

#include "manager/core/Core.h"
#include "screens/base/Screen.h"
#include "screens/overlay/AbstractGameOverlay.h"

void placeBelowStatusBar(FXElement& screen) {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (Screen::isPortrait() || !hud || !hud->getTopStatusBar())
        return;
    screen.setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, hud->getTopStatusBar()->height());
}
