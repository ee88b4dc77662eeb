/*
 * Shows a metropolis as a board of goods, with details and a ranking of associations for the one
 * good chosen. updateScreen rebuilds the board, on load and whenever the city's data changes, and
 * selects a slot through chooseSlot. That leads to showChosenGood, which fills the detail row and
 * requests the ranking; onRanking then fills the list of associations. mChosenRes links these
 * steps: it survives a rebuild of the board and decides which answer still counts. The map's own
 * resource display is hidden while the tab is open and comes back in dispose().
 */
#include "screens/city/CityOverviewEndgame.h"

#include "base/Numbers.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "region/Region2D.h"
#include "region/RegionUtils.h"
#include "region/layer/EndgameMegacitiesLayer.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/trains/FXRegion.h"
#include "screens/city/CityTransportsEndgame.h"
#include "screens/city/EndgameRanking.h"
#include "screens/lists/CorporationContainer.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/scenario/Scenario.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

// Slot 2 gives "tContainerGood02". The zero is a fixed part of the name, so this fits single-digit
// numbers.
std::string slotName(int number) {
    return "tContainerGood0" + std::to_string(number);
}

// Null if the map, its overlay or the layer is missing, so callers have to check the result.
Ref<EndgameMegacitiesLayer> endgameLayer() {
    const Ref<Region2D> map = core()->region2D();
    const Ref<FXRegion> overlay = map ? map->getFX() : nullptr;
    return overlay ? overlay->getEndgameLayer() : nullptr;
}

// In percent. A finished delivery is full whatever its amount; otherwise 30 of 120 gives 25, and a
// limit of 0 counts as 1 to avoid dividing by zero.
double shareOf(const DeliveryData& delivery) {
    return delivery.isFinished() ? 100 : 100.0 * delivery.amount() / std::max(delivery.limit(), 1);
}

} // namespace

// A chosenResource of -1 leaves the choice to updateScreen, which then takes the first slot on the
// board.
CityOverviewEndgame::CityOverviewEndgame(const Ref<City>& city, int chosenResource)
    : AbstractCityOverview(city, "CityDetailsTabEndgame", "mTextTimer"), mChosenRes(chosenResource) {}

CityOverviewEndgame::~CityOverviewEndgame() = default;

void CityOverviewEndgame::onLoadComplete() {
    showTitlePicture("ImgTitleCity13");
    require("mImgLevel.mLabel")->setText(std::to_string(mCity->level()));
    require("mTextActivePlayers")->setText(Locale::number(mCity->getConnectedPlayers()));
    const int rank =
        mCity->isMetropolis() ? core()->gameManager()->getMetrpolisRank(mCity->getID()) + 1 : mCity->getRank();
    require("mTextRanking")->setText(rank > 0 ? Locale::number(rank) : "-");
    for (const char* name : {"mLbRequiredGoods", "mLbAssociations", "mLbOtherGoods"}) {
        require<FXListBox>(name)->setAllowSelection(true);
        require<FXListBox>(name)->setAllowSameSelection(true);
    }
    // Has to be set before the call below, which otherwise returns without building the board.
    mBoardReady = true;
    updateScreen();
    if (const auto layer = endgameLayer())
        layer->hideCityResourceDisplay();
    registerEventListener(mCity, City::CITY_DATA_UPDATED, {this, &CityOverviewEndgame::updateScreen});
    AbstractCityOverview::onLoadComplete();
}

void CityOverviewEndgame::updateScreen() {
    // The check for a changed capital runs even while the board is not ready; if it replaces this
    // tab, nothing here may be built any more.
    if (replaceIfCapitalChanged() || !mBoardReady)
        return;
    const auto board = require<FXListBox>("mLbRequiredGoods");
    board->clearData();
    // The old slots have just left the board, so the reference to the selected one must not be
    // used to reset its look.
    mSelectedButton = nullptr;
    mSortedDeliveries = mCity->getDeliveriesForEndgame();

    std::vector<Ref<FXElement>> slots;
    Ref<FXElement> row;
    for (const Ref<DeliveryData>& delivery : mSortedDeliveries) {
        if (!delivery || !delivery->showOnBoard())
            continue;
        // The running count decides the place: whenever it is a multiple of SLOTS_PER_ROW the
        // number is 0 and a new row begins. Skipped deliveries do not count, so they leave no
        // holes.
        const int number = static_cast<int>(slots.size()) % SLOTS_PER_ROW;
        if (number == 0) {
            row = createElement("tContainerEndgameRow");
            board->addRow(row);
        }
        slots.push_back(fillSlot(*row, number, *delivery));
    }
    showOverview();

    if (mChosenRes == -1 && !slots.empty())
        mChosenRes = slots.front()->data()["resource"].toInt();
    // Searches from the back, so if two slots carry the same good the later one is selected. If no
    // slot carries it, nothing is selected and mChosenRes stays as it is.
    const auto chosen = std::ranges::find(slots.rbegin(), slots.rend(), mChosenRes,
                                          [](const Ref<FXElement>& slot) { return slot->data()["resource"].toInt(); });
    if (chosen != slots.rend()) {
        // chooseSlot ignores a good that is already chosen. Without this reset, a rebuilt board
        // would show no selected slot and the details would stay out of date.
        mChosenRes = -1;
        chooseSlot(**chosen);
    }
}

