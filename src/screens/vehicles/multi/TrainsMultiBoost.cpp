/*
 * Buys boosts for the selected trains through the shared purchase flow of AbstractTrainsMultiGold.
 * The constructor hands the base the pair that names the purchase; the overrides then supply the
 * coupon count and the boost speed, and handle the finished purchase.
 */
#include "screens/vehicles/multi/TrainsMultiBoost.h"

#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainManager.h"
#include "screens/mtx/AbstractMTXDialog.h"
#include "screens/overlay/SMSWidget.h"

TrainsMultiBoost::TrainsMultiBoost(const Ref<Screen>& screenContainer, bool showMuseum)
    : AbstractTrainsMultiGold(screenContainer, VehicleListProperties::MULTI_BOOST, showMuseum,
                              {MtxActions::TRAIN_BOOST, "buyBoosts"}) {
    loadXML(sharedLayout("TrainBoostMulti"));
}

TrainsMultiBoost::~TrainsMultiBoost() = default;

int TrainsMultiBoost::coupons() const {
    return core()->profileManager()->getCouponBoost();
}

void TrainsMultiBoost::describe(MTXData& data) const {
    data.boost = core()->propertyManager()->getConstProperty("speed_boost_kmh").toNumber();
}

// The answer is not read here: the new state of the trains comes from updateAll, which is started
// last and reports to onUpdateSuccess.
void TrainsMultiBoost::onBought(const DataObject& /*answer*/, int gold, int count) {
    core()->trackEvent(TrackingEvents::GOLD_TRAIN_BOOST, Value::record({{"gold", gold}}));
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_BOOSTS, {count});
    core()->trainManager()->updateAll({this, &TrainsMultiBoost::onUpdateSuccess});
}
