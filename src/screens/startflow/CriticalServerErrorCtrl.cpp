/*
 * Listens for server errors and turns each into a popup whose OK button leads the player on. The
 * error's type and number are looked up in a table that holds both the text and the follow-up,
 * with starting over as the fallback. At most one of these popups is open at a time, and errors
 * that arrive meanwhile are dropped.
 */
#include "screens/startflow/CriticalServerErrorCtrl.h"

#include "enums/vestrel/ServerExceptions.h"
#include "manager/core/Core.h"
#include "manager/interfaces/IStartFlowCtrl.h"
#include "screens/base/Popup.h"
#include "screens/startflow/StartFlowNameSelection.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/network/ServerInterface.h"

namespace {

constexpr int UNREPORTED_NUMBER = 103;

void startOver() {
    const Ref<FXUI> root = FXUI::getInstance();
    root->removeChildren();
    // A screen taken off, such as the name's, would otherwise be closed later and open its way back over the next one.
    root->clearCloseableElements();
    core()->startFlowCtrl()->changeLang();
}

// A template argument instead of a parameter gives each variant the plain `void()` signature that
// the table's `followUp` needs.
template <bool brokenAvatar> void chooseNameAgain() {
    StartFlowNameSelection::open(brokenAvatar);
}

struct StartFlowError {
    std::string_view type;
    int number;
    const char* textId;
    void (*followUp)();
};

// The number alone does not decide: 32 starts over for `ACCOUNT`, but asks for another name for
// `GAME`, there with the broken avatar flag set.
constexpr StartFlowError START_FLOW_ERRORS[] = {
    {ServerExceptions::ACCOUNT, 0, "IDS_ERROR_CODE_10031", chooseNameAgain<false>},
    {ServerExceptions::ACCOUNT, 32, "IDS_NAME_NOT_ALLOWED", startOver},
    {ServerExceptions::GAME, 32, "IDS_NAME_NOT_ALLOWED", chooseNameAgain<true>},
    {ServerExceptions::SUPPORT, 0, "IDS_MESSAGE_TEXT_SUPPORT_NOT_POSSIBLE", startOver},
};

// Both type and number must match, so `ACCOUNT` with 5 gets the general text and `startOver`.
StartFlowError findStartFlowError(std::string_view type, int number) {
    for (const StartFlowError& known : START_FLOW_ERRORS) {
        if (known.type == type && known.number == number)
            return known;
    }
    return {{}, number, "IDS_ERROR_CODE_NONE", startOver};
}

} // namespace

// A disposed instance may still be registered; it is dropped first, so callers get one that can be
// activated again.
Ref<CriticalServerErrorCtrl> CriticalServerErrorCtrl::getInstance() {
    if (const auto last = Singleton<CriticalServerErrorCtrl>::existing(); last && last->isDisposed())
        Singleton<CriticalServerErrorCtrl>::reset();
    return Singleton<CriticalServerErrorCtrl>::instance();
}

std::string CriticalServerErrorCtrl::getErrorMessage(int errorCode) {
    return Core::getErrorMessage(errorCode);
}

// Both events share one handler, and nothing is reported before this call.
void CriticalServerErrorCtrl::activate() {
    for (const char* type : {ServerInterface::SERVER_ERROR_EVENT, ServerInterface::CRITICAL_ERROR_EVENT})
        registerEventListener(ServerInterface::getInstance(), type, {this, &CriticalServerErrorCtrl::onCriticalError});
}

void CriticalServerErrorCtrl::onCriticalError(const Event& event) {
    const std::string type = event.getParam()["type"].toString();
    const int number = event.getParam()["number"].toInt();
    // A popup that is already closing does not count, so a new error can open the next one.
    const bool isShowing = mCriticalErrorPopup && !mCriticalErrorPopup->isClosing();
    if (isShowing || type == ServerExceptions::HTTP_CLIENT || number == UNREPORTED_NUMBER)
        return;
    const StartFlowError error = findStartFlowError(type, number);
    // An open dialog would keep its own buttons, and the follow-up would never run.
    kill(Popup::current());
    mCriticalErrorPopup = Popup::showPopupInfo(error.textId, {.okCB = {this, error.followUp}});
}

void CriticalServerErrorCtrl::dispose() {
    mCriticalErrorPopup = kill(mCriticalErrorPopup);
    BasicSingleton::dispose();
}
