/*
 * Keeps the player's mail threads in step with the server. Requests leave through `call` or
 * `load`, which look up the server function by message group; the answers become thread records in
 * `mThreads`, while the unread counts live in `mPoll`. The group also decides which parameters are
 * sent and under which key a thread is filed: a city's id or the association's id for forum
 * topics. After a successful send or deletion, the local records are changed first and then other
 * players may be told through the chat, whose events come back in through `handleData`.
 */
#include "manager/message/MessageController.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "enums/vestrel/MessageType.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/message/MailPoll.h"
#include "manager/message/MessageData.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/message/ThreadData.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"

#include <algorithm>

using namespace MessageProperties;

namespace {

std::string associationKey() {
    return core()->corporationManager()->getID();
}

/// True, false, or absent when the player has never switched it.
Value notificationSetting(const std::string& forumKey) {
    return core()->optionsManager()->getNotificationsOptions()[OptionsManager::MOBILE_PREFIX + forumKey];
}

bool isMuted(const std::string& forumKey) {
    return notificationSetting(forumKey).looseEquals(false);
}

// Takes the threads by value, so sorting leaves the store's order alone. A greater release date is
// newer: -60 comes before -3600. Threads with equal dates keep the order they came in.
std::vector<std::string> idsNewestFirst(ThreadStore::Threads threads) {
    std::ranges::stable_sort(threads, std::greater(), [](const auto& thread) { return thread->releaseDate(); });
    std::vector<std::string> ids;
    for (const auto& thread : threads)
        ids.push_back(thread->threadID());
    return ids;
}

// The server function takes these by position, so the order must not change. New tickets and
// replies to a ticket share it.
ValueList supportParameters(const SupportMessage& message) {
    return {message.ticketID, message.language, message.nick,  message.email,
            message.title,    message.text,     message.state, message.details};
}

// Each group's server function has its own parameter list. A city topic needs its city's id, an
// association topic does not, and a support reply repeats the ticket's headline as its title,
// ignoring `title`.
ValueList sendParameters(const ThreadData& thread, const std::string& title, const std::string& text) {
    switch (thread.messageGroup()) {
    case MESSAGE_GROUP_CITY:
        return {thread.cityID(), title, text, thread.threadID()};
    case MESSAGE_GROUP_CORPORATION:
        return {title, text, thread.threadID()};
    case MESSAGE_GROUP_SUPPORT:
        return supportParameters({.ticketID = thread.ticketID(),
                                  .language = split(core()->gameManager()->getCurrentLanguage(), "-").front(),
                                  .nick = core()->profileManager()->getUserName(),
                                  .email = {},
                                  .title = thread.headline(),
                                  .text = text});
    default:
        // A conversation is addressed by its participants, not by its thread id, so the first
        // message of a new chat is sent like any other. The title is left empty whatever the
        // caller passed.
        return {Value::listOf(thread.getUserStringIds(false)), "", text};
    }
}

ValueList deleteParameters(const std::string& id) {
    return {Value::list({id})};
}

std::vector<std::string> otherMembers() {
    return core()->corporationManager()->getMembers(false, false);
}

// Without a chat manager nobody is told. That does not undo anything, as the callers do this only
// after the server has answered.
void tellPlayers(const std::vector<std::string>& userIDs, const char* text, const Value& data, MessageGroup group) {
    if (const auto chat = core()->chatManager())
        chat->sendInfoObject(userIDs, Value::record({{"text", text}, {"data", data}, {"type", group}}));
}

/// Tells whether the page has brought any message. A page is taken even when the thread holds as many messages as the
/// server counts: after a deletion, the same number can be other messages.
bool addPage(ThreadData& thread, const Value& page) {
    // A count of zero leaves the total known so far in place.
    if (const int total = page["count"].toInt(); total != 0)
        thread.setTotalMessageAmount(total);
    // The result rests on how far the thread has grown, not on the length of the page: 10 messages
    // before and 13 after gives true, while a page that adds nothing gives false.
    const int held = thread.messageAmount();
    // The page is either a record with the messages under "messages" or the bare list of them.
    for (const Value& message : (page.isRecord() ? page["messages"] : page).items())
        thread.addMessage(message, false, true);
    return thread.messageAmount() > held;
}

} // namespace

MessageController::MessageController() : mPoll(registerChild(make<MailPoll>())) {}

void MessageController::init(const Value&, const Callback<>&) {
    mPoll->start();
    updateAllThreads();
}

