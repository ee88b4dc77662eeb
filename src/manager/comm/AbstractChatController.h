#pragma once

#include "system/basic/BasicSingleton.h"

class Message;

/// A chat line as the strip shows it, in markup: its time, small in a margin of its own, and beside it the channel,
/// the sender and the words, which wrap under their own start.
struct ChatLine {
    /// A link to the line's channel.
    std::string time;
    /// The channel in its colour and as the same link, the sender in bold as a link to him, and the words.
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

/// What the chat offers without any state of its own.
class AbstractChatController : public BasicSingleton {
public:
    static ChatLine getDisplayText(const Message& message);

    /// Sends an info object to those players, if there are any. While offline it calls `noConnectionCB` instead.
    void sendChatInfoObject(const std::vector<std::string>& userIDs, const Value& obj,
                            const Callback<>& noConnectionCB = {});
};
