#pragma once

#include "system/basic/RootObject.h"

class Message;
struct NickEvent;

/// The partner of a private conversation, with the lines exchanged.
class User final : public RootObject {
public:
    User(std::string name, std::string id);

    const std::string& id() const { return mId; }
    const std::string& displayname() const { return mName; }
    const std::vector<Ref<Message>>& buffer() const { return mBuffer; }

    void send(const std::string& text);
    void addMessage(const Ref<Message>& message) { mBuffer.push_back(message); }

    // Start and stop following the partner's changes of name.
    void listen();
    void close();

private:
    void onNickChanged(NickEvent& event);

    std::string mName;
    std::string mId;
    std::vector<Ref<Message>> mBuffer;
};