void MessageController::handleData(const GameModel& model) {
    using namespace CoreEvents;
    const std::string& type = model.type;
    if (type == EVENT_CORPORATION_FOUND || type == EVENT_CORPORATION_JOIN) {
        updateUnreadMessages();
    } else if (type == EVENT_CORPORATION_LEAVE || type == EVENT_CORPORATION_KICK) {
        // The count and the topics must go together, or the player would be told of unread topics
        // that can no longer be found.
        mPoll->unread().corporation = 0;
        mThreads.removeGroup(MESSAGE_GROUP_CORPORATION);
    } else if (type == EVENT_DELETE_THREAD) {
        // Any player can send this, so it is taken only from a fellow member, for a thread of the association's forum,
        // and it never reaches the server.
        const auto thread = getThreadById(model.object["data"].toString());
        if (thread && thread->messageGroup() == MESSAGE_GROUP_CORPORATION &&
            std::ranges::count(otherMembers(), model.object["userID"].toString()) > 0) {
            forgetDeletedThread(thread->threadID());
        }
    } else if (type == EVENT_USER_ADDED_TO_IGNORE_LIST || type == EVENT_USER_REMOVED_FROM_IGNORE_LIST) {
        // The participant's record is made if there is none yet, so the status is kept even for a
        // player whose mail has not been seen. Messages share that record through
        // `getParticipant`, so the change reaches those already loaded.
        getParticipant(model.object["friendData"].as<FriendData>()->getID())
            ->setIgnoreStatus(type == EVENT_USER_ADDED_TO_IGNORE_LIST);
    }
}

// A group for which the action has no server function has an empty interface name in the table.
// The call then does nothing, and `onAnswer` does not run, so callers must not count on it.
void MessageController::call(const FunctionsByGroup& action, MessageGroup group, const ValueList& parameters,
                             const ServerCallback& onAnswer) {
    if (const ServerFunction& function = action[group]; !function.interfaceName.empty())
        serverCall(function.interfaceName, function.functionName, parameters, onAnswer);
}

void MessageController::load(const FunctionsByGroup& action, MessageGroup group, const ValueList& parameters,
                             const ServerCallback& onAnswer) {
    // Serves both outcomes: it runs before `onAnswer` on success and alone on failure, so the
    // spinner goes away either way. The HUD is fetched anew because it may have gone or changed by
    // the time the answer arrives.
    const auto hideSpinner = [] {
        if (const auto hud = core()->hud())
            hud->removePreloaderFromActiveScreen();
    };
    const auto onLoaded = [hideSpinner, onAnswer](const DataObject& answer) {
        hideSpinner();
        onAnswer(answer);
    };
    const ServerFunction& function = action[group];
    const auto hud = core()->hud();
    // The request comes first in the condition, so it is sent even without a HUD. The spinner is
    // added only if the request was accepted, since otherwise no answer would come to take it off
    // again.
    if (serverCall(function.interfaceName, function.functionName, parameters, {this, onLoaded}, {this, hideSpinner}) &&
        hud) {
        hud->addPreloaderToActiveScreen();
    }
}

void MessageController::updateAllThreads(const Callback<>& cb) {
    // The callback runs after the listing has been filed, so it can already look up the new
    // records by id.
    const auto onListed = [this, cb](const DataObject& answer) {
        onThreadsListed(answer.value);
        cb();
    };
    load(ALL_THREADS, MESSAGE_GROUP_ALL, {}, {this, onListed});
}

// Files the three parts of the listing: conversations, association topics and city topics. The
// unread counts are set from the listing rather than added to, so listing again does not count a
// topic twice.
void MessageController::onThreadsListed(const Value& listing) {
    for (const Value& summary : listing["msg"].items())
        mThreads.replace(make<ThreadData>(summary, true, MESSAGE_GROUP_PERSONAL));

    // A reference to the poll's own counts; the lines below change them in place.
    UnreadThreads& unread = mPoll->unread();
    unread.corporation = fileTopics(listing["corp"], MESSAGE_GROUP_CORPORATION, associationKey());
    // Gathers the unread topics of forums whose notifications are off. With 3 in a muted
    // association, 2 in a muted city and 4 in another city that is not muted, it ends at 5; the
    // counts per forum still include the muted ones.
    int muted = isMuted(associationKey()) ? unread.corporation : 0;
    // Cleared first, so that a city missing from the new listing does not keep its old count.
    unread.cities.clear();
    for (const auto& [cityID, summaries] : listing["towns"].members()) {
        unread.cities[cityID] = fileTopics(summaries, MESSAGE_GROUP_CITY, cityID);
        if (isMuted(cityID))
            muted += unread.cities[cityID];
    }
    mPoll->setNotificationsOffThreadsNumber(muted);
}

