#include "screens/overlay/warnings/WarningConvertCode.h"

#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/SkinController.h"
#include "manager/train/TrainManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/warnings/RewardLook.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

constexpr std::uint32_t REFUSED_ADVANTAGE_COLOR = 0xDC050C;

} // namespace

WarningConvertCode::WarningConvertCode(ValueList advantages, std::string code)
    : mAdvantages(std::move(advantages)), mCode(std::move(code)) {
    loadXML(sharedLayout("WarningConvertCode"));
}

void WarningConvertCode::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbBonus");
    for (const Value& advantage : mAdvantages) {
        const RewardLook look = lookOfAdvantage(advantage);
        const Ref<FXElement> row = createElement("mContainerBonus");
        look.showPicture(*row->require<FXImage>("mIconReward"));
        row->require("mTextBonus")->setText(look.headline);
        if (look.isRefused)
            row->require("mTextBonus")->setColor(REFUSED_ADVANTAGE_COLOR);
        list->addRow(row);
    }
}

void WarningConvertCode::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm")) {
        button.setEnable(false);
        core()->profileManager()->paymentUseCoupon({mCode}, {this, &WarningConvertCode::onRedeemed});
    } else if (button.hasName("mBtCancel")) {
        dispose();
    }
    Screen::onButtonClick(button);
}

Value WarningConvertCode::findAdvantage(int bonusID) const {
    for (const Value& advantage : mAdvantages)
        if (advantage["bonusID"].toInt() == bonusID)
            return advantage;
    return {};
}

void WarningConvertCode::onRedeemed() {
    const bool isStarterCode = findAdvantage(CodeAdvantages::STARTER_PACKET).toBool();
    if (isStarterCode)
        core()->optionsManager()->setOption(OptionTypes::STARTER_PACKAGE_USED, "1", true);
    if (const Value skin = findAdvantage(CodeAdvantages::SKIN))
        core()->skinCtrl()->addUserSkin(core()->skinCtrl()->getSkinData(skin["quality"].toInt()));
    Popup::showPopup(isStarterCode ? "IDS_CONVERT_CODE_SUCCESSFUL" : "IDS_CONVERT_CODE_SUCCESSFUL_NO_STARTER_PACKAGE");
    core()->profileManager()->update();
    core()->trainManager()->updateAll();
    dispose();
}
