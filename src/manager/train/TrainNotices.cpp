#include "manager/train/TrainNotices.h"

#include "manager/core/Core.h"
#include "screens/overlay/SMSWidget.h"

void showTrainNotice(int type) {
    if (const Ref<SMSWidget> widget = core()->smsWidget())
        widget->addSMS(type);
}
