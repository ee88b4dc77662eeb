/*
 * Asks the server for a registration bonus and, if the answer is a list, for the mobile bonus. A
 * record from either call goes to showSoon, which opens the offer on the game overlay after a
 * short delay. An answer of another kind ends the chain without showing anything.
 */
#include "screens/welcome/ExtraActionCtrl.h"

#include "manager/core/Core.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/warnings/WarningConvertBonus.h"
#include "system/network/DataObject.h"

namespace {

// Passed to delayCall, so an offer appears one second after its answer.
constexpr int BONUS_DELAY_MS = 1000;

} // namespace

// A bonus comes as a record; an empty list says that there is none.

void ExtraActionCtrl::init() {
    serverCall("GUI", "getRegistrationBonus", {}, {this, &ExtraActionCtrl::onRegistrationBonus});
}

void ExtraActionCtrl::onRegistrationBonus(const DataObject& answer) {
    if (answer.value.isRecord())
        showSoon(answer.value, false);
    else if (answer.value.isList())
        checkMobileAppInstallBonus();
}

void ExtraActionCtrl::checkMobileAppInstallBonus() {
    const auto onAnswer = [this](const DataObject& answer) {
        if (answer.value.isRecord())
            showSoon(answer.value, true);
    };
    serverCall("GUI", "getExtraActionBonus", {"mobile"}, {this, onAnswer});
}

void ExtraActionCtrl::showSoon(const Value& bonus, bool isExtra) {
    // The bonus is captured by value because the lambda runs after the answer's handler has
    // returned. isExtra separates the mobile bonus from the registration bonus.
    const auto show = [bonus, isExtra] {
        const Ref<WarningConvertBonus> offer = make<WarningConvertBonus>(bonus);
        if (isExtra)
            offer->setExtra();
        core()->gameOverlay()->addChild(offer);
    };
    delayCall(BONUS_DELAY_MS, {this, show});
}
