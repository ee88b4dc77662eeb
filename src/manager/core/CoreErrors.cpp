/*
 * Turns a failed server answer into a verdict, and the verdict into a dialog. One dialog at a time
 * is watched, and errors that arrive while it is open are dropped. A fatal error sets a flag,
 * blocks server calls and keeps its dialog coming back until the player restarts, quits or ends
 * the sitting. Loss of the connection is reported separately, by a warning that is not watched.
 */
#include "manager/core/CoreErrors.h"

#include "base/Log.h"
#include "base/Text.h"
#include "enums/browsergame/ErrorCodes.h"
#include "enums/vestrel/ServerExceptions.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "manager/core/NetConnectionCheck.h"
#include "manager/game/GameManager.h"
#include "manager/game/SitterData.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/profile/ProfileManager.h"
#include "system/network/ServerInterface.h"
#include "utils/Utils.h"

namespace {

using Kind = ErrorVerdict::Kind;

struct KnownException {
    std::string_view type;
    int number;
    ErrorVerdict verdict;
};

// Type and number must both match. An entry without a text id shows the message of its code
// instead: RESOURCE with number 2 shows that of 10054.
const KnownException KNOWN_EXCEPTIONS[] = {
    {ServerExceptions::GAME, 43, {Kind::FATAL, "IDS_MESSAGE_TEXT_DOUBLE_LOGIN"}},
    {ServerExceptions::GAME, 21, {Kind::FATAL, "IDS_MESSAGE_TEXT_DOUBLE_LOGIN"}},
    {ServerExceptions::GAME, 32, {Kind::INFO, "IDS_TEXT_PROFANITY"}},
    {ServerExceptions::GAME, 11, {Kind::INFO, "IDS_ORDER_TRAIN_NONE"}},
    {ServerExceptions::RESOURCE, 0, {Kind::INFO, "", 28}},
    {ServerExceptions::RESOURCE, 2, {Kind::INFO, "", 10054}},
    {ServerExceptions::CORPORATION, 4, {Kind::INFO, "", 10046}},
    {ServerExceptions::CORPORATION, 7, {Kind::COUNTDOWN, "IDS_ERROR_BLOCKED24"}},
    {ServerExceptions::INTERNAL, 21, {Kind::EXIT}},
    {ServerExceptions::SITTER, 3, {Kind::OWNER_IS_BACK, "IDS_MESSAGE_TEXT_SITTER_BACK"}},
    {ServerExceptions::SUPPORT, 0, {Kind::FATAL, "IDS_MESSAGE_TEXT_SUPPORT_NOT_POSSIBLE"}},
};

/// Any other number of these types is fatal; that of any other type is an error code.
constexpr std::string_view FATAL_TYPES[] = {ServerExceptions::RESOURCE, ServerExceptions::CORPORATION,
                                            ServerExceptions::INTERNAL, ServerExceptions::SITTER,
                                            ServerExceptions::SUPPORT,  ServerExceptions::UNKNOWN_FUNCTION};
// Looked at only after the fatal types, so 6 from one of those is still fatal.
constexpr int SILENT_CODES[] = {6, 103};
/// The message can be a whole error page, which would push the buttons off the screen.
constexpr int MAX_FIELD_LENGTH = 300;

} // namespace

// Fields that are absent are left out, so the text may be empty.
std::string fatalErrorText(const Value& error) {
    std::string text;
    for (const auto& [name, label] : {std::pair("message", "message: "), {"number", "number:  "}, {"type", "type: "}}) {
        if (!error[name].isAbsent())
            text += label + utf16Substring(error[name].toString(), 0, MAX_FIELD_LENGTH) + "\n";
    }
    return text;
}

ErrorVerdict classifyServerError(const Value& error, bool isSitting) {
    // The transfer library's words for a server out of reach mean nothing to a player, and are in English; they go to
    // the log where the call failed.
    if (error["ID"].toInt() == ErrorCodes::NO_CONNECTION && error["type"].isAbsent())
        return {Kind::FATAL, "IDS_ERROR_WEAK_CONNECTION"};
    const std::string type = error["type"].toString();
    const int number = error["number"].toInt();
    for (const KnownException& known : KNOWN_EXCEPTIONS) {
        if (known.type != type || known.number != number)
            continue;
        // For an invitation, the same exception gets a plain message without a countdown.
        if (known.verdict.kind == Kind::COUNTDOWN && error["functionName"] == "invite")
            return {Kind::INFO, "IDS_MESSAGE_TEXT_INVITATION_NOT_POSSIBLE"};
        // With no sitting there is no owner to return to, so the entry is passed over and SITTER
        // ends up as fatal below.
        if (known.verdict.kind != Kind::OWNER_IS_BACK || isSitting)
            return known.verdict;
    }
    // Reached when no entry applied. GAME with number 0 is fatal, with 6 silent, and with 5 a
    // message for code 5.
    if (number == 0 || std::ranges::count(FATAL_TYPES, type) > 0)
        return {Kind::FATAL};
    return {std::ranges::count(SILENT_CODES, number) > 0 ? Kind::SILENT : Kind::INFO, "", number};
}

void CoreErrors::init() {
    for (const char* type : {ServerInterface::SERVER_ERROR_EVENT, ServerInterface::CRITICAL_ERROR_EVENT})
        registerEventListener(ServerInterface::getInstance(), type, {this, &CoreErrors::onCriticalError});
    const auto connection = core()->netConnectionCheck();
    registerEventListener(connection, NetConnectionCheck::NO_INTERNET_CONNECTION,
                          {this, &CoreErrors::onNetConnectionChange});
    // Started after the listener is in place, so that its first report is not missed.
    connection->startNetworkTimer();
}

