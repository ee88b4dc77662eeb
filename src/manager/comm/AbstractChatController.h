#pragma once

#include "system/basic/BasicSingleton.h"

class Message;

/// What the chat offers without any state of its own.
class AbstractChatController : public BasicSingleton {
public:
    /// The markup of a line: its time and channel and its sender as two links, then its text.
    static std::string getDisplayText(const Message& message);

    /// Sends an info object to those players, if there are any. While offline it calls `noConnectionCB` instead.
    void sendChatInfoObject(const std::vector<std::string>& userIDs, const Value& obj,
                            const Callback<>& noConnectionCB = {});
};
