#include "manager/comm/AbstractChatController.h"

#include "base/Text.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "system/lang/Locale.h"

#include <fmt/core.h>

namespace {

/// The time stands back; the words are the line's ink.
constexpr const char* TIME_COLOR = "A3B0BD";
constexpr const char* TEXT_COLOR = "FBF3DC";
constexpr const char* IGNORED_COLOR = "A3B0BD";
/// The world's lines in the composite channel have no colour of their own.
constexpr const char* WORLD_COLOR = "5FB0EA";

/// The sender in the colour of his kind: the player, a moderator, a private partner or anyone else. The composite
/// channel paints its lines in the colours of their channels, which go to the channel's name in front.
std::string senderColor(const Message& message) {
    using namespace ChatProperties;
    if (message.mType == TYPE_SELF)
        return OWN_COLOR;
    if (message.mBold)
        return MODERATOR_COLOR;
    return message.mColour == PRIVATE_COLOR ? PRIVATE_COLOR : COLORS[TYPE_STANDARD];
}

} // namespace

ChatLine AbstractChatController::getDisplayText(const Message& message) {
    using namespace ChatProperties;
    const std::string channelLink =
        fmt::format("event:{},{}", message.mEvent,
                    escapeMarkup(message.mEvent == LINK_USER ? message.linkParameter() : message.mEventParameter));
    const std::string userLink = fmt::format("event:{},{}", LINK_USER, escapeMarkup(message.linkParameter()));
    const std::string words = replaceAll(message.mMsg, "\"", "&quot;");
    ChatLine line;
    line.time = fmt::format(R"(<font color="#{}"><a href="{}">{}</a></font>)", TIME_COLOR, channelLink,
                            Locale::time(Locale::getDate(message.mTimeStmp)));
    if (!message.mPrefix.empty())
        line.text = fmt::format(R"(<b><font color="#{}"><a href="{}">{}</a></font></b>  )",
                                message.mColour.empty() ? WORLD_COLOR : message.mColour, channelLink,
                                escapeMarkup(message.mPrefix));
    line.text += fmt::format(R"(<b><font color="#{}"><a href="{}">{}</a></font></b>  )", senderColor(message), userLink,
                             escapeMarkup(message.mSender));
    if (message.mIsIgnored)
        line.text += fmt::format(R"(<font color="#{}">{}</font>)", IGNORED_COLOR, translate("IDS_PLAYER_IGNORED"));
    else if (message.mBold)
        line.text += fmt::format(R"(<b><font color="#{}">{}</font></b>)", MODERATOR_COLOR, words);
    else
        line.text += fmt::format(R"(<font color="#{}">{}</font>)", TEXT_COLOR, words);
    return line;
}

void AbstractChatController::sendChatInfoObject(const std::vector<std::string>& userIDs, const Value& obj,
                                                const Callback<>& noConnectionCB) {
    if (userIDs.empty())
        return;
    if (const auto chat = core()->chatManager(); chat && chat->isOnline())
        chat->sendInfoObject(userIDs, obj);
    else
        noConnectionCB();
}
