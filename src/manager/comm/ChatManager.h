#pragma once

#include "manager/comm/CommManager.h"

/// The push connection of the world that the launch globals name, with the chat's commands.
class ChatManager final : public CommManager {
public:
    ChatManager();

    /// Logs in as the "userID" of `data`. Never calls back.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    void join(const std::string& channel);
    /// `receiver` is a channel's full name or a user id.
    void message(const std::string& text, const std::string& receiver, bool isChannel);
    void ban(const std::string& userId, int seconds, const std::string& reason);
    void updateProfanityList();

private:
    void handleResponse(const std::string& command, int code, const Value& message) override;
    void onMessage(int code, const Value& message);
    void onBan(const Value& message);
};
