/*
 * Fills the offer's texts and icon from plain values, with the question as headline over a hint
 * when waggons are free, and a warning as headline with the question moved into the text when none
 * are.
 */
#include "screens/train/schedule/WaggonOfferView.h"

#include "manager/icons/ResourceUtil.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"

namespace WaggonOfferView {

void showQuestion(FXElement& layout, int good, bool hasFreeWaggons) {
    layout.require("mTextHeadline")->setText(hasFreeWaggons ? "IDS_QUESTION_WAGGONS" : "IDS_WARNING_WAGGONS");
    layout.require("mText")->setText(hasFreeWaggons ? "IDS_HINT_WAGGONS_01" : "IDS_QUESTION_WAGGONS");
    ResourceUtil::setIcon(layout.require("mImgGood.mIcon"), good);
}

void showOrder(FXElement& layout, int amount, double price, double balance) {
    layout.require("mValue")->setText(std::to_string(amount));
    layout.require("mTextPrice")->setText(Locale::currency(price));
    layout.require("mTextBalance")->setText(Locale::currency(balance));
}

} // namespace WaggonOfferView
