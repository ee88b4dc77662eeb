/*
 * Turns chat events into lines and files them in channels and conversations. An arriving private
 * line goes to its sender's conversation, once the sender's name is known, and then, like any
 * other line, to the current channel and the composite one. The player's own lines are recorded
 * here before they are sent. Buffers share the message objects, so a marking set for one view
 * shows in the others. Until a channel has been selected, no line is kept.
 */
#include "manager/comm/ChatController.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "manager/comm/Channel.h"
#include "manager/comm/ChannelHandle.h"
#include "manager/comm/ChatEvents.h"
#include "manager/comm/FriendManager.h"
#include "manager/comm/Message.h"
#include "manager/comm/MessageIOEvent.h"
#include "manager/comm/User.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "utils/Utils.h"

using namespace ChatProperties;

ChatController::ChatController() : mCompositeChannel(make<CompositeChannelHandle>(make<CompositeChannel>())) {
    // The composite handle is also listed under its short name, so `selectChannel` can find it and
    // clear it like the others.
    mChannels[shortName(COMPOSITE_CHANNEL)] = mCompositeChannel;
}

void ChatController::handleData(const GameModel& model) {
    if (model.type == MessageIOEvent::LOGIN_SUCCEEDED)
        mState = CONNECTED;
    else if (model.type == MessageIOEvent::LOGIN_FAILED || model.type == MessageIOEvent::CONNECTION_ERROR)
        mState = DISCONNECTED;
    else if (model.type == MessageEvent::MESSAGE_RECIEVED)
        receive(*model.object.unbox<MessageEvent>());
}

void ChatController::receive(const MessageEvent& event) {
    const bool isOwn = event.senderId == core()->profileManager()->getUserID();
    // The toggle is read and then flipped, so lines from others alternate between the first two
    // colours. The player's own lines leave it as it is.
    const char* colour = isOwn ? OWN_COLOR : COLORS[std::exchange(mColorToggle, !mColorToggle)];
    const std::string text = core()->friendManager()->isUserIgnored(event.senderId)
                                 ? translate("IDS_PLAYER_IGNORED")
                                 : Utils::replaceUnicodeChars(event.message);
    const auto message = make<Message>(event.sender, event.senderId, event.receiver, text,
                                       isOwn ? TYPE_SELF : TYPE_STANDARD, event.time, colour, event.isHistoryMessage);
    if (!mCurrentChannel)
        return;
    // A user id as receiver marks a private line; a channel's name is not a GUID.
    if (Utils::isGUID(event.receiver))
        receivePrivate(message);
    else
        offer(message);
}

void ChatController::receivePrivate(const Ref<Message>& message) {
    message->mColour = PRIVATE_COLOR;
    const std::string senderID = message->mSenderId;
    // A known sender's line is filed at once. Otherwise it waits in `mAwaitingCard` until the card
    // brings the name that a new conversation needs.
    if (const auto known = mUserChats.find(senderID); known != mUserChats.end()) {
        addToConversation(*known->second, message);
        return;
    }
    // For a second line of that sender the call is dropped as a repeat, so the first answer serves them all.
    mAwaitingCard[senderID].push_back(message);
    // The second callback discards the waiting lines, after which the sender's next line asks for
    // the card again.
    serverCall("Profile", "getVCard", {Value::list({senderID})},
               {this, [this, senderID](const DataObject& answer) { onSenderCard(senderID, answer.value); }},
               {this, [this, senderID] { mAwaitingCard.erase(senderID); }});
}

void ChatController::onSenderCard(const std::string& senderID, const Value& cards) {
    // If the player opened this conversation while the card was on its way, that one is used and
    // keeps its name.
    const Ref<User> partner = conversationWith(cards[senderID]["userName"].toString(), senderID);
    for (const Ref<Message>& message : mAwaitingCard[senderID])
        addToConversation(*partner, message);
    // The event comes after the filing, so its listeners find the lines already in the
    // conversation.
    mAwaitingCard.erase(senderID);
    dispatchEvent(EVENT_CONVERSATION_STARTED);
}

void ChatController::addToConversation(User& partner, const Ref<Message>& message) {
    message->mEvent = LINK_PRIVATE_CHANNEL;
    message->mEventParameter = ChannelHandle::getFormattedEventParameter(*message, partner.displayname());
    partner.addMessage(message);
    offer(message);
}

void ChatController::offer(const Ref<Message>& message) {
    // When the composite channel is the current one, this step is skipped; otherwise it would get
    // the line twice.
    if (mCurrentChannel && mCurrentChannel != mCompositeChannel)
        mCurrentChannel->addMessage(message);
    mCompositeChannel->addMessage(message);
}

void ChatController::addChannel(const std::string& name, const std::string& displayName, ChannelType type,
                                bool addToComposite, const std::string& color, const std::string& prefix) {
    if (mChannels.contains(name)) {
        logDebug("Channel for {} already exists", name);
        return;
    }
    // The handle and the composite channel share this one channel object, so joining through
    // either sets the same active flag.
    const auto channel = make<::Channel>(name, displayName);
    mChannels[name] = make<ChannelHandle>(channel, type);
    if (addToComposite)
        mCompositeChannel->compositeReceiver()->addSubChannel(channel, color, prefix, type);
}

