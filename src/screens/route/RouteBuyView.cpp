/*
 * Writes ready values into the named parts of the route purchase and keeps no state. The caller
 * works out places, prices and the number of free tracks beforehand.
 */
#include "screens/route/RouteBuyView.h"

#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"

namespace RouteBuyView {

void showPlace(FXElement& row, const RoutePlace& place) {
    row.require("mImgPlace")->setImage(place.icon);
    row.require("mTextPlace")->setText(place.name);
    row.require("mTextWhere")->setText(place.where);
}

// The lines show the two costs apart and the button their sum: 4000 and 1000 give a button for
// 5000.
void showPrice(FXElement& layout, int routePrice, int depotPrice) {
    layout.require("mTextRouteCosts")->setText(Locale::currency(routePrice));
    layout.require("mTextConnectCity")->setText(Locale::currency(depotPrice));
    layout.require("mBtBuyRoute")
        ->setText(Locale::translate("IDS_BUILD_FOR", {Locale::currency(routePrice + depotPrice)}));
}

// Expects 0 or more, since a negative number would get the general text.
std::string freeTracksHint(int free) {
    return free == 0   ? Locale::translate("IDS_HINT_NEW_TRACKS_0")
           : free == 1 ? Locale::translate("IDS_HINT_NEW_TRACKS_1")
                       : Locale::translate("IDS_HINT_NEW_TRACKS", {Locale::number(free)});
}

} // namespace RouteBuyView
