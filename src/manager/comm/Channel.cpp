/*
 * Follows one chat channel through the chat manager's events, ignoring those about other channels
 * and players, and passes the rest on to its own listeners. A join is a request: the server's
 * confirmation makes the channel active and asks for the member list, and that list replaces the
 * member map and starts the watch for renames. Sending and leaving depend on the active flag. The
 * composite variant holds other channels, forwards joins and leaves to them, and sends its text to
 * the world channel.
 */
#include "manager/comm/Channel.h"

#include "base/Text.h"
#include "manager/comm/ChatEvents.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "system/basic/Globals.h"

Channel::Channel(std::string shortName, std::string displayName)
    : mName(fullNameOf(shortName)), mNameWithoutPrefix(std::move(shortName)), mDisplayName(std::move(displayName)) {
    // The composite channel is made before the chat manager, and is never joined itself.
    if (const auto chat = core()->chatManager()) {
        registerEventListener(chat, MessageChannelEvent::USER_JOINED, {this, &Channel::onUserJoined});
        registerEventListener(chat, MessageChannelEvent::USER_LEAVE, {this, &Channel::onUserLeft});
        registerEventListener(chat, MessageChannelEvent::JOIN_SUCCEEDED, {this, &Channel::onJoinSucceeded});
    }
}

std::string Channel::fullNameOf(std::string_view shortName) {
    // The world part is lowered and the short name keeps its case: world "W1" and "Trade" give
    // "w1_Trade". Names from the server are therefore compared through `isNamed`, which lowers
    // both sides.
    return toLowerAscii(LaunchVars::get(LaunchVars::CHAT_WORLD).toString()) + "_" + std::string(shortName);
}

void Channel::send(const std::string& text) {
    if (mActive)
        core()->chatManager()->message(text, mName, true);
}

void Channel::join() {
    core()->chatManager()->join(mName);
}

void Channel::leave() {
    const auto chat = core()->chatManager();
    // The flag is cleared as it is read, so a second call, such as the one from `dispose` after an
    // explicit leave, sends nothing.
    if (std::exchange(mActive, false) && chat)
        chat->leave(mName);
}

bool Channel::isNamed(std::string_view fullName) const {
    return toLowerAscii(fullName) == toLowerAscii(mName);
}

void Channel::onUserJoined(MessageChannelEvent& event) {
    if (!isNamed(event.channel))
        return;
    dispatchEvent(MessageChannelEvent(event));
    mUsers[event.userid] = event.username;
}

void Channel::onUserLeft(MessageChannelEvent& event) {
    if (!isNamed(event.channel))
        return;
    mUsers.erase(event.userid);
    dispatchEvent(MessageChannelEvent(event));
}

void Channel::onJoinSucceeded(MessageChannelEvent& event) {
    if (!isNamed(event.channel))
        return;
    mActive = true;
    dispatchEvent(MessageChannelEvent(event));
    // The listener is in place before the names are requested, so the answer finds it.
    // `onNamesReceived` releases it after the first list for this channel.
    registerEventListener(core()->chatManager(), NamesEvent::NAMES_RECEIVED, {this, &Channel::onNamesReceived});
    core()->chatManager()->names(mName);
}

void Channel::onNamesReceived(NamesEvent& event) {
    if (!isNamed(event.channel))
        return;
    mUsers.clear();
    for (const ChannelMember& member : event.users)
        mUsers[member.id] = member.name;
    dispatchEvent(NamesEvent(event));
    releaseEventListener(core()->chatManager(), NamesEvent::NAMES_RECEIVED, {this, &Channel::onNamesReceived});
    registerEventListener(core()->chatManager(), NickEvent::NICKCHANGED, {this, &Channel::onNickChanged});
}

void Channel::onNickChanged(NickEvent& event) {
    // A rename names no channel, so membership decides whether it matters here; an unknown id is
    // ignored.
    if (const auto member = mUsers.find(event.userid); member != mUsers.end()) {
        member->second = event.newname;
        dispatchEvent(NickEvent(event));
    }
}

void Channel::dispose() {
    // The call is virtual: on a composite channel it leaves the sub-channels.
    leave();
    mUsers.clear();
    RootObject::dispose();
}

CompositeChannel::CompositeChannel()
    : Channel(ChatProperties::shortName(ChatProperties::COMPOSITE_CHANNEL), "IDS_CHAT_COMPOSITE") {}

void CompositeChannel::addSubChannel(const Ref<Channel>& channel, std::string color, std::string prefix,
                                     ChatProperties::ChannelType type) {
    mSubChannels.try_emplace(toLowerAscii(channel->ChannelNameWithoutPrefix()),
                             SubChannel{channel, std::move(color), std::move(prefix), type});
}

void CompositeChannel::removeSubChannel(const Channel& channel) {
    mSubChannels.erase(toLowerAscii(channel.ChannelNameWithoutPrefix()));
}

const CompositeChannel::SubChannel* CompositeChannel::getSubChannelInfo(std::string_view name) const {
    for (const auto& [key, entry] : mSubChannels) {
        // The keys are lowered short names, so a full name cannot be looked up by key and the
        // entries are compared one by one. The returned pointer is valid until that entry is
        // removed.
        if (entry.channel->ChannelName() == name || entry.channel->ChannelNameWithoutPrefix() == name)
            return &entry;
    }
    return nullptr;
}

void CompositeChannel::send(const std::string& text) {
    // The base version would drop the text, because a composite channel is never joined and so
    // never becomes active.
    core()->chatManager()->message(text, fullNameOf(ChatProperties::shortName(ChatProperties::WORLD_CHANNEL)), true);
}

void CompositeChannel::join() {
    for (const auto& [key, entry] : mSubChannels)
        entry.channel->join();
}

void CompositeChannel::leave() {
    for (const auto& [key, entry] : mSubChannels)
        entry.channel->leave();
}