int MessageController::fileTopics(const Value& summaries, MessageGroup group, const std::string& forumKey) {
    int unread = 0;
    for (const Value& summary : summaries.items()) {
        // Only a city topic carries its forum's id in its own record. An association topic gets an
        // empty city id and is tied to its forum by the key it is filed under.
        const auto topic = make<ThreadData>(summary, true, group, group == MESSAGE_GROUP_CITY ? forumKey : "");
        mThreads.addTopic(forumKey, topic);
        unread += !topic->isRead();
    }
    return unread;
}

// Tickets are listed by a request of their own and do not enter the unread counts here. The event
// goes out once the tickets are filed and before the callback runs.
void MessageController::updateSupportThreads(const Callback<>& cb) {
    const auto onListed = [this, cb](const DataObject& answer) {
        for (const Value& ticket : answer.value.items())
            mThreads.replace(make<ThreadData>(ticket, true, MESSAGE_GROUP_SUPPORT));
        core()->dispatchEvent(CoreEvents::EVENT_UPDATE_SUPPORT_THREADS, Value::record());
        cb();
    };
    load(ALL_THREADS, MESSAGE_GROUP_SUPPORT, {}, {this, onListed});
}

void MessageController::loadThreadMessages(const std::string& threadID, int start, int amount,
                                           const Callback<bool>& cb) {
    const auto thread = getThreadById(threadID);
    // A thread that still has the empty GUID is unknown to the server, so there is nothing to
    // load. Here the callback does run, with false, unlike after a failed request.
    if (!thread || threadID == NIL_GUID) {
        cb(false);
        return;
    }
    // The callback holds the thread itself, so the page goes into the record it was asked for,
    // even if a listing has put another one in the store meanwhile.
    load(MESSAGE_THREADS, thread->messageGroup(), {threadID, start, amount},
         {this, [thread, cb](const DataObject& answer) { cb(addPage(*thread, answer.value)); }});
}

void MessageController::sendMessage(const std::string& text, const Ref<ThreadData>& thread, const SentCallback& cb,
                                    const std::string& title) {
    const auto onSent = [this, text, thread, cb, title](const DataObject& answer) {
        // The answer brings only the ids of the message and its thread. The rest is rebuilt from
        // what was sent, so the message can be shown without loading it back; a release date of 0
        // means now.
        const std::string& userID = core()->profileManager()->getUserID();
        Value sent = Value::record({{"ID", answer.value["message"]},
                                    {"type", MessageType::MAIL},
                                    {"author", userID},
                                    {"headline", title.empty() ? Value(nullptr) : Value(title)},
                                    {"text", text},
                                    {"releaseDate", 0},
                                    {"replyTo", answer.value["thread"]}});
        // For a ticket, `MessageData` reads the author from "userId" instead of "author", so both
        // are filled in.
        if (thread->messageGroup() == MESSAGE_GROUP_SUPPORT)
            sent.set("userId", userID);
        onMessageSent(sent, thread, cb);
    };
    call(SEND_MESSAGE, thread->messageGroup(), sendParameters(*thread, title, text), {this, onSent});
}

// The order matters: the message joins the thread, the thread takes the server's id and its place
// in the store, and only then is it marked as read and handed to the callback. By that time both
// see the final id. The message itself is created as read, being the player's own.
void MessageController::onMessageSent(const Value& sent, const Ref<ThreadData>& thread, const SentCallback& cb) {
    const auto message = thread->addMessageData(make<MessageData>(sent, thread, true));
    fileAfterSending(thread, *message);
    thread->read();
    cb(*message, *thread);
}

void MessageController::fileAfterSending(const Ref<ThreadData>& thread, const MessageData& message) {
    const MessageGroup group = thread->messageGroup();
    if (group == MESSAGE_GROUP_SUPPORT) {
        // A ticket already known under this id stays as it is. Otherwise the thread was a new
        // ticket, which gets its id and its place in the store only now.
        if (!getThreadById(message.getThreadID())) {
            thread->setThreadID(message.getThreadID());
            mThreads.replace(thread);
        }
        core()->dispatchEvent(CoreEvents::EVENT_UPDATE_SUPPORT_THREADS, Value::record());
        return;
    }
    // Set before filing, because threads are looked up by id. For a new chat this replaces the
    // empty GUID with the id given by the server.
    thread->setThreadID(message.getThreadID());
    if (group == MESSAGE_GROUP_PERSONAL)
        mThreads.replace(thread);
    else
        mThreads.addTopic(group == MESSAGE_GROUP_CITY ? thread->cityID() : associationKey(), thread);
    // A personal message is announced to the other participants, a forum topic to the fellow
    // members of the association, for city forums too. Support has returned above, so tickets are
    // not announced to players.
    tellPlayers(group == MESSAGE_GROUP_PERSONAL ? thread->getUserStringIds(false) : otherMembers(),
                CoreEvents::EVENT_MAIL_UPDATE, message.getData(), group);
}

