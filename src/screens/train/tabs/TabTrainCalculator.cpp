/*
 * Shows the train's present schedule, asks the server for the best routes and turns a chosen one
 * into the train's schedule. updateScreen starts each refill: it reads the schedule into
 * mCurrentRoute, draws it and sends the request, whose answer reaches the list through showRoutes.
 * Adopting a route may first lead through the purchase of waggons; then the schedule is applied,
 * the train's data is fetched again and the page is refilled. The preloader spans these server
 * calls, so both the success and the failure paths have to remove it.
 */
#include "screens/train/tabs/TabTrainCalculator.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainNotices.h"
#include "manager/train/TrainSchedule.h"
#include "manager/train/WaggonManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/schedule/BuyWaggonSchedule.h"
#include "screens/train/schedule/RecommendedScheduleContainer.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "screens/train/schedule/TrainScheduleRailHighlight.h"
#include "screens/train/tabs/TabTrainSchedule.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

/// The list grows by a page until it has the size of the window, which then slides.
constexpr int PROPOSAL_PAGE = 5;
// mNumLines grows 5, 10, 15, and from then on mIndex moves instead. With 22 routes the page shows
// 0 to 4, 0 to 9, 0 to 14, 5 to 19 and at last 10 to 21.
constexpr int PROPOSAL_WINDOW = 15;
// The page itself marks "all goods" with ALL_GOODS, which is 0; the request for goods routes swaps
// that for this value.
constexpr int ADVICE_FOR_ALL_GOODS = -1;
constexpr double FILTER_BUTTON_HEIGHT = 88;

// The number is padded to three digits, so good 7 gives IDS_RESS_007 and ALL_GOODS gives
// IDS_RESS_000.
std::string filterLabel(int good) {
    return Locale::translate(fmt::format("IDS_RESS_{:03}", good));
}

std::string filterIcon(int good) {
    return good > 0 ? ResourceUtil::getIconName(good) : "Icons/IcoCrate-64";
}

} // namespace

TabTrainCalculator::TabTrainCalculator(const Ref<TrainDetails>& details, const std::string& trainId)
    : AbstractTab(details, sharedLayout("TrainDetailsTabCalculator")), mTrainDetails(details),
      mTrain(core()->trainManager()->getTrain(trainId)), mRailhighlights(make<TrainScheduleRailHighlight>()) {}

TabTrainCalculator::~TabTrainCalculator() = default;

void TabTrainCalculator::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mLbPossibleSchedules = require<FXListBox>("mLbPossibleSchedules");
    TrainDetails::announceTrain(*getScreenContainer(), mTrain);
}

// Refills only if the train or its schedule differs from what the page was last filled for, so
// going back and forth between tabs sends no new request. This also catches up on a train that
// updateByEvent stored while the tab was hidden.
void TabTrainCalculator::showTab(bool show) {
    AbstractTab::showTab(show);
    if (show && (mShownTrainID != mTrain->getID() || mShownLoop != mTrain->trainProperties()->schedule()))
        updateScreen();
}

// Events without a train are ignored. A hidden tab only remembers the train and leaves the filling
// to showTab.
void TabTrainCalculator::updateByEvent(const Value& data) {
    const Ref<Train> train = data["train"].as<Train>();
    if (!train)
        return;
    mTrain = train;
    if (getShowTab())
        updateScreen();
}

void TabTrainCalculator::addPreloader() {
    core()->gameOverlay()->addPreloaderToActiveScreen();
}

void TabTrainCalculator::removePreloader() {
    core()->gameOverlay()->removePreloaderFromActiveScreen();
}

// The order matters: the two methods for the current schedule read mShownLoop, and mCurrentRoute
// must stand before the proposals arrive, because showRoutes compares them with it. Before the
// layout has loaded there is no list to fill, and nothing is recorded as shown, so a later showTab
// still fills the page.
void TabTrainCalculator::updateScreen(const GameModel&) {
    if (!mLbPossibleSchedules)
        return;
    mShownTrainID = mTrain->getID();
    mShownLoop = mTrain->trainProperties()->schedule();
    // A passenger train forces the passenger filter. When a goods train follows, that filter would
    // fit no goods route, so it falls back to all goods; a good that the player chose is kept.
    if (mTrain->isPassengerTrain())
        mFilterResource = ResourceIDs::PASSENGERS;
    else if (mFilterResource == ResourceIDs::PASSENGERS)
        mFilterResource = ALL_GOODS;
    revertCurrentSchedule();
    fillCurrentSchedule();
    getBestRoutesForResource();
    handleBestRoutesSection();
}

