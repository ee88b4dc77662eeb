/*
 * Fetches the winner's name before showing anything: the constructor asks the server for the card,
 * the answer supplies the name and loads the layout, and the loaded layout is filled from the
 * stored members. A failed call or an empty name disposes the popup instead.
 */
#include "screens/overlay/jackpot/LotteryJackpotOther.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

// The request reads mUserID, as the parameter has already been moved from.
LotteryJackpotOther::LotteryJackpotOther(int amount, std::string userID, bool useBackButton)
    : Screen(useBackButton), mAmount(amount), mUserID(std::move(userID)),
      mStartAmount(core()->propertyManager()->getConstProperty("jackpot_start_value").toInt()) {
    // Without its layout the popup could not be closed, so a failed request ends it as well.
    serverCall("Profile", "getVCard", {Value::list({mUserID})}, {this, &LotteryJackpotOther::onCardAnswer},
               {this, [this] { dispose(); }});
}

// The answer is keyed by user id, so mUserID must still hold the id that was asked for. The name
// is stored before loadXML, since onLoadComplete reads it.
void LotteryJackpotOther::onCardAnswer(const DataObject& answer) {
    mUserName = answer.value[mUserID]["userName"].toString();
    if (mUserName.empty())
        return dispose();
    loadXML(sharedLayout("LotteryJackpotOther"));
}

void LotteryJackpotOther::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextNumber")->setText(Locale::number(mAmount));
    // This field takes the name literally, while the sentence below goes through setText and needs
    // the name's markup escaped.
    require("mTextName")->setLiteralText(mUserName);
    require("mTextInfo")
        ->setText(Locale::translate("IDS_TEXT_JACKPOT_WON",
                                    {escapeMarkup(mUserName), Locale::number(mAmount), Locale::number(mStartAmount)}));
}

void LotteryJackpotOther::dispose() {
    mUserID.clear();
    mUserName.clear();
    Screen::dispose();
}

void LotteryJackpotOther::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOk"))
        return dispose();
    Screen::onButtonClick(button);
}
