/*
 * Lists the auctions to come, filtered by good, and sells licences outright for money or for a
 * coupon. makeList builds a pair of controllers: RankingPositionCtrl delivers records to onRows,
 * which turns them into rows for ListCtrl to show. mResourceType is the filter shared by the first
 * load, page changes and the restart when an auction opens. A purchase passes the checks on the
 * running auction, then a confirming dialogue, and only then reaches the licence manager.
 */
#include "screens/licences/LicencesTabUpcoming.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/licences/LicenceRows.h"
#include "screens/licences/LicenceRules.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/mtx/MTXDialog.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// All goods have no goods icon of their own.
constexpr const char* ALL_GOODS_ICON = "Icons/IcoCrate-64";

std::string goodsIcon(int good) {
    return good == 0 ? ALL_GOODS_ICON : ResourceUtil::getIconName(good);
}

// "ID" is what openFilter compares and onGoodChosen reads back, so it must hold the good's number;
// 0 stands for all goods.
Value goodsItem(int good) {
    return Value::record(
        {{"label", LicenceTexts::goodName(good)}, {"ID", good}, {"extraIcon", goodsIcon(good)}, {"isName", true}});
}

/// The player has bid on the running auction, and a purchase of this good would take the slot that the bid needs.
struct RunningBid {
    bool userAlreadyBid = false;
    bool sameGood = false;
};

RunningBid runningBidFor(int good) {
    const Ref<LicenceManager> licences = core()->licenceManager();
    const Ref<LicenceDataAuction> running = licences->getNextAuction();
    // An auction that is no longer active cannot hold back a purchase.
    if (!running || !running->isActive())
        return {};
    const bool sameGood = running->getType() == good;
    const bool bid = running->getBidder(core()->profileManager()->getUserID()) != nullptr;
    // With two free slots, a bid on another good does not count, as one slot stays for the
    // purchase. With none free it does not count either, and refusalOf goes on to its own test for
    // full slots.
    return {bid && (licences->getRemainingLicences() == 1 || sameGood), sameGood};
}

} // namespace

LicencesTabUpcoming::LicencesTabUpcoming(const Ref<Screen>& screen, std::string layout, std::string marker)
    : AbstractTab(screen, std::move(layout), std::move(marker)) {}

LicencesTabUpcoming::~LicencesTabUpcoming() = default;

void LicencesTabUpcoming::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // All goods come first, so index 0 is also the fallback choice in openFilter.
    mGoodsItems = {goodsItem(0)};
    for (const int good : core()->objectManager()->producedResources())
        mGoodsItems.push_back(goodsItem(good));
    mLbUpcomingAuctions = require<FXListBox>("mLbUpcomingAuctions");
    makeList(true);
}

void LicencesTabUpcoming::makeList(bool load) {
    // The list controller goes before the ranking controller it was built on; dispose keeps the
    // same order.
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    mLbUpcomingAuctions->clearData();
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &LicencesTabUpcoming::onRows},
                                                     RankingPositionCtrl::STATE_POINTS_LICENCES);
    mListCtrl = make<ListCtrl>(mLbUpcomingAuctions, mRankingPositionCtrl, false);
    // The filter is set last, because loaded records arrive in onRows, which needs mListCtrl to be
    // in place.
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_LICENCES,
                                    RankingPositionCtrl::FILTER_LICENCES, {mResourceType}, load);
}

void LicencesTabUpcoming::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    for (const Value& record : records) {
        // Records of another type give null and are skipped.
        if (const auto auction = record.as<LicenceDataAuction>())
            rows.push_back(make<UpComingLicenceContainer>(*this, auction));
    }
    // If no row is left, the list stays as it is and no empty page is shown.
    if (!rows.empty())
        mListCtrl->showPage(rows);
}

void LicencesTabUpcoming::updateCoupons() {
    // The list can hold other rows as well, which the cast passes over.
    for (const Ref<FXElement>& row : mLbUpcomingAuctions->getRows())
        if (const auto upcoming = row.as<UpComingLicenceContainer>())
            upcoming->updateCoupons();
}

void LicencesTabUpcoming::buyWithCoupon(const UpComingLicenceContainer& row) {
    const int good = row.auction()->getType();
    if (runningBidFor(good).userAlreadyBid)
        return Popup::showPopup("IDS_MESSAGE_TEXT_FAKE_LICENCE_NOT_POSSIBLE_SLOT_LIMIT");
    // The good is captured by value, not the row, since the list may be rebuilt while the dialogue
    // is open.
    const auto onConfirmed = [this, good](int) {
        core()->licenceManager()->fakeLicence(good, true, {this, &LicencesTabUpcoming::updateCoupons});
    };
    MTXDialog::showMTXPopup(MtxActions::LICENCE_FAKE, {this, onConfirmed}, {}, {.costs = 0}, true);
}