void ChatController::removeChannel(const std::string& name) {
    // The extracted node keeps the handle alive to the end of the method, though the map no longer
    // lists it.
    const auto removed = mChannels.extract(name);
    if (!removed)
        return;
    const Ref<ChannelHandle>& handle = removed.mapped();
    // This has to come before `dispose`, which gives up the handle's channel, whose name is needed
    // here.
    mCompositeChannel->compositeReceiver()->removeSubChannel(*handle->reciever());
    handle->dispose();
    if (mCurrentChannel == handle)
        mCurrentChannel = nullptr;
}

void ChatController::selectChannel(const std::string& name) {
    const auto chosen = mChannels.find(name);
    // Choosing the current channel again must stop here, or its lines would be cleared and a
    // second join sent.
    if (chosen == mChannels.end() || chosen->second == mCurrentChannel)
        return;
    for (const auto& [channelName, handle] : mChannels)
        handle->clear();
    mCurrentChannel = chosen->second;
    mCurrentChannel->reciever()->join();
    if (mCurrentChannel->type() == PRIVATE_CHANNEL)
        return;
    // The clearing above also took the private lines out of the channel views, so they are offered
    // again from the conversations. They are sorted in by time, so it does not matter whether the
    // join's answer comes before or after.
    for (const auto& [userID, partner] : mUserChats) {
        for (const Ref<Message>& message : partner->buffer())
            mCurrentChannel->addMessage(message);
    }
}

Ref<User> ChatController::conversationWith(const std::string& name, const std::string& userID) {
    // The lookup creates an empty slot for a new id, which is filled at once. For a known id the
    // given name is ignored.
    Ref<User>& partner = mUserChats[userID];
    if (!partner)
        partner = make<User>(name, userID);
    return partner;
}

void ChatController::addPrivateChat(const std::string& name, const std::string& userID) {
    mCurrentUserChat = conversationWith(name, userID);
}

void ChatController::setStateBySelectedChannel(ChannelType selectedChannel) {
    // Indexed by the channel type, so the order must follow that enum. A type beyond the six
    // entries makes `at` throw.
    static constexpr std::array STATES_BY_TYPE = {STATE_CHANNEL,      STATE_CHANNEL_PRIVATE, STATE_CHANNEL,
                                                  STATE_CHANNEL_CITY, STATE_CHANNEL_COUNTRY, STATE_CHANNEL};
    mChatState = STATES_BY_TYPE.at(selectedChannel);
}

bool ChatController::sendMessageToChannel(const std::string& text) {
    if (!mCurrentChannel)
        return false;
    // Recording comes first and does not depend on the sending. The result says that a channel was
    // current; `Channel::send` decides for itself whether the text goes out.
    recordOwnMessage(text);
    mCurrentChannel->reciever()->send(text);
    return true;
}

bool ChatController::sendMessageToUser(const std::string& text) {
    if (!mCurrentUserChat)
        return false;
    recordOwnMessage(text);
    mCurrentUserChat->send(text);
    return true;
}

/// The server sends no echo.
void ChatController::recordOwnMessage(const std::string& text) {
    if (!mCurrentChannel)
        return;
    const auto profile = core()->profileManager();
    // The server stamps whole seconds: with a fraction, this line would sort behind an answer of the same second.
    const auto now = static_cast<double>(wallNowMs() / MS_PER_SECOND);
    // The receiver starts empty and is filled in below for a channel line, since a plain handle
    // accepts a channel line by its full name.
    const auto message = make<Message>(profile->getUserName(), profile->getUserID(), "",
                                       Utils::replaceUnicodeChars(text), TYPE_SELF, now, OWN_COLOR);
    if (mChatState == STATE_CHANNEL_PRIVATE && mCurrentUserChat) {
        mCurrentUserChat->addMessage(message);
    } else {
        // Text written into the composite channel is sent to the world, so its line must name the
        // world channel to get that channel's marking.
        message->mReceiver = mCurrentChannel == mCompositeChannel ? ::Channel::fullNameOf(shortName(WORLD_CHANNEL))
                                                                  : mCurrentChannel->reciever()->ChannelName();
        if (const auto* origin = mCompositeChannel->compositeReceiver()->getSubChannelInfo(message->mReceiver)) {
            // This replaces the own colour given above. The sender's name still shows as the
            // player's, because that goes by the message type.
            message->mColour = origin->color;
            message->mPrefix = origin->prefix;
        }
        mCurrentChannel->addMessage(message);
    }
    mCurrentChannel->trim(LARGE_BUFFER_SIZE);
}

/// The channels are dropped, not disposed: they would each send their PART.
void ChatController::dispose() {
    mChannels.clear();
    mCurrentChannel = nullptr;
    mCompositeChannel = nullptr;
    mCurrentUserChat = nullptr;
    killArray(mUserChats);
    mAwaitingCard.clear();
    AbstractChatController::dispose();
}