// The schedule that the train runs

void TabTrainCalculator::revertCurrentSchedule() {
    // Boils the schedule down to one vendor and one buyer where that is possible. A goods entry
    // that both loads and unloads counts as a load alone, while for a passenger train it counts as
    // both.
    std::vector<RouteProposal> loads;
    std::vector<std::string> unloads;
    for (const ScheduleRow& row : mShownLoop) {
        for (const auto& [good, transfer] : row.resources) {
            if (transfer.load > 0)
                loads.push_back({good, row.targetPosition});
            if (transfer.unload > 0 && (transfer.load <= 0 || mTrain->isPassengerTrain()))
                unloads.push_back(row.targetPosition);
        }
    }
    // One load at the first stop and one unload at the second make a simple route. With any other
    // mix mCurrentRoute is left at its default value.
    const bool isSimple = loads.size() == 1 && unloads.size() == 1;
    mCurrentRoute = isSimple ? RouteProposal{loads[0].resourceID, loads[0].vendor, unloads[0]} : RouteProposal();

    // The highlights are kept by leg, so those of the former schedule would stay on the map if
    // they were not removed first.
    mRailhighlights->removeAllHighlights();
    if (isSimple)
        return mRailhighlights->updateHighlight(mCurrentRoute.vendor, mCurrentRoute.buyer);
    // Tints the legs between neighbouring rows: three stops give two legs, and an empty schedule
    // or a single stop gives none.
    for (std::size_t row = 1; row < mShownLoop.size(); ++row)
        mRailhighlights->updateHighlight(mShownLoop[row - 1].targetPosition, mShownLoop[row].targetPosition);
}

void TabTrainCalculator::fillCurrentSchedule() {
    using Row = TrainScheduleListContainer;
    const Ref<FXElement> box = require("mGroupCurrentSchedule");
    box->require("mImgTrain")->setImage(mTrain->getIconName());
    int slots = 0;
    int actions = 0;
    for (const ScheduleRow& row : mShownLoop) {
        if (slots == Row::GOODS_SLOTS || row.resources.empty())
            continue;
        for (const auto& [good, transfer] : row.resources)
            actions += transfer.load > 0 || transfer.unload > 0 ? 1 : 0;
        // A row takes one slot at most, for its last good. Loads show as positive and unloads as
        // negative amounts, so an unload of 6 gives -6; a row that loads and unloads shows the
        // load. If both are zero, the slot stays free for the next row.
        const auto& [good, transfer] = *row.resources.rbegin();
        if (const int amount = transfer.load > 0 ? transfer.load : -transfer.unload; amount != 0)
            Row::fillGoodsSlot(*Row::goodsSlot(*box, slots++), good, amount);
    }
    // Hides the slots left over, which may still hold goods from an earlier filling.
    while (slots < Row::GOODS_SLOTS)
        Row::goodsSlot(*box, slots++)->setVisible(false);
    box->require("mImgMore")->setVisible(actions > Row::GOODS_SLOTS);

    // This figure is provisional: showRoutes replaces it with the calculated profit if the running
    // route is among the proposals.
    box->require("mTextProfit")->setText(Locale::currency(mTrain->trainProperties()->revenueLastHour()));
    box->require("mTextProfit")->setVisible(!mShownLoop.empty());
    box->require("mTextLabelProfit")->setVisible(!mShownLoop.empty());
    box->require("mHintNoSchedule")->setVisible(mShownLoop.empty());
}

// The proposals

void TabTrainCalculator::handleBestRoutesSection() {
    for (const char* name : {"mTextPossibleSchedules", "mLbPossibleSchedules", "mHint"})
        require(name)->setVisible(!mTrain->isInMuseum());
    const Ref<FXElement> filter = require("mBtFilter");
    filter->require("mGood")->setImage(filterIcon(mFilterResource));
    filter->setText(filterLabel(mFilterResource));
    filter->setVisible(!mTrain->isPassengerTrain() && !mTrain->isInMuseum());
    // For a passenger train the button is hidden and also gives up its height, so that it leaves
    // no gap above the list.
    filter->setHeight(mTrain->isPassengerTrain() ? 0 : FILTER_BUTTON_HEIGHT);
}

