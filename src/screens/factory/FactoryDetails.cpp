/*
 * Frames one factory: it centres the map on it, highlights it, and keeps one child tab that is
 * either the goods or the investors. showTab() makes a tab afresh, so refresh() just shows the
 * current one again. Models pass through isConcernedBy(); one that matters makes the factory fetch
 * its data, and onFactoryUpdated() then hands the outcome to the tab that is open by that time.
 */
#include "screens/factory/FactoryDetails.h"

#include "manager/association/CorporationManager.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "region/Region2D.h"
#include "region/objects/Factory.h"
#include "screens/factory/FactoryInvestors.h"
#include "screens/factory/FactoryOverview.h"
#include "system/UI/fxUI/FXButton.h"
#include "utils/Utils.h"

FactoryDetails::FactoryDetails(const Ref<Factory>& factory) : mFactory(factory) {
    mAllowPullToRefresh = true;
    core()->region2D()->centerOnObject(factory, false, true);
    loadXML(sharedLayout("FactoryDetails"));
}

FactoryDetails::~FactoryDetails() = default;

const std::string& FactoryDetails::factoryID() const {
    return mFactory->getID();
}

void FactoryDetails::onLoadComplete() {
    Screen::onLoadComplete();
    mFactory->startHighlight(true);
    require("mGroupHeader.mLabel")->setText(mFactory->getName());
    require("mTextCity")->setText(mFactory->getLocationName());
    showTab(false);
    core()->zarventhalSoundSystem()->playLocation("res" + Utils::ndigits(mFactory->getType(), 3));
}

void FactoryDetails::showTab(bool investors) {
    mShowsInvestors = investors;
    kill(mCurrentTab);
    markTab(*this, investors);
    if (investors)
        mCurrentTab = make<FactoryInvestors>(mFactory);
    else
        mCurrentTab = make<FactoryOverview>(mFactory);
    require("mMarkerTab")->addChild(mCurrentTab);
}

void FactoryDetails::markTab(FXElement& screen, bool investors) {
    for (const auto& [name, isSelected] : {std::pair{"mBtOverview", !investors}, {"mBtInvest", investors}}) {
        const auto button = screen.require("mGroupTabs")->require(name);
        // Released first, because the button may still be fixed from when it was the chosen one;
        // the last step fixes the newly chosen one.
        button->setFixedState(false);
        button->setState(isSelected ? "selected" : "default");
        button->setFixedState(isSelected);
    }
}

void FactoryDetails::onButtonClick(FXButton& button) {
    // Once the screen is closing no new tab is built, and the click goes to the base class like
    // that of another button.
    if (!isClosing() && (button.hasName("mBtOverview") || button.hasName("mBtInvest")))
        showTab(button.hasName("mBtInvest"));
    else
        Screen::onButtonClick(button);
}

void FactoryDetails::refresh() {
    Screen::refresh();
    showTab(mShowsInvestors);
}

bool FactoryDetails::isConcernedBy(const GameModel& model) const {
    // An auction counts if the player's association leads it at the end, whichever factory is
    // open. An investment counts if it was made in this factory by someone else; after the
    // player's own, the investors tab asks for new figures itself.
    if (model.type == CoreEvents::EVENT_AUCTION_FINISHED) {
        const auto auction = model.object["data"].as<PersonalityDataAuction>();
        return auction && auction->getLeader().getID() == core()->corporationManager()->getID();
    }
    const Value push = model.object["values"];
    return model.type == CoreEvents::EVENT_CHATMANAGER_UPDATE &&
           push["type"] == CoreEvents::UPDATE_TYPE_FACTORYINVESTMENT && push["objectID"] == factoryID() &&
           push["action"] == CoreEvents::UPDATE_ACTION_INVESTED &&
           push["dispatcherUser"] != core()->profileManager()->getUserID();
}

void FactoryDetails::updateUI(const GameModel& model) {
    if (isConcernedBy(model))
        mFactory->updateData({this, &FactoryDetails::onFactoryUpdated});
}

void FactoryDetails::onFactoryUpdated() {
    // The tabs may have been switched while the data was on its way, so the type is looked up now.
    if (const auto overview = mCurrentTab.as<FactoryOverview>())
        overview->updateMajorityCorporation(mFactory->details()["InvestInfo"]["MajorityCorporation"].toString());
    else if (const auto investors = mCurrentTab.as<FactoryInvestors>())
        investors->updateUI();
}

void FactoryDetails::dispose() {
    mCurrentTab = kill(mCurrentTab);
    if (!isClosing())
        mFactory->stopHighlight(true);
    Screen::dispose();
}
