#include "manager/comm/Message.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "utils/Utils.h"

Message::Message(std::string sender, std::string senderId, std::string receiver, std::string_view text,
                 ChatProperties::MessageKind type, double time, std::string colour, bool history)
    : mSender(std::move(sender)), mSenderId(std::move(senderId)), mType(type), mTimeStmp(time),
      mColour(std::move(colour)), mHistory(history), mReceiver(std::move(receiver)), mEventParameter(mSenderId) {
    const auto profile = core()->profileManager();
    mBold =
        text.starts_with(ChatProperties::MODERATOR_MARK) && (mSenderId != profile->getUserID() || profile->isChatMod());
    if (mBold) {
        text.remove_prefix(1);
        mColour = ChatProperties::MODERATOR_COLOR;
    }
    mMsg = Utils::htmlEscape(text);
}