void MessageController::sendMessageSupport(const SupportMessage& message, const Callback<>& cb) {
    // No ticket is built from the text that was sent; the tickets are listed again instead. The
    // callback does not wait for that listing.
    const auto onSent = [this, cb] {
        updateSupportThreads();
        cb();
    };
    call(SEND_MESSAGE, MESSAGE_GROUP_SUPPORT, supportParameters(message), {this, onSent});
}

void MessageController::deleteThread(const std::string& threadID, const Callback<>& cb) {
    if (threadID == NIL_GUID) {
        updateAllThreads(cb);
        return;
    }
    const auto thread = getThreadById(threadID);
    // For an unknown id the callback does not run.
    if (!thread)
        return;
    // Noted now because the thread may have left the store before the answer comes.
    const MessageGroup group = thread->messageGroup();
    const auto onDeleted = [this, threadID, group, cb] {
        // The thread is dropped here only once the server has confirmed. The fellow members then
        // drop theirs when this event reaches their `handleData`, without asking the server again.
        forgetDeletedThread(threadID);
        if (group == MESSAGE_GROUP_CORPORATION)
            tellPlayers(otherMembers(), CoreEvents::EVENT_DELETE_THREAD, threadID, group);
        cb();
    };
    call(MESSAGE_DELETE, group, deleteParameters(threadID), {this, onDeleted});
}

// The local half of a deletion, shared by the player's own and those announced by fellow members.
// An id that is already gone is ignored, so hearing of the same deletion twice lowers the count
// only once.
void MessageController::forgetDeletedThread(const std::string& threadID) {
    const auto thread = getThreadById(threadID);
    if (!thread)
        return;
    // A thread that was read is no longer in the unread count, so only an unread one lowers it.
    if (!thread->isRead())
        mPoll->lower(thread->messageGroup(), thread->cityID());
    mThreads.remove(threadID);
    // Sent after the removal, so listeners that look the thread up no longer find it. The local
    // reference keeps the record alive for the values below.
    dispatchEvent(EVENT_THREAD_DELETED, Value::record({{"messageGroup", thread->messageGroup()},
                                                       {"threadID", threadID},
                                                       {"cityID", thread->cityID()}}));
}

void MessageController::deleteMessage(const std::string& messageID, const std::string& threadID, const Callback<>& cb) {
    // Nothing is sent, and the callback does not run, for an unknown thread or a message without a
    // real id.
    if (const auto thread = getThreadById(threadID); thread && messageID != NIL_GUID)
        call(MESSAGE_DELETE, thread->messageGroup(), deleteParameters(messageID), {this, [cb] { cb(); }});
}

// A support thread is not stored until its first message has been sent; `fileAfterSending` does
// that. Everything but a city topic, conversations included, is passed on with the association's
// id as key.
void MessageController::addTemporaryThread(const Ref<ThreadData>& thread) {
    const MessageGroup group = thread->messageGroup();
    if (group != MESSAGE_GROUP_SUPPORT)
        mThreads.addTemporary(group == MESSAGE_GROUP_CITY ? thread->cityID() : associationKey(), thread);
}

Ref<ThreadData> MessageController::addNewChat(const ValueList& participants) {
    // The empty GUID marks the chat as unknown to the server: loading from it is refused, and
    // deleting it only lists the threads again. The first message sent gives it a real id.
    const auto thread = make<ThreadData>(Value::record({{"ID", NIL_GUID},
                                                        {"participants", Value::listOf(participants)},
                                                        {"title", ""},
                                                        {"lastPost", 0},
                                                        {"lastRead", 0}}),
                                         true, MESSAGE_GROUP_PERSONAL);
    addTemporaryThread(thread);
    return thread;
}

void MessageController::removeTemporaryThread(std::string_view threadID) {
    mThreads.remove(threadID);
}

