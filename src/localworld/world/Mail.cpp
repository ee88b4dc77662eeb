/*
 * Decides who may see which thread and mail, opens threads and adds mails to them. Reading passes
 * `mayRead` for the thread and then `visibleMails`, which drops what the player has deleted. An
 * invitation shows the writing path: `conversationOf` finds or opens the thread, and `post` adds
 * the mail to it.
 */
#include "localworld/world/Mail.h"

#include "localworld/world/Associations.h"
#include "localworld/world/Players.h"
#include "localworld/world/Tracks.h"

namespace localworld {

bool mayRead(World& world, const Id& playerId, const MailThread& thread) {
    if (thread.group == MailGroup::ASSOCIATION) {
        const Association* association = associationOf(world, playerId);
        return association && association->id == thread.forum;
    }
    return thread.group == MailGroup::CITY || thread.participants.contains(playerId);
}

const MailThread* findThread(World& world, const Id& playerId, MailGroup group, const Id& threadId) {
    const MailThread* thread = world.find<MailThread>(threadId);
    return thread && thread->group == group && mayRead(world, playerId, *thread) ? thread : nullptr;
}

std::vector<const MailThread*> threadsOf(World& world, const Id& playerId, MailGroup group) {
    std::vector<const MailThread*> threads;
    for (const auto& [id, thread] : world.all<MailThread>()) {
        // A thread whose mails the player has all deleted is left out until a new one is posted.
        if (thread.group != group || !mayRead(world, playerId, thread) || visibleMails(thread, playerId).empty())
            continue;
        // City topics pass `mayRead` for everyone, so `findThread` can return one that is not
        // listed here.
        if (group != MailGroup::CITY || connectedSites(world, playerId).contains(thread.forum))
            threads.push_back(&thread);
    }
    return threads;
}

std::vector<const Mail*> visibleMails(const MailThread& thread, const Id& playerId) {
    std::vector<const Mail*> mails;
    for (const Mail& mail : thread.mails) {
        if (!mail.deletedBy.contains(playerId))
            mails.push_back(&mail);
    }
    return mails;
}

std::vector<const Mail*> unreadMails(const MailThread& thread, const Id& playerId) {
    std::vector<const Mail*> mails = visibleMails(thread, playerId);
    std::erase_if(mails, [&](const Mail* mail) { return mail->readBy.contains(playerId); });
    return mails;
}

MailThread& openThread(World& world, MailGroup group, const std::string& title) {
    const Id id = world.newId();
    MailThread& thread = world.edit<MailThread>(id);
    thread.id = id;
    thread.group = group;
    thread.title = title;
    return thread;
}

MailThread& conversationOf(World& world, const std::set<Id>& participants) {
    for (const auto& [id, thread] : world.all<MailThread>()) {
        // The sets must be equal: a thread of three players is not the conversation of two of
        // them.
        if (thread.group == MailGroup::PERSONAL && thread.participants == participants)
            return world.edit<MailThread>(id);
    }
    MailThread& thread = openThread(world, MailGroup::PERSONAL);
    thread.participants = participants;
    return thread;
}

// Adding a mail can move the others in memory, so don't keep pointers from `visibleMails` or
// `unreadMails` for this thread across a call. The returned id is a copy.
Id post(World& world, MailThread& thread, Mail mail) {
    if (mail.id.empty())
        mail.id = world.newId();
    mail.sentAt = world.now();
    // The author counts as having read the mail and been told of it, so it is not among their own
    // `unreadMails`.
    mail.readBy = mail.announcedTo = {mail.author};
    return thread.mails.emplace_back(std::move(mail)).id;
}

Value mailRecord(World& world, const MailThread& thread, const Mail& mail) {
    Value record = Value::record({{"ID", mail.id}, {"replyTo", thread.id}, {"type", mail.type}, {"text", mail.text}});
    if (thread.group == MailGroup::SUPPORT)
        return record.set("userId", mail.author).set("created", world.secondsTo(mail.sentAt));
    return record.set("author", mail.author)
        .set("senderID", mail.author)
        .set("title", thread.title)
        .set("releaseDate", world.secondsTo(mail.sentAt));
}

ON_EVENT(InvitationSent, mailInvitation) {
    // Three pairs of id and name, in this order: association, sender, recipient.
    const Value values = Value::list({event.associationId, world.get<Association>(event.associationId).name, event.from,
                                      world.get<Player>(event.from).name, event.to, world.get<Player>(event.to).name});
    // The mail carries the invitation's id, which `post` keeps, so the one can be found from the
    // other.
    post(world, conversationOf(world, {event.from, event.to}),
         {.id = event.invitationId, .author = event.from, .type = MessageType::CORPORATION_INVITE, .text = values});
}

} // namespace localworld
