/*
 * Gives the building screens common access to the building named by mID and fills in its current
 * level.
 */
#include "screens/station/AbstractBuildingUpgradeScreen.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "screens/station/BuildingUpgradeView.h"

bool AbstractBuildingUpgradeScreen::hasPlusAccount() {
    return core()->accountManager()->hasMtxAccount(PaymentAccountTypes::PLUS);
}

// Asks the manager on each call instead of keeping the building, so callers work with what the
// manager holds at that moment.
Ref<BuildingData> AbstractBuildingUpgradeScreen::building() const {
    return core()->effectManager()->getSingleBuildingData(mID);
}

void AbstractBuildingUpgradeScreen::showCurrentLevel(std::string_view effect) {
    // The account is only asked about for the bank; for other buildings the comparison already
    // settles the note.
    BuildingUpgradeView::showCurrentLevel(*this, {.buildingType = mID,
                                                  .level = building()->getLevel(),
                                                  .currentEffect = std::string(effect),
                                                  .showsPlusNote = mID == BuildingTypes::BANK && hasPlusAccount()});
}
