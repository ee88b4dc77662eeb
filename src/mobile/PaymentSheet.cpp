/*
 * Shows the product and passes the player's choice to the billing service as one yes or no. Buy
 * answers yes; Cancel, closing and going back all answer no.
 */
#include "mobile/PaymentSheet.h"

#include "platform/services/BillingService.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

PaymentSheet::PaymentSheet(Value product) : mProduct(std::move(product)) {
    loadXML(sharedLayout("PaymentSheet"));
}

void PaymentSheet::open(const Value& product) {
    FXUI::getInstance()->addChild(make<PaymentSheet>(product));
}

void PaymentSheet::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextProduct")->setLiteralText(mProduct["title"].toString());
    require("mTextPrice")->setLiteralText(mProduct["priceText"].toString());
}

void PaymentSheet::answer(bool buy) {
    // Only the first answer counts. The flag is set before the service is called and the sheet
    // disposed, so a close that follows Buy cannot send a no after the yes.
    if (std::exchange(mAnswered, true))
        return;
    BillingService::instance()->answerSheet(buy);
    dispose();
}

void PaymentSheet::onButtonClick(FXButton& button) {
    if (button.hasName("mBtBuy"))
        return answer(true);
    if (button.hasName("mBtCancel"))
        return answer(false);
    Screen::onButtonClick(button);
}

void PaymentSheet::onClose() {
    answer(false);
}

void PaymentSheet::onBack() {
    answer(false);
}
