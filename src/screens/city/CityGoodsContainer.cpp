/*
 * Builds one row for a good from a Facts record, which comes either from a storage entry by way of
 * DeliveryData or straight from the caller. Both constructors end in show(), which creates the row
 * and fills its fields once; there is no later refresh of the values. A click on "mBtCenter" runs
 * mOnCenter, which for a storage row is centerOnFactory and for plain facts the caller's callback.
 * mHighlightedObject ties the row to the map: update() ends the highlight when the map moves off
 * the factory, and dispose() ends it with the row.
 */
#include "screens/city/CityGoodsContainer.h"

#include "manager/city/BarColorUtils.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "region/Region2D.h"
#include "region/RegionUtils.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXFields.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Trends closer to zero than this are shown as 0: 0.04 and -0.04 both become 0, while 0.05 stays
// as it is.
constexpr double SMALLEST_SHOWN_TREND = 0.05;

/// The fields of a row, found in one walk of it: a city's screen makes some forty rows.
enum Field { NAME, PRICE, ICON, TENDENCY, BAR, RANK, FIELD_COUNT };
// The order must match the enum Field, whose values index both this array and the array of
// elements found in show().
constexpr std::array<std::string_view, FIELD_COUNT> FIELD_NAMES = {"mTextName", "mTextPrice", "mIcoGood",
                                                                   "mTendency", "mBarSupply", "mImgRank"};

} // namespace

CityGoodsContainer::CityGoodsContainer(const Ref<FXLibrary>& library, const Value& storage, Point position,
                                       bool required, const Ref<ChainingData>& chainingData, const std::string& cityID)
    : FXScreen(library), mCityPos(position), mDeliveryData(make<DeliveryData>(storage, chainingData, cityID)),
      mOnCenter(this, &CityGoodsContainer::centerOnFactory) {
    // Reads mDeliveryData, so it has to wait until the initializer list has built it.
    show(factsOf(storage, *mDeliveryData, required));
}

CityGoodsContainer::CityGoodsContainer(const Ref<FXLibrary>& library, const Facts& facts, Callback<> onCenter)
    : FXScreen(library), mOnCenter(std::move(onCenter)) {
    show(facts);
}

CityGoodsContainer::~CityGoodsContainer() = default;

CityGoodsContainer::Facts CityGoodsContainer::factsOf(const Value& storage, const DeliveryData& delivery,
                                                      bool required) {
    return {.resource = delivery.resourceID(),
            .amount = delivery.amount(),
            .limit = delivery.limit(),
            .growthLevel = BarColorUtils::growthLevel(delivery.limit()),
            .trend = storage["Trend"].toDouble(),
            .consumption = storage["ConsumptionAmount"].toDouble(),
            .price = delivery.price(),
            .positionOfPlayer = storage["PositionOfPlayer"].toInt(-1),
            .deliveredByPlayer = storage["DeliveredByPlayer"].toDouble() > 0,
            .required = required};
}

void CityGoodsContainer::show(const Facts& facts) {
    mResourceID = facts.resource;
    const Ref<FXElement> row = createElement("tContainerGood");
    // The row has to be a child before FXFields::find runs, because the search starts at this
    // container.
    addChild(row);
    setRelativeWidth(100);
    setHeight(row->height());
    const std::array<FXElement*, FIELD_COUNT> fields = FXFields::find(*this, FIELD_NAMES);
    // A field that the single walk did not find is looked up again by name through require().
    const auto field = [&](Field which) {
        return fields[which] ? Ref<FXElement>(fields[which]) : require(FIELD_NAMES[which]);
    };
    field(TENDENCY)->setText(
        Locale::percentage(std::abs(facts.trend) < SMALLEST_SHOWN_TREND ? 0 : facts.trend, 1, true));
    // An element that is not a progress bar turns into null here, and the typed lookup below then
    // takes over.
    Ref<FXProgressBar> bar = field(BAR).as<FXProgressBar>();
    if (!bar)
        bar = require<FXProgressBar>(FIELD_NAMES[BAR]);
    BarColorUtils::setResourceBarColor(*bar, facts.amount, facts.consumption, facts.growthLevel, facts.trend,
                                       facts.required ? std::string_view() : BarColorUtils::BLUE_BAR);
    // The limit counts as at least 1, so a limit of 0 does not divide by zero. An amount of 30
    // with a limit of 120 gives 25.
    bar->setProgress(100.0 * facts.amount / std::max(facts.limit, 1));
    bar->setText(translate("IDS_TONS_SHORT_VALUE", {Locale::number(facts.amount)}));
    showRankIn(*field(RANK), facts.positionOfPlayer, facts.deliveredByPlayer);
    field(NAME)->setText(Locale::resource(mResourceID));
    field(PRICE)->setText(Locale::currency(facts.price));
    ResourceUtil::setIcon(field(ICON), mResourceID);
}

// Lets a screen show the same badge for a storage entry that has no row of its own, such as the
// passengers in CityOverview.
void CityGoodsContainer::showRank(FXElement& host, const Value& storage) {
    showRankIn(*host.require(FIELD_NAMES[RANK]), storage["PositionOfPlayer"].toInt(-1),
               storage["DeliveredByPlayer"].toDouble() > 0);
}

void CityGoodsContainer::showRankIn(FXElement& badge, int position, bool delivered) {
    // Places count from 0, so place 0 reads "1". At -1 the text becomes "0", but the badge is
    // hidden then.
    badge.setVisible(delivered && position >= 0);
    badge.require("mTextRank")->setText(std::to_string(position + 1));
}

void CityGoodsContainer::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCenter"))
        mOnCenter();
}

// The list of factories already visited is consulted only if the first search finds none. The
// result can be null, which centerOnFactory treats as nothing to show.
Ref<Factory> CityGoodsContainer::nextFactory() {
    Ref<Factory> factory = RegionUtils::getNearestFactory(resourceID(), mCityPos, true);
    if (!factory)
        factory = RegionUtils::getNearestFactoryWithout(resourceID(), mCityPos, mAlreadyCentered);
    mAlreadyCentered.push_back(factory);
    if (factory && mAlreadyCentered.size() < core()->objectManager()->getFactoriesByResourceId(resourceID()).size())
        return factory;
    mAlreadyCentered.clear();
    return RegionUtils::getNearestFactoryWithout(resourceID(), mCityPos, {});
}

void CityGoodsContainer::centerOnFactory() {
    const Ref<Factory> factory = nextFactory();
    if (!factory)
        return;
    RegionUtils::centerOnFactoryOf(resourceID(), factory, mHighlightedObject);
}

void CityGoodsContainer::stopHighlight() {
    // The member is emptied before the factory is told, so a repeated call finds null and does
    // nothing.
    if (const Ref<Factory> factory = std::exchange(mHighlightedObject, nullptr))
        factory->stopHighlight(true);
}

void CityGoodsContainer::update(double delta) {
    // The highlight lasts while the map's position equals the factory's; any move of the map ends
    // it on the next update.
    if (mHighlightedObject && core()->region2D()->getPos() != mHighlightedObject->getPosition())
        stopHighlight();
    FXScreen::update(delta);
}

void CityGoodsContainer::dispose() {
    // The factory belongs to the map and outlives the row, so its highlight has to be ended here
    // while the reference is still held.
    stopHighlight();
    mOnCenter = {};
    mAlreadyCentered.clear();
    FXScreen::dispose();
}
