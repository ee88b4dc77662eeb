/*
 * Manages the overlay that a fleet page has opened and passes new money on to it. openTrainMulti()
 * keeps one overlay at a time in mTrainMulti, which is cleared when the overlay reports its own
 * disposal or when the tab goes.
 */
#include "screens/vehicles/AbstractFleetTab.h"

#include "screens/base/IMoneyDataScreen.h"
#include "screens/train/TrainDetails.h"
#include "screens/vehicles/multi/AbstractTrainsMulti.h"

#include <utility>

void AbstractFleetTab::showTab(bool show) {
    AbstractTab::showTab(show);
    if (show)
        updateScreen();
}

void AbstractFleetTab::showPremiumBar(bool show) {
    // The bar lies under the hint's line, whose height the orientation decides.
    const Ref<FXElement> bar = require("mToolBar");
    bar->setVisible(show);
    // The list starts below the bar, or at the bar's own top when it is hidden: with y 40 and
    // height 60 the margin is 100 or 40.
    require("mScrollableArea")->setPropertyAndInvalidate(PROPERTY_MARGIN_TOP, bar->y() + (show ? bar->height() : 0));
}

void AbstractFleetTab::openTrainMulti(const Ref<Screen>& overlay) {
    // The old overlay loses its listeners before it is killed. Otherwise its SCREEN_DISPOSED could
    // reach onTrainMultiDisposed(), which would clear the member that already holds the new
    // overlay.
    if (const Ref<Screen> open = std::exchange(mTrainMulti, overlay)) {
        releaseEventListeners(open);
        kill(open);
    }
    registerEventListener(mTrainMulti, SCREEN_DISPOSED, {this, &AbstractFleetTab::onTrainMultiDisposed});
    getScreenContainer()->addChild(mTrainMulti);
}

Ref<Screen> AbstractFleetTab::shownTrainMulti() const {
    return mTrainMulti ? mTrainMulti : Ref<Screen>(subScreen().as<AbstractTrainsMulti>());
}

void AbstractFleetTab::updateMoney(const GameModel& model) {
    const Ref<Screen> overlay = shownTrainMulti();
    // An overlay that does not follow the money, or has not loaded yet, is passed over.
    if (auto* followsMoney = dynamic_cast<IMoneyDataScreen*>(overlay.get()); followsMoney && overlay->screenLoaded())
        followsMoney->updateUI(model);
    if (const Ref<TrainDetails> details = subScreen().as<TrainDetails>())
        details->updateUI(model);
}

void AbstractFleetTab::onTrainMultiDisposed() {
    // The overlay is already being disposed, so it is just let go and not killed again.
    releaseEventListeners(std::exchange(mTrainMulti, nullptr));
}

void AbstractFleetTab::dispose() {
    if (const Ref<Screen> overlay = std::exchange(mTrainMulti, nullptr)) {
        releaseEventListeners(overlay);
        kill(overlay);
    }
    AbstractTab::dispose();
}
