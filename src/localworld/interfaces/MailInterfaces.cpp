/*
 * Serves private mail, city and association forums and support tickets, which are all MailThreads
 * told apart by their group. The interface functions mostly pick the group and call shared helpers
 * that find a thread the player may read, build its record, or add and remove posts. Helpers look
 * a thread up read-only first and then fetch it by id through world.edit to change it. Mails keep
 * sets of the players who have read them, been told of them or deleted them. Times go to the
 * client as seconds relative to now, negative for the past.
 */
#include "base/GUIDUtil.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Mail.h"

// Conversations, the two kinds of forum and the support are interfaces of their own with the same functions.

namespace localworld {

namespace {

constexpr int MAX_PERSONAL_MAIL_LENGTH = 512;
constexpr int MAX_POST_LENGTH = 1024;
constexpr int MAX_TOPIC_LENGTH = 25;
constexpr int MAX_TICKET_TITLE_LENGTH = 200;
constexpr int MAX_MAIL_RECEIVERS = 50;
// Ticket numbers start at 1, so -1 can stand for a ticket that does not exist yet. It is also the
// lowest number that send accepts.
constexpr int NEW_TICKET = -1;
/// How long the support desk takes to answer a ticket.
constexpr Time SUPPORT_ANSWERS_AFTER = 20 * MINUTE;
/// Who signs the support desk's answers.
constexpr const char* SUPPORT_DESK = NIL_GUID;

// Refuses when the player has no such thread in the group, so callers need no null check. The
// result is read-only; those who want to change the thread pass its id to world.edit.
const MailThread& readableThread(World& world, const Call& call, MailGroup group, const Parameter& id) {
    const MailThread* thread = findThread(world, call.playerId(), group, id.id());
    require(thread, "there is no such thread");
    return *thread;
}

Value threadSummary(World& world, const Id& playerId, const MailThread& thread) {
    // The thread must hold at least one mail that the player can see, since back() reads the last
    // of them.
    const int lastPost = world.secondsTo(visibleMails(thread, playerId).back()->sentAt);
    const std::vector<const Mail*> unread = unreadMails(thread, playerId);
    // Reading is taken to end one second before the first unread mail: if that was sent 300
    // seconds ago, lastRead is -301. With nothing unread it is 0, which is now.
    const int lastRead = unread.empty() ? 0 : world.secondsTo(unread.front()->sentAt) - 1;
    // An association topic names its forum here and a city topic the author of its first post. The
    // other groups list their real participants.
    const Value participants = thread.group == MailGroup::ASSOCIATION ? Value::list({thread.forum})
                               : thread.group == MailGroup::CITY      ? Value::list({thread.mails.front().author})
                                                                      : Value::listOf(thread.participants);
    return Value::record({{"ID", thread.id},
                          {"title", thread.title},
                          {"lastPost", lastPost},
                          {"lastRead", lastRead},
                          {"participants", participants},
                          {"type", MessageType::MAIL}});
}

Value threadSummaries(World& world, const Id& playerId, MailGroup group) {
    Value summaries = Value::list();
    for (const MailThread* thread : threadsOf(world, playerId, group))
        summaries.push(threadSummary(world, playerId, *thread));
    return summaries;
}

// Counts threads and not mails: a thread with five unread mails adds 1.
int unreadThreadCount(World& world, const Id& playerId, MailGroup group) {
    const auto isUnread = [&](const MailThread* thread) { return !unreadMails(*thread, playerId).empty(); };
    return static_cast<int>(std::ranges::count_if(threadsOf(world, playerId, group), isUnread));
}

/// The newest mails up to a moment. Asking for them counts as reading the thread.
Value readPage(World& world, const Call& call, MailGroup group) {
    // readableThread comes first because world.edit goes by the id alone and knows nothing of the
    // player or the group.
    MailThread& thread = world.edit<MailThread>(readableThread(world, call, group, call[0]).id);
    // The bound is in seconds relative to now. Past moments are negative, so the range has to
    // reach below zero.
    const int until = call[1].integer(-Parameter::MAX_INTEGER);
    const size_t amount = call[2].integer(1);
    // Marks the whole thread, including mails that fall outside the requested page. announcedTo is
    // set as well, so that getUnread does not bring these mails as news later.
    for (Mail& mail : thread.mails) {
        mail.readBy.insert(call.playerId());
        mail.announcedTo.insert(call.playerId());
    }
    std::vector<const Mail*> mails = visibleMails(thread, call.playerId());
    // Taken before the filter below, so the count covers the visible mails of the whole thread and
    // not just those up to the moment.
    const size_t total = mails.size();
    // With until at -60, a mail sent 30 seconds ago is dropped and one sent 90 seconds ago stays.
    std::erase_if(mails, [&](const Mail* mail) { return world.secondsTo(mail->sentAt) > until; });
    Value page = Value::list();
    // Takes the last mails and keeps their order: of 12 mails and an amount of 5 it sends indexes
    // 7 to 11. The min keeps the unsigned subtraction from wrapping around when fewer mails are
    // left than were asked for.
    for (size_t index = mails.size() - std::min(amount, mails.size()); index < mails.size(); ++index)
        page.push(mailRecord(world, thread, *mails[index]));
    // A thread without a visible mail is answered with an empty list instead of a record.
    return total == 0 ? page : Value::record({{"count", total}, {"messages", page}});
}

Value unreadOfThread(World& world, const Call& call, MailGroup group) {
    Value ids = Value::list();
    for (const Mail* mail : unreadMails(readableThread(world, call, group, call[0]), call.playerId()))
        ids.push(mail->id);
    return ids;
}

// Answers with both ids, since the thread may have been opened for this very post and be new to
// the client.
Value postText(World& world, const Call& call, MailThread& thread, const std::string& text) {
    const Id mailId = post(world, thread, {.author = call.playerId(), .text = text});
    return Value::record({{"thread", thread.id}, {"message", mailId}});
}

/// Title, text and thread are the parameters from `first` on.
Value postToForum(World& world, const Call& call, MailGroup group, const Id& forum, int first) {
    // Read before a topic is opened, so a text that is refused leaves no empty topic behind.
    const std::string text = call[first + 1].text(1, MAX_POST_LENGTH);
    // The nil id asks for a new topic. Any other id makes this a reply, and the title parameter is
    // not read.
    if (call[first + 2].id() != NIL_GUID)
        return postText(world, call, world.edit<MailThread>(readableThread(world, call, group, call[first + 2]).id),
                        text);
    MailThread& topic = openThread(world, group, call[first].text(1, MAX_TOPIC_LENGTH));
    topic.forum = forum;
    return postText(world, call, topic, text);
}

/// The thread that has that id, or holds the mail with it.
const MailThread& threadHolding(World& world, const Id& playerId, MailGroup group, const Id& id) {
    // The scan runs over the threads of the whole world, so the group and mayRead tests are what
    // limits the result to this interface and this player. A thread that fails them is answered
    // like one that does not exist.
    for (const auto& [threadId, thread] : world.all<MailThread>()) {
        const bool holds = threadId == id || std::ranges::count(thread.mails, id, &Mail::id) > 0;
        if (holds && thread.group == group && mayRead(world, playerId, thread))
            return thread;
    }
    throw Refusal(Refusal::NOT_POSSIBLE, "there is no such thread or mail");
}

/// A post is deleted by its author or the association's leaders, and a topic goes with its first post.
Value deleteFromForum(World& world, const Call& call, MailGroup group) {
    const Id& playerId = call.playerId();
    // Lower title values rank higher, so the comparison takes in DEPUTY and the titles above it.
    // Membership is read for association forums alone, and city forums have no moderators here.
    const bool moderates =
        group == MailGroup::ASSOCIATION && world.get<Membership>(playerId).title <= CorporationTitles::DEPUTY;
    for (const Parameter& item : call[0].list()) {
        const Id id = item.id();
        // Copied, because erasing the thread below also ends the record that the id comes from.
        // The lookup is repeated for each item, as an earlier item may have removed its thread.
        const Id threadId = threadHolding(world, playerId, group, id).id;
        std::vector<Mail>& mails = world.edit<MailThread>(threadId).mails;
        // A topic's own id stands for its first post, so the author test below then asks who
        // opened the topic.
        const auto mail = id == threadId ? mails.begin() : std::ranges::find(mails, id, &Mail::id);
        require(moderates || mail->author == playerId, "somebody else wrote that", Refusal::FORBIDDEN);
        if (mail == mails.begin())
            world.erase<MailThread>(threadId);
        else
            mails.erase(mail);
    }
    return true;
}

} // namespace

SERVER_FUNCTION(Com, getThreads) {
    const Id& playerId = call.playerId();
    Value towns = Value::record();
    // Topics are grouped by city: two topics of one city end up in a single list under that
    // forum's id.
    for (const MailThread* topic : threadsOf(world, playerId, MailGroup::CITY))
        towns.set(topic->forum, Value(towns[topic->forum]).push(threadSummary(world, playerId, *topic)));
    return Value::record({{"msg", threadSummaries(world, playerId, MailGroup::PERSONAL)},
                          {"corp", threadSummaries(world, playerId, MailGroup::ASSOCIATION)},
                          {"towns", towns}});
}

/// Each personal mail is brought once.
SERVER_FUNCTION(GUI, getUnread) {
    const Id& playerId = call.playerId();
    Value news = Value::list();
    for (const MailThread* thread : threadsOf(world, playerId, MailGroup::PERSONAL)) {
        for (size_t index = 0; index < thread->mails.size(); ++index) {
            if (thread->mails[index].announcedTo.contains(playerId))
                continue;
            news.push(mailRecord(world, *thread, thread->mails[index]));
            // The mail is noted as announced but not as read. Setting readBy is left to readPage,
            // when the player opens the thread.
            world.edit<MailThread>(thread->id).mails[index].announcedTo.insert(playerId);
        }
    }
    const int personal = unreadThreadCount(world, playerId, MailGroup::PERSONAL);
    return Value::record({{"corporation", unreadThreadCount(world, playerId, MailGroup::ASSOCIATION)},
                          {"support", unreadThreadCount(world, playerId, MailGroup::SUPPORT)},
                          {"messages", Value::record({{"unreadThreads", personal}, {"messages", news}})}});
}

SERVER_FUNCTION(Message, send) {
    // The set drops repeated receivers and the sender's own id. A mail addressed to oneself leaves
    // one participant and is refused below.
    std::set<Id> participants = {call.playerId()};
    for (const Parameter& receiver : call[0].list(MAX_MAIL_RECEIVERS)) {
        require(world.find<Player>(receiver.id()), "there is no such player", Refusal::NO_SUCH_PLAYER);
        participants.insert(receiver.id());
    }
    require(participants.size() > 1, "the mail has no receiver");
    // The conversation depends on the set of participants alone, so neither the order of the
    // receivers nor which of them is writing makes a difference.
    return postText(world, call, conversationOf(world, participants), call[2].text(1, MAX_PERSONAL_MAIL_LENGTH));
}

SERVER_FUNCTION(Message, getThread) {
    return readPage(world, call, MailGroup::PERSONAL);
}

SERVER_FUNCTION(Message, getUnreadForThread) {
    return unreadOfThread(world, call, MailGroup::PERSONAL);
}

/// The other participants keep what one of them deletes.
SERVER_FUNCTION(Message, delete) {
    for (const Parameter& item : call[0].list()) {
        const Id id = item.id();
        MailThread& thread = world.edit<MailThread>(threadHolding(world, call.playerId(), MailGroup::PERSONAL, id).id);
        for (Mail& mail : thread.mails) {
            // The thread's id marks every mail in it, a mail's id just that one. announcedTo is
            // set too, so that getUnread does not bring a deleted mail as news.
            if (id == thread.id || id == mail.id) {
                mail.deletedBy.insert(call.playerId());
                mail.announcedTo.insert(call.playerId());
            }
        }
    }
    return true;
}

SERVER_FUNCTION(CityForum, send) {
    // Checked first because the id becomes the topic's forum. It takes up parameter 0, so title,
    // text and thread start at 1.
    require(world.find<City>(call[0].id()), "there is no such city");
    return postToForum(world, call, MailGroup::CITY, call[0].id(), 1);
}

SERVER_FUNCTION(CityForum, getThread) {
    return readPage(world, call, MailGroup::CITY);
}

SERVER_FUNCTION(CityForum, getUnreadForThread) {
    return unreadOfThread(world, call, MailGroup::CITY);
}

SERVER_FUNCTION(CityForum, delete) {
    return deleteFromForum(world, call, MailGroup::CITY);
}

SERVER_FUNCTION(CorporationForum, send) {
    // The forum comes from the player's own association and not from the call, so title, text and
    // thread start at parameter 0.
    return postToForum(world, call, MailGroup::ASSOCIATION, ownAssociation(world, call.playerId()).id, 0);
}

SERVER_FUNCTION(CorporationForum, getThread) {
    return readPage(world, call, MailGroup::ASSOCIATION);
}

SERVER_FUNCTION(CorporationForum, getUnreadForThread) {
    return unreadOfThread(world, call, MailGroup::ASSOCIATION);
}

SERVER_FUNCTION(CorporationForum, delete) {
    return deleteFromForum(world, call, MailGroup::ASSOCIATION);
}

SERVER_FUNCTION(Vossa, getThreads) {
    Value tickets = Value::list();
    for (const MailThread* ticket : threadsOf(world, call.playerId(), MailGroup::SUPPORT)) {
        // The status is 1 when the player has nothing unread in the ticket and 0 while something
        // is.
        tickets.push(Value::record({{"ID", ticket->id},
                                    {"ticketId", ticket->ticket},
                                    {"threadName", ticket->title},
                                    {"created", world.secondsTo(ticket->mails.front().sentAt)},
                                    {"status", unreadMails(*ticket, call.playerId()).empty() ? 1 : 0},
                                    {"userId", call.playerId()},
                                    {"type", MessageType::VOSSA_SUPPORT}}));
    }
    return tickets;
}

SERVER_FUNCTION(Vossa, getThread) {
    return readPage(world, call, MailGroup::SUPPORT);
}

/// The support desk answers a while after each post, in the players' language.
ON_ALARM(supportDeskAnswers) {
    // The key is the thread id that send gave to the alarm. find comes before edit because the
    // alarm rings later, when the thread may no longer exist.
    MailThread* ticket = world.find<MailThread>(key) ? &world.edit<MailThread>(key) : nullptr;
    if (!ticket || ticket->group != MailGroup::SUPPORT)
        return;
    // A ticket may be sent without a title, and the answer then quotes "-" in its place.
    const std::string title = ticket->title.empty() ? "-" : ticket->title;
    const std::string answer = world.speaksGerman()
                                   ? "Danke für deine Nachricht. Wir haben uns dein Ticket „" + title +
                                         "“ angesehen und behalten es im Blick. Viel Freude mit deiner Eisenbahn!"
                                   : "Thank you for writing to us. We have looked into your ticket \"" + title +
                                         "\" and will keep it in mind. Enjoy your railway!";
    post(world, *ticket, {.author = SUPPORT_DESK, .type = MessageType::VOSSA_SUPPORT, .text = answer});
}

SERVER_FUNCTION(Vossa, send) {
    const int number = call[0].integer(NEW_TICKET);
    const std::string text = call[5].text(1, MAX_POST_LENGTH);
    const std::vector<const MailThread*> tickets = threadsOf(world, call.playerId(), MailGroup::SUPPORT);
    // The alarm carries the ticket's thread id as its key, which is how supportDeskAnswers finds
    // the thread again.
    const auto answerLater = [&](const Id& ticketId) {
        world.setAlarm("supportDeskAnswers", ticketId, world.now() + SUPPORT_ANSWERS_AFTER);
    };
    // The number is searched among the player's own tickets, so two players can each have a ticket
    // 1 without reaching the other's.
    if (number != NEW_TICKET) {
        const auto ticket = std::ranges::find(tickets, number, &MailThread::ticket);
        require(ticket != tickets.end(), "there is no such ticket");
        answerLater((*ticket)->id);
        return postText(world, call, world.edit<MailThread>((*ticket)->id), text);
    }
    MailThread& ticket = openThread(world, MailGroup::SUPPORT, call[4].text(0, MAX_TICKET_TITLE_LENGTH));
    // The player is the sole participant; the support desk is not listed although it posts here.
    ticket.participants = {call.playerId()};
    // Counted from the list that was fetched before this ticket was opened: a player with two
    // tickets gets number 3, and the first ticket is number 1.
    ticket.ticket = static_cast<int>(tickets.size()) + 1;
    answerLater(ticket.id);
    return postText(world, call, ticket, text);
}

} // namespace localworld