// Starts again at the first proposal, since an old mIndex could lie beyond the end of the new
// list. The answer ends in showRoutes, which takes the preloader off; a failure does so in
// onCallFailed.
void TabTrainCalculator::getBestRoutesForResource() {
    addPreloader();
    mIndex = 0;
    const ServerCallback onFailed{this, &TabTrainCalculator::onCallFailed};
    if (mFilterResource == ResourceIDs::PASSENGERS) {
        const auto onAnswer = [this](const DataObject& answer) {
            showRoutes(proposePassengerRoutes(*mTrain, answer.value));
        };
        serverCall("Location", "getBestRoutesForPassenger", {}, {this, onAnswer}, onFailed);
        return;
    }
    // A city tells which goods it takes only in its details. Calls are answered in order, so these come first.
    for (const Ref<City>& city : core()->objectManager()->getConnectedCities()) {
        if (!city->data())
            city->updateData();
    }
    const auto onAnswer = [this](const DataObject& answer) { showRoutes(proposeGoodsRoutes(*mTrain, answer.value)); };
    serverCall("Location", "getBestRoutesForResource",
               {mFilterResource == ALL_GOODS ? ADVICE_FOR_ALL_GOODS : mFilterResource}, {this, onAnswer}, onFailed);
}

void TabTrainCalculator::showRoutes(std::vector<RouteProposal> routes) {
    mRoutes = std::move(routes);
    for (const RouteProposal& route : mRoutes) {
        if (route.isSameRoute(mCurrentRoute))
            require("mGroupCurrentSchedule.mTextProfit")->setText(Locale::currency(route.profit));
    }
    fillPossibleSchedules();
    removePreloader();
}

void TabTrainCalculator::fillPossibleSchedules() {
    FXListBox& list = *mLbPossibleSchedules;
    // Cleared before the museum check, so that a train in the museum ends up with an empty list
    // and not with the former train's rows.
    list.clearData();
    if (mTrain->isInMuseum())
        return;
    require("mHint.mLabel")->setText(mRoutes.empty() ? "IDS_WARNING_NOT_ACCEPTED" : "IDS_HINT_SCHEDULE_CALCULATOR");
    const int count = int(mRoutes.size());
    if (count == 0)
        list.setHeight(0);
    if (mIndex > 0)
        list.addRow(createElement("tUIContainerNavigationPrevious"));
    // Bounded by both the window and the list: with mIndex 10, 15 lines and 22 routes it builds
    // rows 10 to 21. The rows for paging appear only if something lies before or behind this
    // range.
    for (int index = mIndex; index < std::min(mIndex + mNumLines, count); ++index) {
        const RouteProposal& route = mRoutes[index];
        list.addRow(RecommendedScheduleContainer::build(createElement("tUIContainerSchedule"), route,
                                                        route.isSameRoute(mCurrentRoute)));
    }
    if (mIndex + mNumLines < count)
        list.addRow(createElement("tUIContainerNavigationNext"));
    require("mScrollableArea")->invalidate();
}

void TabTrainCalculator::onButtonClick(FXButton& button) {
    if (button.hasName("mBtAcceptSchedule")) {
        // The accept button has to carry its RouteProposal as data, since the row's position alone
        // would not tell which route it shows once the window has moved.
        adoptSchedule(*button.data().unbox<RouteProposal>());
    } else if (button.hasName("mBtFilter")) {
        openFilter();
    } else if (button.hasName("mBtNext")) {
        (mNumLines < PROPOSAL_WINDOW ? mNumLines : mIndex) += PROPOSAL_PAGE;
        fillPossibleSchedules();
    } else if (button.hasName("mBtPrevious")) {
        // The row for going back is added only while mIndex is above 0, and mIndex moves by whole
        // pages, so this reaches 0 at the lowest.
        mIndex -= PROPOSAL_PAGE;
        fillPossibleSchedules();
    }
    AbstractTab::onButtonClick(button);
}

// The goods filter

void TabTrainCalculator::openFilter() {
    // One filter at a time: mGoodFilter stays set until closeFilter clears it.
    if (mGoodFilter)
        return;
    // The set sorts the goods and drops duplicates. Passengers are taken out below because they
    // are not a choice for a goods train.
    std::set<int> goods = {ALL_GOODS};
    const Value enabled = core()->propertyManager()->getProperty("enabledResources");
    for (const Value& good : enabled.items())
        goods.insert(good.toInt());
    goods.erase(ResourceIDs::PASSENGERS);

    mGoodFilter = make<FilterScreen>(FilterScreen::TEXT_MODE);
    ValueList items;
    for (const int good : goods) {
        // The item is not added yet, so the present size is the index that it will get.
        if (good == mFilterResource)
            mGoodFilter->setDefaultItem(int(items.size()));
        items.push_back(Value::record({{"label", filterLabel(good)}, {"ID", good}, {"extraIcon", filterIcon(good)}}));
    }
    mGoodFilter->setItems(std::move(items));
    registerEventListener(mGoodFilter, FilterScreen::ITEM_IS_CHOSEN, {this, &TabTrainCalculator::onGoodChosen});
    // If the filter is disposed without a choice, this clears mGoodFilter, so that it can be
    // opened again.
    registerEventListener(mGoodFilter, SCREEN_DISPOSED, {this, &TabTrainCalculator::closeFilter});
    mTrainDetails->addChild(mGoodFilter);
}