Ref<MessageParticipantsData> MessageController::getParticipant(const std::string& userID) {
    // A reference into the map, so the assignment below fills the entry. There is one shared
    // record for each user id; the friend manager is asked only when it is made, and later changes
    // come through `handleData`.
    Ref<MessageParticipantsData>& participant = mParticipants[userID];
    if (!participant)
        participant = make<MessageParticipantsData>(userID, core()->friendManager()->isUserIgnored(userID));
    return participant;
}

Ref<ThreadData> MessageController::getThreadById(std::string_view threadID) const {
    return mThreads.find(threadID);
}

// Prefers the conversation with the fewest participants. Looking for A among {player, A, B} and
// {player, A} gives the second; on a tie the first one found stays. An empty list of ids matches
// every conversation, and no match gives null. Threads whose release still lies ahead are passed
// over.
Ref<ThreadData> MessageController::getThreadByParticipants(const std::vector<std::string>& userIDs) const {
    Ref<ThreadData> smallest;
    for (const auto& thread : mThreads.threadsOf(MESSAGE_GROUP_PERSONAL)) {
        const std::vector<std::string> present = thread->getUserStringIds();
        const auto takesPart = [&](const std::string& id) { return std::ranges::count(present, id) > 0; };
        if (thread->releaseDate() <= 0 && std::ranges::all_of(userIDs, takesPart) &&
            (!smallest || present.size() < smallest->participants().size())) {
            smallest = thread;
        }
    }
    return smallest;
}

std::vector<std::string> MessageController::getAllThreadIDs() const {
    ThreadStore::Threads shown;
    std::vector<std::string> muted;
    for (const auto& [key, thread] : mThreads.entries()) {
        // An empty key means that the thread belongs to no forum. A conversation found under a
        // forum's key is left out of the list.
        if (!key.empty() && thread->messageGroup() == MESSAGE_GROUP_PERSONAL)
            continue;
        if (!key.empty() && isMuted(key))
            muted.push_back(thread->threadID());
        else
            shown.push_back(thread);
    }
    // Only the topics that are not muted are sorted; the muted ones follow in the order in which
    // the store holds them.
    std::vector<std::string> ids = idsNewestFirst(std::move(shown));
    ids.insert(ids.end(), muted.begin(), muted.end());
    return ids;
}

std::vector<std::string> MessageController::getThreadIdsByGroup(MessageGroup group, const std::string& key) const {
    // Tickets have no forum, so a key given for them is dropped.
    return idsNewestFirst(mThreads.threadsOf(group, group == MESSAGE_GROUP_SUPPORT ? "" : key));
}

const UnreadThreads& MessageController::unreadThreads() const {
    return mPoll->unread();
}

void MessageController::updateUnreadMessages() {
    mPoll->poll();
}

// Lowers the count without checking that the thread was unread, so it must be called once, when a
// thread turns from unread to read. The count changes before the event goes out, so listeners can
// read the new one.
void MessageController::readThread(MessageGroup group, const std::string& threadID, const std::string& cityID) {
    mPoll->lower(group, cityID);
    dispatchEvent(EVENT_THREAD_READ,
                  Value::record({{"threadId", threadID}, {"messageGroup", group}, {"cityId", cityID}}));
}

// Expects the new setting to be stored already and must run once for each switch, as it adds to or
// subtracts from the running number. With 5 muted and 3 unread in this forum, switching
// notifications off gives 8, and switching them on again gives 5.
void MessageController::updateNotificationsOffThreadsNumber(const std::string& forumKey) {
    if (notificationSetting(forumKey).isNone())
        return;
    const int unread = getUnreadThreadsByThreadGroupID(forumKey);
    mPoll->setNotificationsOffThreadsNumber(mPoll->notificationsOffThreadsNumber() +
                                            (isMuted(forumKey) ? unread : -unread));
}

int MessageController::getUnreadThreadsByThreadGroupID(const std::string& forumKey) const {
    // Counted from the stored threads at each call, not taken from the poll's counts, so it covers
    // only topics that have been listed.
    return static_cast<int>(std::ranges::count_if(
        mThreads.entries(), [&](const auto& entry) { return entry.key == forumKey && !entry.thread->isRead(); }));
}

void MessageController::getUnreadByThread(const std::string& threadID, MessageGroup group, const Callback<int>& cb) {
    // A thread the server does not know has nothing unread. The callback then runs at once, before
    // this method returns; otherwise it gets the number of items in the answer.
    if (threadID == NIL_GUID)
        cb(0);
    else
        call(UNREAD_THREAD, group, {threadID}, {this, [cb](const DataObject& answer) { cb(answer.value.size()); }});
}

void MessageController::dispose() {
    mThreads.clear();
    killArray(mParticipants);
    RootObject::dispose();
}
