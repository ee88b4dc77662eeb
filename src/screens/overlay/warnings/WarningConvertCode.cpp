/*
 * Lists what a bonus code holds and redeems it once the player confirms. The constructor stores
 * the advantages and loads the layout, and onLoadComplete turns them into list rows. Confirming
 * sends mCode to the profile manager, and onRedeemed then looks through the same advantages to
 * decide which local state to bring up to date before the popup closes itself.
 */
#include "screens/overlay/warnings/WarningConvertCode.h"

#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/SkinController.h"
#include "manager/train/TrainManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/warnings/ConvertCodeContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

WarningConvertCode::WarningConvertCode(ValueList advantages, std::string code)
    : mAdvantages(std::move(advantages)), mCode(std::move(code)) {
    loadXML(sharedLayout("WarningConvertCode"));
}

void WarningConvertCode::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbBonus");
    for (const Value& advantage : mAdvantages)
        list->addRow(make<ConvertCodeContainer>(*this, advantage));
}

void WarningConvertCode::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm")) {
        // Disabled before the request goes out, so a second tap cannot redeem the same code again
        // while the answer is pending.
        button.setEnable(false);
        core()->profileManager()->paymentUseCoupon({mCode}, {this, &WarningConvertCode::onRedeemed});
    } else if (button.hasName("mBtCancel")) {
        dispose();
    }
    Screen::onButtonClick(button);
}

Value WarningConvertCode::findAdvantage(unsigned bonusID) const {
    for (const Value& advantage : mAdvantages)
        if (advantage["bonusID"].toInt() == static_cast<int>(bonusID))
            return advantage;
    return {};
}

// Whether the code held a starter packet decides two things here: the option that marks it as
// used, and which success text is shown. The profile and the trains are refreshed last, once the
// local option and skin are set.
void WarningConvertCode::onRedeemed() {
    const bool isStarterCode = findAdvantage(ConvertCodeContainer::STARTER_PACKET).toBool();
    if (isStarterCode)
        core()->optionsManager()->setOption(OptionTypes::STARTER_PACKAGE_USED, "1", true);
    if (const Value skin = findAdvantage(ConvertCodeContainer::SKIN))
        core()->skinCtrl()->addUserSkin(core()->skinCtrl()->getSkinData(skin["quality"].toInt()));
    Popup::showPopup(isStarterCode ? "IDS_CONVERT_CODE_SUCCESSFUL" : "IDS_CONVERT_CODE_SUCCESSFUL_NO_STARTER_PACKAGE");
    core()->profileManager()->update();
    core()->trainManager()->updateAll();
    dispose();
}
