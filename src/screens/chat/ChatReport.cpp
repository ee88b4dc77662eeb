/*
 * Lets a player send a chat line to the support along with a description of their own. The line
 * passed to the constructor is kept until dispose, because both the excerpt on screen and the text
 * that is sent are built from it. The static functions build these texts from their arguments
 * alone, without the screen. A successful send opens a confirmation, and its OK button closes the
 * screen.
 */
#include "screens/chat/ChatReport.h"

#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

ChatReport::ChatReport(Ref<Message> line) : mLine(std::move(line)) {
    loadXML(sharedLayout("ChatReport"));
}

std::string ChatReport::excerpt(const Message& line) {
    return fmt::format("[{}] {}: {}", Locale::time(Locale::getDate(line.mTimeStmp)), line.mSender, line.mText);
}

std::string ChatReport::reportText(const Message& line, const std::string& reporterName, const std::string& reporterID,
                                   const std::string& comment) {
    // What the offender wrote appears twice: after the name and id, and again in the log entry,
    // where the excerpt adds the time.
    return fmt::format("Channel: {}\nReporter: {} ( {} )\nOffender: {} ( {} ) : {}\nComment: {}\nLog: {}",
                       line.mReceiver, reporterName, reporterID, line.mSender, line.mSenderId, line.mText, comment,
                       excerpt(line));
}

void ChatReport::onLoadComplete() {
    Screen::onLoadComplete();
    mDescription = require<FXDefaultTextInput>("mDescription");
    require("mTextSender")->setLiteralText(core()->profileManager()->getUserName());
    // What a player wrote is shown as it is, never as markup.
    require("mExcerpt")->setLiteralText(excerpt(*mLine));
}

void ChatReport::onButtonClick(FXButton& button) {
    if (button.hasName("mBtReport"))
        report();
    Screen::onButtonClick(button);
}

void ChatReport::report() {
    const auto profile = core()->profileManager();
    // The comment is read from the input at the moment of the click, so later typing does not
    // change the text being sent.
    const std::string text =
        reportText(*mLine, profile->getUserName(), profile->getUserID(), mDescription->enteredText());
    const auto onFailed = [this] {
        if (const Ref<FXElement> button = searchElementByName("mBtReport"))
            button->setEnable(false);
    };
    serverCall("Vossa", "send", {-1, "", "", "", "Chat Report", text, STATE_GAME_SUPPORT, Value::list()},
               {this,
                [this] {
                    Popup::showPopup("IDS_REPORT_INFRINGEMENT_CONFIRMATION",
                                     {.okCB = {this, [this] { dispose(); }}, .okLabel = "IDS_OK"});
                }},
               {this, onFailed});
}

// The report and the excerpt both dereference the line, so neither may run after this.
void ChatReport::dispose() {
    mDescription = nullptr;
    mLine = nullptr;
    Screen::dispose();
}