void LicencesTabUpcoming::buy(const UpComingLicenceContainer& row) {
    const Ref<LicenceDataAuction>& auction = row.auction();
    const int good = auction->getType();
    const Ref<LicenceManager> licences = core()->licenceManager();
    const RunningBid running = runningBidFor(good);
    // What the purchase charges is twice the minimum price, for an auction as for a default licence.
    const int price = auction->getBasePriceFake();
    // sameGood only chooses between the two texts for a blocking bid; without such a bid it has no
    // effect.
    const std::string refusal = LicenceRules::refusalOf({.userAlreadyBid = running.userAlreadyBid,
                                                         .runningAuctionIsForThisGood = running.sameGood,
                                                         .licenceAlreadyBought = licences->hasLicenceForResource(good),
                                                         .freeSlots = licences->getRemainingLicences(),
                                                         .price = price,
                                                         .money = core()->profileManager()->getMoney()});
    if (!refusal.empty())
        return Popup::showPopup(refusal);
    // The rating check runs in the callback of fakeLicence, not on the confirmation itself.
    const auto onConfirmed = [this, good](int) {
        core()->licenceManager()->fakeLicence(
            good, false, {this, [] { ApplicationRaterCtrl::getInstance()->checkMetConditions(); }});
    };
    MTXDialog::showMTXPopup(MtxActions::LICENCE_FAKE, {this, onConfirmed}, {}, {.costs = static_cast<double>(price)});
}

void LicencesTabUpcoming::openFilter() {
    // A filter that is already open is kept, so a second click does not stack another over it.
    if (mGoodFilter)
        return;
    mGoodFilter = make<FilterScreen>();
    mGoodFilter->setItems(mGoodsItems);
    const auto current =
        std::ranges::find_if(mGoodsItems, [this](const Value& item) { return item["ID"].toInt() == mResourceType; });
    // The filter wants a position, not a good: with the IDs 0, 7 and 12 and the good 12 chosen, it
    // is 2. A good that is not in the list falls back to position 0.
    mGoodFilter->setDefaultItem(current == mGoodsItems.end() ? 0 : static_cast<int>(current - mGoodsItems.begin()));
    registerEventListener(mGoodFilter, FilterScreen::ITEM_IS_CHOSEN, {this, &LicencesTabUpcoming::onGoodChosen});
    // This covers a filter closed without a choice: clearing the member lets openFilter work
    // again.
    registerEventListener(mGoodFilter, FXScreen::SCREEN_DISPOSED,
                          {this, [this] {
                               if (mGoodFilter)
                                   releaseEventListeners(std::exchange(mGoodFilter, nullptr));
                           }});
    if (const Ref<Screen> screen = getScreenContainer())
        screen->addChild(mGoodFilter);
}

void LicencesTabUpcoming::onGoodChosen(Event& event) {
    // Stored before makeList, which filters by it, and read from the event while the filter still
    // exists.
    mResourceType = event.getParam()["ID"].toInt();
    makeList(true);
    const Ref<FXElement> filter = require("mBtFilter");
    filter->require("mGood")->setImage(goodsIcon(mResourceType));
    filter->require("mLabel")->setLiteralText(LicenceTexts::goodName(mResourceType));
    // The member is emptied and the listeners released before the filter is killed, so its
    // disposal does not come back to the handler set in openFilter.
    if (const Ref<FilterScreen> chosen = std::exchange(mGoodFilter, nullptr)) {
        releaseEventListeners(chosen);
        kill(chosen);
    }
}

void LicencesTabUpcoming::updateScreen(const GameModel& model) {
    // Other updates that Licences passes on leave this list as it is.
    if (screenLoaded() && mListCtrl && model.type == CoreEvents::EVENT_LICENCE_AUCTION_STARTED) {
        // As "mBtStart": from the first page, without the auction that has just opened.
        mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_LICENCES,
                                        RankingPositionCtrl::FILTER_LICENCES, {mResourceType}, false);
        mListCtrl->navigate("mBtStart");
    }
}

void LicencesTabUpcoming::onButtonClick(FXButton& button) {
    // Before loading and after dispose there are no controllers, so the base class alone handles
    // the click.
    if (!mListCtrl)
        return AbstractTab::onButtonClick(button);
    // The row is found from the button, because the rows share the same button names.
    if (const auto row = button.ancestor<UpComingLicenceContainer>(); row && button.hasName("mBtCoupon"))
        return buyWithCoupon(*row);
    if (const auto row = button.ancestor<UpComingLicenceContainer>(); row && button.hasName("mBtBuy"))
        return buy(*row);
    if (button.hasName("mBtFilter"))
        return openFilter();
    if (button.hasName("mBtNext") || button.hasName("mBtPrevious") || button.hasName("mBtStart")) {
        // The current good is set again before each move, so the page asked for belongs to the
        // filter on show.
        mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_LICENCES,
                                        RankingPositionCtrl::FILTER_LICENCES, {mResourceType}, false);
        // The button's name doubles as the command, which is why updateScreen can pass "mBtStart"
        // without a click.
        mListCtrl->navigate(button.name());
    }
    AbstractTab::onButtonClick(button);
}

void LicencesTabUpcoming::dispose() {
    mGoodsItems.clear();
    // A filter still open is taken down with the tab, its listeners first, as in onGoodChosen.
    if (const Ref<FilterScreen> filter = std::exchange(mGoodFilter, nullptr)) {
        releaseEventListeners(filter);
        kill(filter);
    }
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    mLbUpcomingAuctions = nullptr;
    AbstractTab::dispose();
}
