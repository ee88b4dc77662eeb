/*
 * Feeds the subclass's updatePrice() with the player's money on load and whenever the selection,
 * the fleet or the profile changes.
 */
#include "screens/vehicles/multi/AbstractTrainsMultiMoney.h"

#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"

void AbstractTrainsMultiMoney::onLoadComplete() {
    AbstractTrainsMulti::onLoadComplete();
    updatePrice(core()->profileManager()->getMoney());
}

void AbstractTrainsMultiMoney::onSelectionChanged() {
    updatePrice(core()->profileManager()->getMoney());
    AbstractTrainsMulti::onSelectionChanged();
}

void AbstractTrainsMultiMoney::updateScreen() {
    if (isOpen())
        updatePrice(core()->profileManager()->getMoney());
}

void AbstractTrainsMultiMoney::updateUI(const GameModel& model) {
    // The update may carry a newer amount than the profile, so the money is read from the model.
    if (model.type == GameModel::UPDATE_PROFILE_DATA && isOpen())
        updatePrice(moneyOf(model));
}
