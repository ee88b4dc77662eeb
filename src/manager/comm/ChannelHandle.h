#pragma once

#include "manager/comm/ChatProperties.h"
#include "system/basic/RootObject.h"

class Channel;
class CompositeChannel;
class Message;

/// A channel that the chat can show, with its lines, oldest first. It owns the channel.
class ChannelHandle : public RootObject {
public:
    ChannelHandle(Ref<::Channel> receiver, ChatProperties::ChannelType type);

    ChatProperties::ChannelType type() const { return mType; }
    Ref<::Channel> reciever() const { return mReceiver; }
    const std::vector<Ref<Message>>& buffer() const { return mBuffer; }

    /// Keeps the line when it is for this channel, or private.
    virtual void addMessage(const Ref<Message>& message);
    void clear() { mBuffer.clear(); }
    /// Drops the oldest lines beyond that number.
    void trim(std::size_t lines);

    /// The parameter of a link: the sender's id and one detail.
    static std::string getFormattedEventParameter(const Message& message, std::string_view detail);

    void dispose() override;

protected:
    void keep(const Ref<Message>& message);

private:
    Ref<::Channel> mReceiver;
    ChatProperties::ChannelType mType;
    std::vector<Ref<Message>> mBuffer;
};

/// Keeps every line, and marks it with the colour, prefix and link of the sub-channel that it came from.
class CompositeChannelHandle final : public ChannelHandle {
public:
    explicit CompositeChannelHandle(const Ref<CompositeChannel>& channel);

    Ref<CompositeChannel> compositeReceiver() const { return Ref<CompositeChannel>::known(reciever()); }
    void addMessage(const Ref<Message>& message) override;
};
