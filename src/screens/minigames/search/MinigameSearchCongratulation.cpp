/*
 * Shows a layout chosen by orientation and disposes of itself on OK, without passing that click to
 * the base class.
 */
#include "screens/minigames/search/MinigameSearchCongratulation.h"

#include "system/UI/fxUI/FXButton.h"

MinigameSearchCongratulation::MinigameSearchCongratulation(bool useBackButton) : Screen(useBackButton) {
    loadXML(orientedLayout("MinigameSearchCongratulations"));
}

void MinigameSearchCongratulation::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOK"))
        return dispose();
    Screen::onButtonClick(button);
}
