/*
 * Shows the price of servicing a train and sends the repair when either service button is clicked.
 * The price comes from the constructor or, failing that, from a server request made once the
 * layout is loaded; both routes end in showCost. The answer to a repair refreshes the train,
 * closes the popup and posts a notification.
 */
#include "screens/train/care/AlertTrainService.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

AlertTrainService::AlertTrainService(std::string trainID, double repairCost, const Callback<>& cb)
    : mTrainID(std::move(trainID)), mRepairCost(repairCost), mCB(cb) {
    loadXML(sharedLayout("TrainService"));
}

void AlertTrainService::onLoadComplete() {
    Screen::onLoadComplete();
    // UNKNOWN_COST is -1, so it falls through to the request, as does a cost of 0. A cost of 250
    // is shown at once and nothing is asked.
    if (mRepairCost > 0)
        return showCost(mRepairCost);
    serverCall("Train", "getRepairCosts", {Value::list({mTrainID})},
               {this, [this](const DataObject& answer) { showCost(answer.value[mTrainID].toDouble()); }});
}

void AlertTrainService::showCost(double cost) {
    require("mText")->setText(translate("IDS_MESSAGE_LOCO_MAINTENANCE", {Locale::currency(cost)}));
}

void AlertTrainService::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    if (element.hasName("mCloseBackground"))
        dispose();
    else
        Screen::onDescendantMouseDown(element, pointer);
}

void AlertTrainService::onButtonClick(FXButton& button) {
    if (button.hasName("mBtTrainService") || button.hasName("mBtTrainServiceOffer"))
        serverCall("Train", "repair", {mTrainID}, {this, &AlertTrainService::onRepaired});
    Screen::onButtonClick(button);
}

void AlertTrainService::onRepaired() {
    // If the manager no longer has the train, mCB is not handed on, but the popup still closes and
    // the notification still appears.
    if (const Ref<Train> train = core()->trainManager()->getTrain(mTrainID))
        train->updateData(mCB);
    core()->zarventhalSoundSystem()->playFX("repair");
    dispose();
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_TRAINS_SERVICED);
}
