#include "tutorial/screens/factory/TutorialFactoryInvestors.h"

#include "screens/factory/FactoryInvestors.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/screens/factory/TutorialFactoryDetails.h"

namespace {

/// The waiting times of the lessons' factory, now and after an investment, in seconds.
constexpr int WAIT_NOW = 10;
constexpr int WAIT_AFTER_INVESTING = 5;

} // namespace

TutorialFactoryInvestors::TutorialFactoryInvestors(std::string id) : mID(std::move(id)) {
    if (const Ref<TutorialFactory> factory = TutorialFactoryDetails::findFactory(mID))
        mResID = factory->getType();
    loadXML(sharedLayout("FactoryDetailsTabInvestors"));
}

void TutorialFactoryInvestors::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    // Nobody else plays in the tutorial: there is no list of investors to choose from.
    for (const char* name : {"mLbInvestors", "mBtPlayers", "mBtAssociations"})
        removeUnused(searchElementByName(name));
    TutorialFactoryDetails::showHudTabBar(false);
    FactoryInvestors::showWaitingTimes(*this, WAIT_NOW, WAIT_AFTER_INVESTING);
    require("mTextNumber")->setText(Locale::number(USER_INVESTOR));
    require("mTextTotalSum")->setText(Locale::currency(USER_INVESTOR));
    const Ref<FXElement> invest = require("mBtInvest");
    invest->setText(FactoryInvestors::investLabel(INV_COST));
    for (const char* mark : {"mWorkers", "mCoupon"})
        invest->require(mark)->setVisible(false);
    invalidate();
}

void TutorialFactoryInvestors::dispose() {
    // Also when the player goes back to the goods tab with the screen still open.
    TutorialFactoryDetails::showHudTabBar(true);
    TutorialScreen::dispose();
}