Ref<FXElement> CityOverviewEndgame::fillSlot(FXElement& row, int number, const DeliveryData& delivery) {
    const Ref<FXElement> slot = row.require(slotName(number));
    slot->setVisible(true);
    // The good stored here is what onButtonClick recognises a slot by, and what chooseSlot and
    // updateScreen read back.
    slot->setData(Value::record({{"resource", delivery.resourceID()}}));
    slot->require("mImgOwn")->setVisible(delivery.deliveredByPlayer());
    ResourceUtil::setIcon(slot->require("mImgGood"), delivery.resourceID());
    slot->require("mImgCheck")->setVisible(delivery.isFinished());
    slot->require("mSkin.mBarProgress")->setProgress(shareOf(delivery));
    return slot;
}

// Counts over all of the city's endgame deliveries, including those that the board leaves out.
// With 3 finished of 12 needed, the bar reads "(3/12)" and stands at 25.
void CityOverviewEndgame::showOverview() {
    const int finished = static_cast<int>(std::ranges::count_if(
        mSortedDeliveries, [](const Ref<DeliveryData>& delivery) { return delivery && delivery->isFinished(); }));
    const int needed = core()->propertyManager()->getConstProperty("count_wares_endgame").toInt();
    const Ref<FXElement> bar = require("mImgOverview.mBarOverview");
    bar->setText("(" + Locale::number(finished) + "/" + Locale::number(needed) + ")");
    // Without a positive number of needed goods the bar stays at 0 rather than dividing by zero.
    bar->setProgress(needed > 0 ? toInt32(100.0 * finished / needed) : 0);
}

void CityOverviewEndgame::chooseSlot(FXElement& slot) {
    const int good = slot.data()["resource"].toInt();
    // A second click on the chosen slot does not send another request.
    if (good == mChosenRes)
        return;
    // The former button may have been disposed since it was chosen. Each button is released for
    // the change of state and fixed again, so the look set here stays.
    if (mSelectedButton && !mSelectedButton->isDisposed()) {
        mSelectedButton->setFixedState(false);
        mSelectedButton->setState("default");
        mSelectedButton->setFixedState(true);
    }
    slot.setFixedState(false);
    slot.setState("selected");
    slot.setFixedState(true);
    mSelectedButton = &slot;
    // Must be set before showChosenGood, which reads it for the row and for the request.
    mChosenRes = good;
    showChosenGood();
}

void CityOverviewEndgame::showChosenGood() {
    // The loader is made on first use and then kept for later choices until dispose() ends it.
    if (!mScreenLoader)
        mScreenLoader = make<ScreenLoader>();
    const auto list = require<FXListBox>("mLbOtherGoods");
    // The list holds just this one row, which is replaced with every choice.
    list->clearData();
    const Ref<FXElement> row = createElement("tContainerGood");
    ResourceUtil::setIcon(row->require("mIcoGood"), mChosenRes);
    row->require("mTextName")->setText(Locale::resource(mChosenRes));
    row->require("mImgRank")->setVisible(false);
    // Without a delivery for the good, the row keeps its icon and name, and the bar, trend and
    // price stay as the layout has them.
    if (const Ref<DeliveryData> delivery = mCity->getDeliveriesForResource(mChosenRes)) {
        const Ref<FXElement> bar = row->require("mBarSupply");
        bar->setProgress(shareOf(*delivery));
        bar->setText(translate("IDS_TONS_SHORT_VALUE", {Locale::number(delivery->amount())}));
        const Ref<FXElement> tendency = row->require("mTendency");
        // A finished good takes no further deliveries into account here, so its trend and the
        // green area are hidden.
        tendency->setVisible(!delivery->isFinished());
        tendency->setText((delivery->trend() >= 0 ? "+" : "") + Locale::percentage(delivery->trend(), 1));
        if (const auto greenArea = row->searchElementByName("mGreenArea"))
            greenArea->setVisible(!delivery->isFinished());
        row->require("mTextPrice")->setText(Locale::currency(delivery->price()));
    }
    list->addRow(row);
    // The good travels along as additional data and comes back with the answer. If the player
    // picks good A and then B, the late answer for A no longer matches mChosenRes and is dropped
    // by onRanking.
    mScreenLoader->screenLoaderRequest(
        "Endgame", "getTransportListCorporation", {mCity->getID(), mChosenRes, RANKED_ASSOCIATIONS, 0},
        {this, &CityOverviewEndgame::onRanking}, {}, Value::record({{"resource", mChosenRes}}));
}

