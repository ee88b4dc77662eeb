/*
 * Looks the notifier up on each call; without one the notice is dropped, not queued.
 */
#include "manager/train/TrainNotices.h"

#include "manager/core/Core.h"
#include "manager/interfaces/INotifier.h"

void showTrainNotice(int type) {
    if (const auto widget = core()->notifier())
        widget->addSMS(type);
}
