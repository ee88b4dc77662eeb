/*
 * Congratulates the winner: the loaded layout shows the amount twice, as a bare number and within
 * a sentence, and then the app rater checks its conditions.
 */
#include "screens/overlay/jackpot/LotteryJackpotWin.h"

#include "mobile/ApplicationRaterCtrl.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

LotteryJackpotWin::LotteryJackpotWin(int amount, bool useBackButton) : Screen(useBackButton), mAmount(amount) {
    loadXML(sharedLayout("LotteryJackpot"));
}

void LotteryJackpotWin::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextNumber")->setText(Locale::number(mAmount));
    require("mTextInfo")->setText(Locale::translate("IDS_TEXT_JACKPOT_WON_MYSELF", {Locale::number(mAmount)}));
    // A happy moment is the time to ask for a rating.
    ApplicationRaterCtrl::getInstance()->checkMetConditions();
}

// Only the OK button is handled here; other clicks go to the base screen.
void LotteryJackpotWin::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOk"))
        return dispose();
    Screen::onButtonClick(button);
}