void CityOverviewEndgame::onRanking(const DataObject& answer) {
    // The loader hands every answer on; only that for the good now chosen counts.
    if (isClosing() || answer.value.isNone() || answer.getAdditionalData()["resource"].toInt() != mChosenRes)
        return;
    const auto list = require<FXListBox>("mLbAssociations");
    list->clearData();
    std::vector<VCardDescriptorCorporation> cards;
    int rank = 0;
    for (const Value& entry : endgameRanking(answer.value["Corporation"])) {
        const auto row = make<CorporationContainer>(*this, Value::record({{"corpId", entry["ID"]},
                                                                          {"prestige", entry["Prestige"]},
                                                                          {"delivered", entry["Delivered"]},
                                                                          {"rank", ++rank},
                                                                          {"showMemberCount", false},
                                                                          {"showPrestige", true},
                                                                          {"endgame", true}}));
        // A row returns a card only if it needs one. They are gathered here so that one request
        // after the loop covers the whole list.
        if (auto card = row->requestVCard())
            cards.push_back(std::move(*card));
        list->addRow(row);
    }
    // No association was listed, so a notice takes the place of the rows.
    if (rank == 0) {
        const Ref<FXElement> notice = emptyListNotice(*this, "IDS_CITY_ENDGAME_NO_SUPPLIERS");
        list->addRow(notice);
    }
    core()->vcardCorporationManager()->requestVCards(cards, this);
}

// Clicks handled here do not reach the base class; all others are passed on.
void CityOverviewEndgame::onButtonClick(FXButton& button) {
    // Of the tab's buttons, only the board's slots carry a good.
    if (button.data().has("resource"))
        return chooseSlot(button);
    if (button.hasName("mBtCenter"))
        return centerOnFactory();
    // The race of the capitals, rather than the town ranking.
    if (button.hasName("mBtCityRanking"))
        return addScreen(make<Scenario>(Scenario::STATE_ENDGAME));
    AbstractCityOverview::onButtonClick(button);
}

void CityOverviewEndgame::centerOnFactory() {
    // Unconnected factories come first, as they are the ones still to be won; else any that makes the good.
    Ref<Factory> factory = RegionUtils::getNearestFactory(mChosenRes, mCity->getPosition(), false);
    if (!factory)
        factory = RegionUtils::getNearestFactoryWithout(mChosenRes, mCity->getPosition(), {});
    if (!factory)
        return;
    RegionUtils::centerOnFactoryOf(mChosenRes, factory, mHighlightedObject);
}

// Empties the member before calling the factory, so it can be called again with nothing
// highlighted.
void CityOverviewEndgame::stopHighlight() {
    if (const Ref<Factory> factory = std::exchange(mHighlightedObject, nullptr))
        factory->stopHighlight(true);
}

void CityOverviewEndgame::onListBoxChange(FXListBox& list) {
    if (list.hasName("mLbAssociations")) {
        // The cast gives null for the notice row of an empty ranking, so choosing that opens
        // nothing.
        if (const auto row = list.getSelectedRow().as<CorporationContainer>())
            addSubScreen(make<CityTransportsEndgame>(mCity->getID(), row->getCorpId(), mChosenRes), getParentScreen(),
                         false);
    }
    AbstractCityOverview::onListBoxChange(list);
}

void CityOverviewEndgame::dispose() {
    // A repeated call while closing must not show the map's resource display a second time.
    if (isClosing())
        return;
    if (const auto layer = endgameLayer())
        layer->showCityResourceDisplay();
    stopHighlight();
    mSortedDeliveries.clear();
    mScreenLoader = kill(mScreenLoader);
    mSelectedButton = nullptr;
    // From here on, a late data update can no longer build the board on a screen that is going
    // away.
    mBoardReady = false;
    AbstractCityOverview::dispose();
}
