/*
 * Keeps a channel's lines sorted by time, whatever order they arrive in. The plain handle checks
 * the receiver before it stores a line; the composite handle stores them all, but first writes the
 * origin's marking into the message, which other buffers may share.
 */
#include "manager/comm/ChannelHandle.h"

#include "manager/comm/Channel.h"
#include "manager/comm/Message.h"
#include "utils/Utils.h"

#include <algorithm>

ChannelHandle::ChannelHandle(Ref<::Channel> receiver, ChatProperties::ChannelType type)
    : mReceiver(std::move(receiver)), mType(type) {}

void ChannelHandle::addMessage(const Ref<Message>& message) {
    if (message->mReceiver == mReceiver->ChannelName() || Utils::isGUID(message->mReceiver))
        keep(message);
}

void ChannelHandle::keep(const Ref<Message>& message) {
    const auto timeOf = [](const Ref<Message>& line) { return line->mTimeStmp; };
    // A line goes behind those with the same stamp, so equal times keep their order of arrival:
    // into 10, 20, 30 a new 20 is put just before 30.
    mBuffer.insert(std::ranges::upper_bound(mBuffer, message->mTimeStmp, {}, timeOf), message);
}

void ChannelHandle::trim(std::size_t lines) {
    if (mBuffer.size() > lines)
        mBuffer.erase(mBuffer.begin(), mBuffer.end() - static_cast<std::ptrdiff_t>(lines));
}

std::string ChannelHandle::getFormattedEventParameter(const Message& message, std::string_view detail) {
    return message.mSenderId + ChatProperties::LINK_SEPARATOR + std::string(detail);
}

void ChannelHandle::dispose() {
    mReceiver = kill(mReceiver);
    clear();
    RootObject::dispose();
}

CompositeChannelHandle::CompositeChannelHandle(const Ref<CompositeChannel>& channel)
    : ChannelHandle(channel, ChatProperties::COMPOSITE_CHANNEL) {}

void CompositeChannelHandle::addMessage(const Ref<Message>& message) {
    // A private line has a user id as receiver, matches no sub-channel, and so keeps the colour
    // and link that the controller gave it.
    if (const auto* origin = compositeReceiver()->getSubChannelInfo(message->mReceiver)) {
        const bool isCity = origin->type == ChatProperties::CITY_CHANNEL;
        message->mColour = origin->color;
        message->mPrefix = origin->prefix;
        message->mEvent = isCity ? ChatProperties::LINK_CITY_CHANNEL : ChatProperties::LINK_CHANNEL;
        message->mEventParameter = getFormattedEventParameter(
            *message, isCity ? origin->channel->ChannelNameWithoutPrefix() : std::to_string(origin->type));
    }
    keep(message);
}
