/*
 * Gives the offers two shared steps: passing the current state of the premium accounts to the HUD,
 * and asking whether to open the shop when gold is short. Both reach the interface through the
 * game overlay, which may be absent.
 */
#include "screens/mtx/ShopOffers.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTX.h"
#include "screens/overlay/AbstractGameOverlay.h"

namespace ShopOffers {

void announceAccounts() {
    const Ref<AccountManager> accounts = core()->accountManager();
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // Without a HUD there is no display to refresh. The remaining time sent below is that of the
    // Plus account alone.
    if (!hud)
        return;
    hud->updateUI({CoreEvents::EVENT_UPDATE_ACCOUNTS,
                   Value::record({{"hasPlusAccount", accounts->hasMtxAccount(PaymentAccountTypes::PLUS)},
                                  {"hasScientistAccount", accounts->hasMtxAccount(PaymentAccountTypes::SCIENTIST)},
                                  {"remainingMtxAccountTime",
                                   accounts->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS)}})});
}

void offerShop() {
    if (core()->gameManager()->isPtrServer())
        return Popup::showPopup("IDS_PTR_OPEN_SHOP_TEXT");
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    const auto openShop = [] {
        // The overlay is looked up again on confirmation, since it may have gone while the
        // question was open.
        if (const Ref<AbstractGameOverlay> overlay = core()->gameOverlay())
            overlay->addScreen(make<MTX>());
    };
    Popup::showPopup(
        "IDS_OPEN_SHOP_TEXT",
        {.okCB = {hud, openShop}, .screenFile = Popup::CONFIRMATION, .okLabel = "IDS_YES", .cancelLabel = "IDS_NO"});
}

} // namespace ShopOffers
