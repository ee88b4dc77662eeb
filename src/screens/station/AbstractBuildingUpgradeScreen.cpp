#include "screens/station/AbstractBuildingUpgradeScreen.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

bool AbstractBuildingUpgradeScreen::hasPlusAccount() {
    return core()->accountManager()->hasMtxAccount(PaymentAccountTypes::PLUS);
}

Ref<BuildingData> AbstractBuildingUpgradeScreen::building() const {
    return core()->effectManager()->getSingleBuildingData(mID);
}

void AbstractBuildingUpgradeScreen::showCurrentLevel(std::string_view effect) {
    require("mImgPanel.mLabel")->setText(BuildingManager::getNameByType(mID));
    require("mImgBuilding")->setImage("Station/IcoStationGrounds" + Utils::ndigits(mID, 2));
    require("mTextCurrentLevel")->setText(Locale::number(building()->getLevel()));
    require("mTextCurrentEffect")->setText(effect);

    const Ref<FXElement> plusNote = require("mTextPlusAccount");
    plusNote->setVisible(mID == BuildingTypes::BANK && hasPlusAccount());
    if (!plusNote->visible())
        plusNote->setHeight(0);
}