void TabTrainCalculator::onGoodChosen(Event& event) {
    mFilterResource = event.getParam()["ID"].toInt();
    updateScreen();
    closeFilter();
}

// Reached after a choice, when the filter is disposed and from dispose. The member is emptied and
// the listeners are released before the kill, so that the filter's own disposal event cannot lead
// back in here; a filter that is already closing is left to finish.
void TabTrainCalculator::closeFilter() {
    if (const Ref<FilterScreen> filter = std::exchange(mGoodFilter, nullptr)) {
        releaseEventListeners(filter);
        if (!filter->isClosing())
            kill(filter);
    }
}

// Adopting a proposal

void TabTrainCalculator::adoptSchedule(const RouteProposal& route) {
    // The waggons that the present schedule uses for this good count as available, because the new
    // schedule replaces it: with room for 8, 3 free ones and 5 in use are enough. If they do not
    // fill the train, the purchase is offered first.
    const int capacity = mTrain->trainUpgrade()->maxNumWaggons();
    const auto available = [this, good = route.resourceID] {
        std::int64_t waggons = core()->waggonManager()->getFreeWaggonAmount(good);
        for (const Train::ScheduledLoad& load : mTrain->getWaggonsBySchedule())
            waggons += load.resourceID == good ? load.value : 0;
        return waggons;
    };
    if (available() >= capacity)
        return sendRoute(route, capacity);

    // Runs after this method has returned, so it holds its own copy of the route and does not
    // depend on the button's data.
    const auto onBought = [this, route, capacity] {
        sendRoute(route, std::min(core()->waggonManager()->getFreeWaggonAmount(route.resourceID), capacity));
    };
    FXUI::getInstance()->addChild(make<BuyWaggonSchedule>(route.resourceID, capacity, Callback<>(this, onBought),
                                                          Callback<>(), mTrain->getID(), this));
}

// Only one TrainSchedule is kept, so the former one is killed. It is cleared before the two
// entries go in, so that nothing but this route is applied; 8 waggons become +8 at the vendor and
// -8 at the buyer.
void TabTrainCalculator::sendRoute(const RouteProposal& route, int waggons) {
    addPreloader();
    kill(std::exchange(mCurrentSchedule, make<TrainSchedule>(mTrain->getID())));
    mCurrentSchedule->clear();
    mCurrentSchedule->addEntry(core()->objectManager()->getObject(route.vendor), route.resourceID, waggons);
    mCurrentSchedule->addEntry(core()->objectManager()->getObject(route.buyer), route.resourceID, -waggons);
    mCurrentSchedule->apply({this, &TabTrainCalculator::onApplySuccess}, {this, &TabTrainCalculator::onCallFailed});
}

// An answered call can still be a refusal, which the code tells. If accepted, the preloader stays
// until the train's data has been fetched, because the page would otherwise be refilled from the
// old schedule.
void TabTrainCalculator::onApplySuccess(int code, const Ref<Train>& train) {
    if (ScheduleAnswer::isAccepted(code))
        return train->updateData({this, &TabTrainCalculator::onTrainupdateDataSuccess});
    removePreloader();
    Popup::showPopup(ScheduleAnswer::refusalText(code));
}

// Both tabs show the schedule, so the schedule tab is updated too, and the event then refills this
// page.
void TabTrainCalculator::onTrainupdateDataSuccess() {
    removePreloader();
    showTrainNotice(SMSData::NOTIFICATION_SCHEDULE);
    mTrainDetails->getScheduleTab()->updateScreen(TabTrainSchedule::updateNow());
    updateByEvent(Value::record({{"train", mTrain}}));
}

void TabTrainCalculator::onCallFailed(const DataObject& failure) {
    removePreloader();
    onStdFailed(failure);
}

// The filter goes first, while its listeners can still be released. Disposing the highlights takes
// their copies off the map, where they would otherwise outlast the page.
void TabTrainCalculator::dispose() {
    closeFilter();
    mRailhighlights = kill(mRailhighlights);
    mCurrentSchedule = kill(mCurrentSchedule);
    mTrain = nullptr;
    mLbPossibleSchedules = nullptr;
    AbstractTab::dispose();
}
