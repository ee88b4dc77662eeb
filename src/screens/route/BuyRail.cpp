/*
 * Runs the purchase screen of one connection in two modes, fixed by the constructor: a new track,
 * or one already under construction. Loading fills in both places and requests the price, whose
 * answer stores the two costs and starts the first check of what the player can do. Profile
 * updates repeat that check. Its result, `mCurrentError`, decides between price marks and a hint,
 * enables the buttons and tells whether a click on the hint leads anywhere. Buying, finishing and
 * cancelling are handed to the track list, after which the screen closes.
 */
#include "screens/route/BuyRail.h"

#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/route/RouteBuyView.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// How many more tracks the maintenance hall allows.
int freeTracks() {
    // With a limit of 10 and 12 tracks the result is 0 and not -2; the checks for a full hall
    // compare with exactly 0.
    const int limit = core()->effectManager()->getEffect(EffectTypes::MAX_RAILS);
    return std::max(0, limit - core()->profileManager()->getRails());
}

// A city has its level as the second line and the city icon; another place has its short name and
// the icon of its type.
void showPlace(FXElement& row, const std::string& id) {
    const auto place = core()->objectManager()->getObject(id);
    const bool isCity = core()->objectManager()->getCities().contains(id);
    RouteBuyView::showPlace(
        row, {.icon = isCity ? "Icons/IcoCity-64" : ResourceUtil::getIconName(place->getType()),
              .name = place->getName(),
              .where = isCity ? Locale::translate("IDS_ROUTE_CITY_LEVEL", {place->level()}) : place->getShortName()});
}

// The text is set even when the mark is hidden, so callers may pass a value that has no meaning
// then.
void showPriceMark(FXElement& mark, bool shown, const std::string& text) {
    mark.setVisible(shown);
    mark.require("mIndicatorValue")->setText(text);
}

} // namespace

BuyRail::BuyRail(const std::string& start, const std::string& end, bool underConstruction)
    : mTrackList(core()->trackManager()->getConnection(start, end)), mUnderConstruction(underConstruction) {
    loadXML(sharedLayout("RouteBuy"));
}

void BuyRail::onLoadComplete() {
    Screen::onLoadComplete();
    // The ends are taken from the track list and not from the constructor's arguments, so the
    // price request and the places shown below name them in the same order.
    registerChild(make<ScreenLoader>())
        ->screenLoaderRequest("Rail", "getPrice", {mTrackList->getOrigin(), mTrackList->getDestination()},
                              {this, &BuyRail::onPrice});
    // Belongs with `handleButtonClick` in `onButtonClick`, which gets each click before this
    // screen acts on it.
    SitterRightsHelper::prepareForSitterMode(require("mBtBuyRoute"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::BUILD_RAILROADS);
    require("mBtBuyRoute")->setVisible(!mUnderConstruction);
    require("mBtCancel")->setVisible(mUnderConstruction);
    showPlace(*require("mOrigin"), mTrackList->getOrigin());
    showPlace(*require("mDestination"), mTrackList->getDestination());
    // Has to be read before the first `showObstacle`, which may overwrite the margin.
    mHintMarginWithIcon = require("mHint.mLabel")->numberProperty(PROPERTY_MARGIN_RIGHT);
}

void BuyRail::onPrice(const DataObject& answer) {
    // From here on `updateUI` may repeat the check. Earlier both costs are still 0, and the track
    // would look affordable to everyone.
    mHasPrice = true;
    mRoutePrice = answer.value["Price"].toInt();
    mDepotPrice = answer.value["DepotPrice"].toInt();
    showFreeTracks();
    RouteBuyView::showPrice(*this, mRoutePrice, mDepotPrice);
    buyAvailability(core()->profileManager()->getMoney());
}

void BuyRail::showFreeTracks() const {
    require("mTextHint")->setText(RouteBuyView::freeTracksHint(freeTracks()));
}

void BuyRail::updateUI(const GameModel& model) {
    // An update without a money entry falls back to the amount in the profile.
    if (model.type == GameModel::UPDATE_PROFILE_DATA && mHasPrice)
        buyAvailability(model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney()));
}

