/*
 * Fills the jackpot limit popup: the constructor keeps the amount and loads the layout, and once
 * that has loaded the amount appears formatted, both alone and inside the description.
 */
#include "screens/overlay/jackpot/LotteryJackpotLimit.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

LotteryJackpotLimit::LotteryJackpotLimit(int amount, bool useBackButton) : Screen(useBackButton), mAmount(amount) {
    loadXML(sharedLayout("LotteryJackpotLimit"));
}

void LotteryJackpotLimit::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextNumber")->setText(Locale::number(mAmount));
    require("mTextInfo")->setText(Locale::translate("IDS_DESCRIPTION_JACKPOT_LIMIT", {Locale::number(mAmount)}));
}

// Returns right after disposing, so the base screen does not handle a click on a popup that has
// closed.
void LotteryJackpotLimit::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOk"))
        return dispose();
    Screen::onButtonClick(button);
}
