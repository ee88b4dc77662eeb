/*
 * Keeps a copy of the fare, loads the layout, and writes the amounts into its text fields once
 * onLoadComplete runs, taking rows that do not apply out of view.
 */
#include "screens/city/AbstractPassengerRevenue.h"

#include "system/lang/Locale.h"

AbstractPassengerRevenue::AbstractPassengerRevenue(const PassengerFare& fare) : mFare(fare) {
    loadXML(sharedLayout("PassengerDetailsRevenue"));
}

void AbstractPassengerRevenue::onLoadComplete() {
    Screen::onLoadComplete();
    // Zero counts as a gain and gets the plus sign; a negative amount gets no sign here and relies
    // on Locale::currency for it.
    const auto withSign = [](int amount) {
        return (amount >= 0 ? translate("IDS_MATH_PLUS") : "") + Locale::currency(amount);
    };
    require("mTextRevenue")->setText(Locale::currency(mFare.total()));
    require("mTextBasePrice")->setText(Locale::currency(mFare.origPrice));
    require("mTextUtilization")->setText(withSign(mFare.utilisation));
    require("mTextLimit")->setText(Locale::currency(mFare.limitReached));
    require("mTextMall")->setText(withSign(mFare.building));
    require("mTextWorkers")->setText(withSign(mFare.personality));
    require("mTextCityCompetition")->setText(withSign(mFare.tendering));
    require("mTextLicence")->setText(withSign(mFare.licence));

    // The height goes to 0 too, since a merely hidden row would keep its height.
    const auto fold = [this](const char* row) {
        require(row)->setVisible(false);
        require(row)->setHeight(0);
    };
    if (mFare.limitReached == 0)
        fold("mGroupLimit");
    if (mFare.building < 0)
        fold("mGroupMall");
}
