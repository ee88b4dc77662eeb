/*
 * Keeps one row for each good that listedStock yields and coordinates the rows while one has a
 * pending change. fillList compares the wanted goods with the rows shown and either rebuilds them
 * all or refreshes those whose counts differ. The rows do the trading themselves and report by
 * events, which this page turns into locks on the other rows and into the hint.
 */
#include "screens/vehicles/VehiclesTabWaggons.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/train/WaggonManager.h"
#include "manager/train/waggonData.h"
#include "region/tracks/TrackManager.h"
#include "screens/vehicles/WaggonListContainer.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

VehiclesTabWaggons::VehiclesTabWaggons(const Ref<Screen>& vehicles, std::string screenFile)
    : AbstractTab(vehicles, std::move(screenFile)) {}

VehiclesTabWaggons::~VehiclesTabWaggons() = default;

void VehiclesTabWaggons::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mLbWaggons = require<FXListBox>("mLbWaggons");
    mLbWaggons->setAllowSelection(true);
    fillList();
}

void VehiclesTabWaggons::updateScreen(const GameModel& model) {
    if (model.type == CoreEvents::EVENT_WAGGON_BOUGHT || model.type == CoreEvents::EVENT_WAGGON_SOLD)
        fillList();
}

std::vector<Ref<waggonData>> VehiclesTabWaggons::listedStock() {
    const int era = core()->gameManager()->getEra();
    const Ref<TrackManager> tracks = core()->trackManager();
    std::vector<Ref<waggonData>> listed;
    for (const auto& [good, stock] : core()->waggonManager()->getWaggons()) {
        // Keys of 0 and below are passed over. Without a track manager nothing is listed, since
        // the network cannot be asked.
        if (good > 0 && stock->getFirstEra() <= era && tracks && tracks->isResourceConnected(good))
            listed.push_back(stock);
    }
    // Tuples compare from the left and false sorts before true, which puts the available first:
    // (1, false, 7) comes before (1, true, 3), and both come before (2, false, 1).
    std::ranges::stable_sort(listed, {}, [](const Ref<waggonData>& stock) {
        return std::tuple(stock->getFirstEra(), !stock->isAvailable(), stock->getType());
    });
    return listed;
}

void VehiclesTabWaggons::fillList() {
    if (!mLbWaggons)
        return;
    const std::vector<Ref<waggonData>> listed = listedStock();
    // Rows follow their good. When the network has reached another good, or the era has moved on, the list is made
    // anew, so that every row stands in its place.
    const bool isSameGoods =
        std::ranges::equal(listed, mRows, {}, &waggonData::getType, &WaggonListContainer::getWaggonType);
    if (!isSameGoods) {
        // The listeners are released while mRows still holds the rows.
        for (const Ref<WaggonListContainer>& row : mRows)
            releaseEventListeners(row);
        mRows.clear();
        mLbWaggons->clearData();
        for (const Ref<waggonData>& stock : listed)
            addRow(*stock);
        mLbWaggons->updateSize();
    }
    // By now both vectors have the same goods in the same order, so one index serves for both. A
    // row whose counts already match is left alone, because updateView would drop its pending
    // change.
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const waggonData& stock = *listed[index];
        const Ref<WaggonListContainer>& row = mRows[index];
        if (row->amount() != stock.getAmount() || row->idleWagons() != stock.getFree()) {
            row->setAmount(stock.getAmount());
            row->setIdleWagons(stock.getFree());
            row->updateView();
        }
    }
    require("mTextEmpty")->setVisible(mRows.empty());
}

void VehiclesTabWaggons::addRow(const waggonData& stock) {
    const auto row = make<WaggonListContainer>(*this, stock.getType(), stock.getAmount(), stock.getFree());
    registerEventListener(row, WaggonListContainer::STATUS_EVENT, {this, &VehiclesTabWaggons::onStatus});
    registerEventListener(row, WaggonListContainer::DO_NOT_BUY,
                          {this, [this] { showHint("IDS_MESSAGE_TEXT_NO_MONEY"); }});
    registerEventListener(row, WaggonListContainer::DO_NOT_SELL, {this, [this] { showHint("IDS_ERROR_CODE_10053"); }});
    registerEventListener(row, WaggonListContainer::COULD_BUY, {this, [this] { showHint({}); }});
    registerEventListener(row, WaggonListContainer::COULD_SELL, {this, [this] { showHint({}); }});
    mRows.push_back(row);
    mLbWaggons->addRow(row);
}

// A pending row locks the others but not itself; a row at rest unlocks them all. With three rows
// and a change in the second, the first and the third are locked.
void VehiclesTabWaggons::onStatus(Event& event) {
    const Value status = event.getParam();
    const bool isPending = status["status"].toInt() == WaggonListContainer::STATUS_PENDING;
    const auto* source = status["target"].as<WaggonListContainer>().get();
    for (const Ref<WaggonListContainer>& row : mRows) {
        if (!isPending || row.get() != source)
            row->statusHandle(!isPending);
    }
}

// An empty text hides the hint and leaves its label as it was.
void VehiclesTabWaggons::showHint(std::string_view text) {
    const Ref<FXElement> hint = require("mHint");
    hint->setVisible(!text.empty());
    if (!text.empty())
        hint->require("mLabel")->setText(std::string(text));
}

// Once mLbWaggons is null, a late update ends at the check in fillList.
void VehiclesTabWaggons::dispose() {
    for (const Ref<WaggonListContainer>& row : mRows)
        releaseEventListeners(row);
    mRows.clear();
    mLbWaggons = nullptr;
    AbstractTab::dispose();
}
