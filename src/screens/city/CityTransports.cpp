/*
 * Shows one of three views in the same frame: the general ranking of carriers, the ranking with
 * the corporation filter, or the breakdown of the price. The radio buttons switch through showList
 * and showRevenue, which show either the list or the revenue tab. RankingPositionCtrl delivers
 * records to onRows, which makes rows of them for ListCtrl; both controls therefore have to exist
 * before the first showList.
 */
#include "screens/city/CityTransports.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/association/CorporationManager.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "screens/city/CityTransportsContainer.h"
#include "screens/city/CityTransportsTabRevenue.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/lang/Locale.h"

CityTransports::CityTransports(std::string locationID, int resourceID, bool required,
                               const Ref<DeliveryData>& deliveryData, Direction direction)
    : mLocationID(std::move(locationID)), mResourceID(resourceID), mRequired(required), mDeliveryData(deliveryData),
      mDirection(direction), mFilter(RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS) {
    loadXML(sharedLayout("CityDetailsTabTransports"));
}

CityTransports::~CityTransports() = default;

void CityTransports::onLoadComplete() {
    Screen::onLoadComplete();
    getChildByName("mLabel")->setText(Locale::resource(mResourceID));
    require("mBtExpenses")->setEnable(core()->corporationManager()->hasCorporation());
    // The revenue tab reads the delivery data as soon as it loads, so its button needs them. For
    // passengers it stays disabled either way.
    require("mBtStats")->setEnable(mDeliveryData && mResourceID != ResourceIDs::PASSENGERS);
    // Matches the filter that mFilter starts with.
    require<FXRadioButton>("mBtGewinn")->setButtonState(true);

    const auto list = require<FXListBox>("mLbRanking");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &CityTransports::onRows},
                                                     RankingPositionCtrl::STATE_POINTS_PLAYERS);
    mListCtrl = make<ListCtrl>(list, mRankingPositionCtrl);
    showList(mFilter);
}

// Also serves as a refresh, because the list is reset even when the filter stays the same.
void CityTransports::showList(int filter) {
    mFilter = filter;
    mRevenueTab = kill(mRevenueTab);
    require("mLbRanking")->setVisible(true);
    mListCtrl->reset();
    // Back to the first page before the filter is set, so that a page reached in one ranking is
    // not carried over into another.
    mRankingPositionCtrl->setCurPage(0);
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_STATISTICS, filter,
                                    {mLocationID, mResourceID, static_cast<int>(mDirection)});
}

void CityTransports::showRevenue() {
    // Pressing the button again finds a tab already there; without this a second one would be
    // added on top.
    kill(mRevenueTab);
    mRevenueTab = make<CityTransportsTabRevenue>(mDeliveryData);
    require("mMarkerRevenue")->addChild(mRevenueTab);
    require("mLbRanking")->setVisible(false);
}

void CityTransports::onRows(const ValueList& records) {
    if (isClosing())
        return;
    std::vector<Ref<FXElement>> rows;
    std::vector<VCardDescriptor> cards;
    for (const Value& record : records) {
        // The nil id names no player, so there is no card to request and no profile to open.
        if (record["ID"] == NIL_GUID)
            continue;
        const auto row = make<CityTransportsContainer>(*this, record, mResourceID, mRequired);
        rows.push_back(row);
        cards.push_back(row->requestVCard());
    }
    mListCtrl->showPage(rows);
    // One request covers the cards of the whole page. The rows are already in the list by then and
    // fill themselves when their card arrives.
    core()->vcardManager()->requestVCards(cards, this);
    if (mListCtrl->listLength() == 0) {
        const Ref<FXElement> notice = emptyListNotice(*this, "IDS_NO_PLAYERS_FOUND");
        require<FXListBox>("mLbRanking")->addRow(notice);
    }
}

void CityTransports::onButtonClick(FXButton& button) {
    if (isClosing())
        return;
    if (button.hasName("mBtRefresh")) {
        // Refresh loads the general ranking whichever view was open, so the radio button has to go
        // back with it.
        require<FXRadioButton>("mBtGewinn")->setButtonState(true);
        showList(RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS);
    } else if (mListCtrl->navigate(button.name())) {
        // A button that the list control has used does not reach the base class; refresh does.
        return;
    }
    Screen::onButtonClick(button);
}

void CityTransports::onRadioButtonClick(FXRadioButton& button) {
    if (isClosing())
        return;
    if (button.hasName("mBtStats"))
        showRevenue();
    else if (button.hasName("mBtExpenses"))
        showList(RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS_CORPORATION);
    else
        showList(RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS);
}

void CityTransports::onListBoxChange(FXListBox& list) {
    // The notice for an empty list is no CityTransportsContainer, so choosing it gives null and
    // opens nothing.
    const auto row = list.getSelectedRow().as<CityTransportsContainer>();
    if (const auto profile = row ? FeatureScreens::profile(row->getUserID()).as<Screen>() : nullptr)
        addSubScreen(profile, ancestor<FXScreen>());
}

void CityTransports::dispose() {
    mRevenueTab = kill(mRevenueTab);
    // The list control was built with the position control, so it goes first.
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    Screen::dispose();
}