void CoreErrors::onCriticalError(const Event& event) {
    // Keeps a burst of failing calls from stacking dialogs, and a fatal error from being covered
    // by a lesser one.
    if (mCriticalErrorPopup || mIsFatal)
        return;
    const ErrorVerdict verdict = classifyServerError(event.getParam(), core()->isSitterMode());
    const bool hasText = !verdict.textId.empty();
    switch (verdict.kind) {
    case Kind::SILENT:
        break;
    case Kind::INFO:
        watch(dialogs().showPopupInfo(hasText ? verdict.textId : Core::getErrorMessage(verdict.code)));
        break;
    case Kind::COUNTDOWN: {
        const int seconds = core()->profileManager()->getSecondsUntilCorporationApplication();
        // A wait of 0 or less is shown as 1 second.
        watch(dialogs().showPopupInfo(verdict.textId, {.countdown = std::max(1, seconds)}));
        break;
    }
    case Kind::OWNER_IS_BACK:
        // The sitting is there to be read, as this verdict is given only in sitter mode.
        showFatal(translate(verdict.textId, {core()->sitterData()->userName()}), IDialogs::CONFIRMATION,
                  "IDS_BUTTON_FINISH_SITTING", {this, &CoreErrors::finishSitting});
        break;
    case Kind::EXIT:
        // Should this return, the player still gets the general fatal dialog, as the verdict has
        // no text.
        MainZarventhal::getInstance()->exit();
        [[fallthrough]];
    case Kind::FATAL:
        if (hasText) {
            showFatal(translate(verdict.textId), fatalLayout(verdict.textId));
        } else {
            // The server's own words are for whoever reads the log, not for the player.
            logWarning("the game cannot go on after this answer:\n{}", fatalErrorText(event.getParam()));
            showFatal(translate("IDS_ERROR_FATAL"));
        }
        break;
    }
}

const char* CoreErrors::fatalLayout(std::string_view textId) {
    return textId == "IDS_ERROR_WEAK_CONNECTION" ? "ConnectionLost.xml" : "FatalError.xml";
}

// The confirming button quits here, while the other one logs out and restarts.
void CoreErrors::showFatal(const std::string& text, const char* screenFile) {
    showFatal(text, screenFile, nullptr, {this, [] { MainZarventhal::getInstance()->exit(); }});
}

void CoreErrors::showFatal(const std::string& text, const char* screenFile, const char* confirmLabel,
                           const Callback<>& onConfirm) {
    // The first fatal error wins; a later one changes neither text nor buttons.
    if (mIsFatal)
        return;
    mIsFatal = true;
    setServerCallDeactivated(true);

    // The layouts of a fatal error label their own buttons; the owner's return reuses the question's.
    const PopupOptions options{.okCB = onConfirm,
                               .noCB = {this, [] { core()->restartGame(true); }},
                               .screenFile = screenFile,
                               .okLabel = confirmLabel ? translate(confirmLabel) : "",
                               .cancelLabel = confirmLabel ? translate("IDS_LOGIN") : "",
                               .isIOS = Utils::isIOS()};
    // Kept as a member because closing the dialog runs it again. It holds its own copies of text
    // and options, and tests the flag anew because the sitting may have been finished before a
    // delayed call arrives.
    mShowFatalPopup = {this, [this, text, options] {
                           if (!mIsFatal)
                               return;
                           // An open dialog would keep its own buttons, and leave no way out.
                           releaseEventListeners(mCriticalErrorPopup);
                           // The watched popup's listener is gone by now, so closing it here does
                           // not schedule a second fatal dialog.
                           kill(dialogs().current());
                           watch(dialogs().showPopupInfo(text, options));
                       }};
    mShowFatalPopup();
}

void CoreErrors::finishSitting() {
    // Cleared first, or the closing dialog would bring itself back.
    mIsFatal = false;
    core()->gameManager()->stopSitterMode();
}

void CoreErrors::watch(const Ref<FXScreen>& popup) {
    // With no popup nothing may be remembered: no closing would ever be reported, and all later
    // errors would be dropped.
    if (!popup)
        return;
    mCriticalErrorPopup = popup;
    registerEventListener(popup, FXScreen::SCREEN_DISPOSED, {this, &CoreErrors::onPopupClosed});
}

void CoreErrors::onPopupClosed() {
    // Emptied at once, so that the next error can be shown. A fatal dialog returns through a
    // delayed call, not from within the closing of the old one.
    releaseEventListeners(std::exchange(mCriticalErrorPopup, nullptr));
    // Closed by the back key, a fatal error would leave a game that can do nothing.
    if (mIsFatal)
        delayCall(1, mShowFatalPopup);
}

void CoreErrors::onNetConnectionChange() {
    // The warning would otherwise replace or cover the fatal dialog. Its button starts the network
    // check again.
    if (mIsFatal)
        return;
    dialogs().showPopup("IDS_ERROR_WEAK_CONNECTION",
                        {.okCB = {core()->netConnectionCheck(), &NetConnectionCheck::startNetworkTimer},
                         .screenFile = "WarningNoInternetConnection.xml"});
}

void CoreErrors::dispose() {
    // The popup is only forgotten here, not closed.
    mCriticalErrorPopup = nullptr;
    mShowFatalPopup = nullptr;
    RootObject::dispose();
}
