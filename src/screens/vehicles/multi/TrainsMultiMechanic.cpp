/*
 * Hires mechanics for the selected trains through the shared purchase flow of
 * AbstractTrainsMultiGold. The constructor names the purchase and coupons() supplies the matching
 * coupon count. Once bought, the answer's records are written into the selected trains, and then
 * all trains are updated.
 */
#include "screens/vehicles/multi/TrainsMultiMechanic.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/overlay/SMSWidget.h"
#include "system/network/DataObject.h"

TrainsMultiMechanic::TrainsMultiMechanic(const Ref<Screen>& screenContainer, bool showMuseum)
    : AbstractTrainsMultiGold(screenContainer, VehicleListProperties::MULTI_MECHANIC, showMuseum,
                              {MtxActions::TRAIN_MECHANIC, "buyMechanics"}) {
    loadXML(sharedLayout("TrainMechanicMulti"));
}

TrainsMultiMechanic::~TrainsMultiMechanic() = default;

int TrainsMultiMechanic::coupons() const {
    return core()->profileManager()->getCouponMechanic();
}

void TrainsMultiMechanic::onBought(const DataObject& answer, int /*gold*/, int count) {
    if (count == 1)
        core()->smsWidget()->addSMS(SMSData::NOTIFICATION_MECHANIC);
    else
        core()->smsWidget()->addSMS(SMSData::NOTIFICATION_MECHANICS, {count});
    const ValueList records = answer.value.items();
    const std::vector<Ref<Train>>& selected = selectedTrains();
    // Records are matched to trains by position alone, so the selection must still be in the order
    // of the records. The double bound covers lists of different length: with 3 records and 2
    // selected trains, the loop ends after 2.
    for (std::size_t index = 0; index < records.size() && index < selected.size(); ++index)
        selected[index]->setData(records[index]);
    core()->trainManager()->updateAll({this, &TrainsMultiMechanic::onUpdateSuccess});
}
