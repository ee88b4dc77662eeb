/*
 * Masks the three password entries, checks them on the spot and, when they pass, hands the current
 * and the new password to Lumerd. A failed check leaves the entries alone and writes its warning.
 * A passed check puts up the preloader, and both answers go through clearEntries, which takes it
 * down and empties the entries before the outcome is shown.
 */
#include "screens/options/account/OptionsChangePassword.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lumerd/Lumerd.h"

namespace {

constexpr int MIN_PASSWORD_CHARS = 2;

} // namespace

OptionsChangePassword::OptionsChangePassword() : Screen(true) {
    loadXML(sharedLayout("OptionsChangePassword"));
}

std::string OptionsChangePassword::entriesWarning(std::string_view current, std::string_view fresh,
                                                  std::string_view repeated) {
    // The repeated password needs no length test of its own, since one that differs from the new
    // password fails below. Length goes first, so "abc", "x", "x" asks for a password, while
    // "abc", "xy", "xz" reports the mismatch.
    if (utf16Length(current) < MIN_PASSWORD_CHARS || utf16Length(fresh) < MIN_PASSWORD_CHARS)
        return "IDS_WARNING_PROVIDE_PASSWORD";
    if (fresh != repeated)
        return "IDS_WARNING_PASSWORD_DONT_MATCH";
    return {};
}

void OptionsChangePassword::onLoadComplete() {
    Screen::onLoadComplete();
    for (const char* input : ENTRIES)
        require<FXTextInput>(input)->setShowAsPassword(true);
}

std::string OptionsChangePassword::entered(const char* input) const {
    return require<FXDefaultTextInput>(input)->enteredText();
}

void OptionsChangePassword::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm")) {
        const std::string current = entered("mInputCurrent");
        const std::string fresh = entered("mInputNew");
        if (const std::string warning = entriesWarning(current, fresh, entered("mInputConfirm")); !warning.empty()) {
            require("mTextErrorPassword")->setText(warning);
        } else {
            if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
                hud->addPreloaderToActiveScreen();
            Lumerd::getInstance()->changePassword(current, fresh, {this, [this](const Value&) { onChanged(); }},
                                                  {this, &OptionsChangePassword::onFailed});
        }
    }
    Screen::onButtonClick(button);
}

void OptionsChangePassword::clearEntries() {
    // The overlay can be absent, so it is tested here just as it is before the preloader is added.
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
    for (const char* input : ENTRIES)
        require(input)->setText("");
}

void OptionsChangePassword::onChanged() {
    clearEntries();
    require("mTextErrorPassword")->setText("");
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_PASSWORD_CHANGED);
}

void OptionsChangePassword::onFailed(int code, const std::string& text) {
    clearEntries();
    // A fault message is set as literal text, unlike the IDS_ names that the page passes to
    // setText.
    require("mTextErrorPassword")->setLiteralText(Lumerd::faultMessage(code, text));
}
