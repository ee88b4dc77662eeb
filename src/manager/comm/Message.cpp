/*
 * Prepares a chat line for display, keeping the raw text beside the escaped one, and numbers it so
 * that links can point to it.
 */
#include "manager/comm/Message.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "utils/Utils.h"

Message::Message(std::string sender, std::string senderId, std::string receiver, std::string_view text,
                 ChatProperties::MessageKind type, double time, std::string colour, bool history)
    : mSender(std::move(sender)), mSenderId(std::move(senderId)), mType(type), mTimeStmp(time),
      mColour(std::move(colour)), mHistory(history), mReceiver(std::move(receiver)), mEventParameter(mSenderId) {
    static std::uint64_t lines = 0;
    mSerial = ++lines;
    const auto profile = core()->profileManager();
    // The player's own "/hello" loses its mark only if the player is a chat moderator; from others
    // the mark is enough.
    mBold =
        text.starts_with(ChatProperties::MODERATOR_MARK) && (mSenderId != profile->getUserID() || profile->isChatMod());
    if (mBold) {
        text.remove_prefix(1);
        mColour = ChatProperties::MODERATOR_COLOR;
    }
    mText = text;
    mMsg = Utils::htmlEscape(text);
}

Ref<Message> Message::copyOf(const Message& line) {
    // The empty text keeps the constructor from escaping or testing for the mark again. The copy
    // gets a serial of its own.
    const auto copy = make<Message>(line.mSender, line.mSenderId, line.mReceiver, "", line.mType, line.mTimeStmp,
                                    line.mColour, line.mHistory);
    copy->mText = line.mText;
    copy->mMsg = line.mMsg;
    copy->mBold = line.mBold;
    return copy;
}

// Sender "7" and serial 12 give "7;12".
std::string Message::linkParameter() const {
    return mSenderId + ChatProperties::LINK_SEPARATOR + std::to_string(mSerial);
}
