#include "screens/mtx/AbstractMTXDialog.h"

#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"

AbstractMTXDialog::AbstractMTXDialog(int mtxID, const Callback<int>& okCB, const Callback<>& noCB)
    : mMtxID(mtxID), mOkCB(okCB), mNoCB(noCB), mCaller(okCB.owner()) {}

void AbstractMTXDialog::handleMTX(const Callback<>& disposeCB) {
    if (mMTXCosts <= core()->profileManager()->getMTX()) {
        runAction();
        disposeCB();
    } else if (core()->gameManager()->isPtrServer()) {
        Popup::showPopup("IDS_PTR_OPEN_SHOP_TEXT", {.okCB = disposeCB});
    } else {
        const auto goShopping = [this, disposeCB] {
            disposeCB();
            openShop();
        };
        Popup::showPopup("IDS_OPEN_SHOP_TEXT", {.okCB = {this, goShopping},
                                                .noCB = disposeCB,
                                                .screenFile = Popup::CONFIRMATION,
                                                .okLabel = "IDS_YES",
                                                .cancelLabel = "IDS_NO"});
    }
}

void AbstractMTXDialog::runAction() {
    const Callback<> onFailed = mNoCB;
    try {
        mOkCB(mMTXCosts);
    } catch (const std::exception& error) {
        logError("gold action {} failed: {}", mMtxID, error.what());
        onFailed();
    }
}

void AbstractMTXDialog::openShop() {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (mMtxID == MtxActions::SCIENTIST_ACCOUNT)
        hud->disposeTechtree();
    hud->fakeButtonClick("mBtGold");
}

void AbstractMTXDialog::dispose() {
    mOkCB = {};
    mNoCB = {};
    mCaller = nullptr;
    Screen::dispose();
}
