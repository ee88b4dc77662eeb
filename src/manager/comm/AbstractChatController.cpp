#include "manager/comm/AbstractChatController.h"

#include "base/Palette.h"
#include "base/Text.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "system/lang/Locale.h"

#include <fmt/core.h>

namespace {

/// The time stands back; the words are the line's ink.
constexpr std::uint32_t TIME_COLOR = palette::STEEL;
constexpr std::uint32_t TEXT_COLOR = palette::CREAM;
constexpr std::uint32_t IGNORED_COLOR = palette::STEEL;
/// The world's lines in the composite channel have no colour of their own.
constexpr std::uint32_t WORLD_COLOR = palette::SKY;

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
    line.time = fmt::format(R"(<font color="#{:06X}"><a href="{}">{}</a></font>)", TIME_COLOR, channelLink,
                            Locale::time(Locale::getDate(message.mTimeStmp)));
    if (!message.mPrefix.empty())
        line.text = fmt::format(R"(<b><font color="#{}"><a href="{}">{}</a></font></b>  )",
                                message.mColour.empty() ? palette::hex(WORLD_COLOR) : message.mColour, channelLink,
                                escapeMarkup(message.mPrefix));
    line.text += fmt::format(R"(<b><font color="#{}"><a href="{}">{}</a></font></b>  )", senderColor(message), userLink,
                             escapeMarkup(message.mSender));
    if (message.mIsIgnored)
        line.text += fmt::format(R"(<font color="#{:06X}">{}</font>)", IGNORED_COLOR, translate("IDS_PLAYER_IGNORED"));
    else if (message.mBold)
        line.text += fmt::format(R"(<b><font color="#{}">{}</font></b>)", MODERATOR_COLOR, words);
    else
        line.text += fmt::format(R"(<font color="#{:06X}">{}</font>)", TEXT_COLOR, words);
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
