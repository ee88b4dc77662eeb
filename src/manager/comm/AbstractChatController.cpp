#include "manager/comm/AbstractChatController.h"

#include "base/Text.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "system/lang/Locale.h"

#include <fmt/core.h>

std::string AbstractChatController::getDisplayText(const Message& message) {
    const std::string prefix = message.mPrefix.empty() ? "" : "[" + escapeMarkup(message.mPrefix) + "]";
    const std::string text = message.mIsIgnored ? translate("IDS_PLAYER_IGNORED") : message.mMsg;
    return fmt::format(
        R"(<font color="#{}" face="Tahoma"><a href="event:{},{}"> [{}]{}</a> )"
        R"(<a href="event:{},{}">{}: </a>{}</font>)"
        "\n",
        message.mColour, message.mEvent,
        escapeMarkup(message.mEvent == ChatProperties::LINK_USER ? message.linkParameter() : message.mEventParameter),
        Locale::time(Locale::getDate(message.mTimeStmp)), prefix, ChatProperties::LINK_USER,
        escapeMarkup(message.linkParameter()), escapeMarkup(message.mSender), replaceAll(text, "\"", "&quot;"));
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
