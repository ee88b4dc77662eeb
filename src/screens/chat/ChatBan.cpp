/*
 * Gathers a duration and a comment for the writer of one line and sends them to the server. The
 * duration button steps through DURATIONS, and the ban button stays off until the comment is long
 * enough. The local chat manager learns of the ban, and the screen closes, only in the callback of
 * the server call.
 */
#include "screens/chat/ChatBan.h"

#include "base/Text.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"

ChatBan::ChatBan(Ref<Message> line) : mLine(std::move(line)) {
    loadXML(sharedLayout("ChatBan"));
}

void ChatBan::onLoadComplete() {
    Screen::onLoadComplete();
    mComment = require<FXDefaultTextInput>("mInpComment");
    require("mBtBan")->setEnable(false);
    require("mTextPlayerName")->setLiteralText(mLine->mSender);
    mDuration = 0;
    showDuration();
}

void ChatBan::showDuration() {
    require("mText")->setText(DURATIONS.at(mDuration).label);
}

void ChatBan::onTextInputChange(FXTextInput& input) {
    if (&input == mComment.get())
        require("mBtBan")->setEnable(utf16Length(mComment->enteredText()) >= MIN_COMMENT_LENGTH);
}

void ChatBan::onButtonClick(FXButton& button) {
    if (button.hasName("mBtDuration")) {
        // Wraps around: with six durations, index 5 becomes (5 + 1) % 6 = 0, from the last back to
        // one minute.
        mDuration = (mDuration + 1) % DURATIONS.size();
        showDuration();
    } else if (button.hasName("mBtBan")) {
        ban();
    }
    Screen::onButtonClick(button);
}

void ChatBan::ban() {
    const std::string userID = mLine->mSenderId;
    const int seconds = DURATIONS.at(mDuration).seconds;
    const std::string comment = mComment->enteredText();
    // The callback holds its own copies, so it does not depend on mLine or the input still being
    // there.
    serverCall("Account", "banUser", {userID, seconds, comment}, {this, [this, userID, seconds, comment] {
                                                                      if (const auto chat = core()->chatManager())
                                                                          chat->ban(userID, seconds, comment);
                                                                      dispose();
                                                                  }});
}

void ChatBan::dispose() {
    mComment = nullptr;
    mLine = nullptr;
    Screen::dispose();
}