void BuyRail::buyAvailability(int money) {
    // The order picks the hint: with no free track and too little money, the player is told about
    // the tracks. A price equal to the money is affordable: 5000 against 5000 gives no error. A
    // track under construction skips both checks, because it is not bought again.
    mCurrentError = mUnderConstruction    ? Obstacle::NO_ERROR
                    : freeTracks() == 0   ? Obstacle::DEPOT_ERROR
                    : fullPrice() > money ? Obstacle::MONEY_ERROR
                                          : Obstacle::NO_ERROR;
    const bool isPossible = mCurrentError == Obstacle::NO_ERROR;
    require("mHint")->setVisible(!isPossible);
    require("mBtBuyRoute")->setEnable(isPossible);
    if (isPossible)
        showPriceMarks();
    else
        showObstacle();
    require("mBtInstant.mValue")->setText(Locale::number(MtxActionManager::getActionCosts(MtxActions::RAIL_FINISH)));
    // An obstacle blocks the instant way too, as it still buys the track first. After the game's
    // end it is off even without one.
    require("mBtInstant")->setEnable(isPossible && !core()->gameManager()->isGameOver());
}

void BuyRail::showObstacle() {
    const bool isLimit = mCurrentError == Obstacle::DEPOT_ERROR;
    const auto label = require("mHint.mLabel");
    label->setText(isLimit ? "IDS_ERROR_TRACKS" : "IDS_ERROR_CODE_28");
    // The wide right margin leaves room for the icon, which only the track limit shows. Without it
    // the label gets equal margins on both sides.
    label->setPropertyAndInvalidate(PROPERTY_MARGIN_RIGHT,
                                    isLimit ? mHintMarginWithIcon : label->numberProperty(PROPERTY_MARGIN_LEFT));
    require("mHint.mIcon")->setVisible(isLimit);
}

// Called only when nothing stands in the way; with an obstacle the marks keep their last state.
void BuyRail::showPriceMarks() const {
    const int discount = core()->personalityManager()->getPersonalityEffectByType(PersonalityTypes::CHEAPER_RAILS);
    showPriceMark(*require("mBtBuyRoute.mDiscount"), discount != PersonalityManager::NO_EFFECT,
                  Locale::number(discount) + "%");
    const int coupons = core()->profileManager()->getCouponRail();
    showPriceMark(*require("mBtBuyRoute.mCoupon"), coupons > 0, Locale::number(coupons));
}

void BuyRail::onButtonClick(FXButton& button) {
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtBuyRoute"))
        buy();
    else if (button.hasName("mBtInstant"))
        askForGold();
    else if (button.hasName("mBtCancel"))
        Popup::showPopup("IDS_MESSAGE_TEXT_CANCEL_TRACK", {.okCB = {this, &BuyRail::cancelBuild},
                                                           .screenFile = Popup::CONFIRMATION,
                                                           .okLabel = translate("IDS_YES"),
                                                           .cancelLabel = translate("IDS_NO")});
    Screen::onButtonClick(button);
}

void BuyRail::onImageClick(FXImage& image) {
    // Only the track limit can be helped from here, by way of the maintenance hall. The hint on
    // money leads nowhere.
    if (image.hasName("mHint") && mCurrentError == Obstacle::DEPOT_ERROR)
        core()->gameOverlay()->showStationScreen(core()->profileManager()->getUserID(), 0,
                                                 BuildingTypes::MAINTENANCE_HALL);
}

void BuyRail::buy() {
    // Checked again at the click against the profile's current money. The screen closes in both
    // cases, also after the popup.
    if (fullPrice() > core()->profileManager()->getMoney())
        Popup::showPopup("IDS_MESSAGE_TEXT_NO_MONEY");
    else
        mTrackList->buy();
    kill(Ref(this));
}

void BuyRail::askForGold() {
    // Both checks concern a new track only. Money comes first here, so if both fail the popup
    // speaks of money.
    if (!mUnderConstruction && fullPrice() > core()->profileManager()->getMoney())
        return Popup::showPopup("IDS_MESSAGE_TEXT_NO_MONEY");
    if (!mUnderConstruction && freeTracks() == 0)
        return Popup::showPopup("IDS_ERROR_TRACKS");
    if (isPortrait())
        MTXDialog::setPopupContainer(this);
    // A coupon replaces the gold but not the money. A new track of 4000 plus 1000 is offered with
    // a coupon for 0 gold and 5000 money; one under construction costs no money.
    const bool hasCoupon = core()->profileManager()->getCouponRail() > 0;
    const int gold = hasCoupon ? 0 : MtxActionManager::getActionCosts(MtxActions::RAIL_FINISH);
    MTXDialog::showMTXPopup(MtxActions::RAIL_FINISH, {this, &BuyRail::buildInstantly}, {},
                            {.mtx = gold, .money = mUnderConstruction ? 0.0 : fullPrice()}, hasCoupon);
}

void BuyRail::buildInstantly() {
    if (mUnderConstruction)
        mTrackList->finish();
    else
        mTrackList->buy({mTrackList, &TrackList::finish}, true);
    kill(Ref(this));
}

void BuyRail::cancelBuild() {
    mTrackList->cancel();
    kill(Ref(this));
}
