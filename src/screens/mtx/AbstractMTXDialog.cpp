/*
 * Decides what happens when the player confirms a gold spend. If the gold covers mMTXCosts, the
 * stored success callback runs and the dialog closes; otherwise the dialog closes first and a
 * question offers the shop. The callbacks live until dispose clears them, so the order of running
 * and closing matters.
 */
#include "screens/mtx/AbstractMTXDialog.h"

#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"

namespace {

/// Owned by the HUD, as the dialog that asked is closed by then.
void offerShop(bool closesResearch) {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (core()->gameManager()->isPtrServer())
        return Popup::showPopup("IDS_PTR_OPEN_SHOP_TEXT");
    const auto goShopping = [closesResearch] {
        // Fetches the HUD when the player answers and captures just the flag, so nothing here
        // reaches back into the closed dialog.
        const Ref<AbstractGameOverlay> overlay = core()->gameOverlay();
        if (closesResearch)
            overlay->disposeTechtree();
        overlay->fakeButtonClick("mBtGold");
    };
    Popup::showPopup(
        "IDS_OPEN_SHOP_TEXT",
        {.okCB = {hud, goShopping}, .screenFile = Popup::CONFIRMATION, .okLabel = "IDS_YES", .cancelLabel = "IDS_NO"});
}

} // namespace

AbstractMTXDialog::AbstractMTXDialog(int mtxID, const Callback<int>& okCB, const Callback<>& noCB)
    : mMtxID(mtxID), mOkCB(okCB), mNoCB(noCB), mCaller(okCB.owner()) {}

void AbstractMTXDialog::handleMTX(const Callback<>& disposeCB) {
    if (mMTXCosts <= core()->profileManager()->getMTX()) {
        // Must come before disposeCB, since disposing empties the callbacks that this calls.
        runAction();
        disposeCB();
        return;
    }
    // The question takes the dialog's place instead of standing over it; either answer would close it anyway.
    const bool closesResearch = mMtxID == MtxActions::SCIENTIST_ACCOUNT;
    disposeCB();
    offerShop(closesResearch);
}

void AbstractMTXDialog::runAction() {
    // Copied first, because the success callback may dispose this dialog and so clear mNoCB before
    // it throws.
    const Callback<> onFailed = mNoCB;
    try {
        mOkCB(mMTXCosts);
    } catch (const std::exception& error) {
        logError("gold action {} failed: {}", mMtxID, error.what());
        onFailed();
    }
}

void AbstractMTXDialog::dispose() {
    mOkCB = {};
    mNoCB = {};
    mCaller = nullptr;
    Screen::dispose();
}
