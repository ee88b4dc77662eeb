#pragma once

#include "enums/vestrel/MessageType.h"
#include "localworld/world/World.h"

namespace localworld {

enum class MailGroup { PERSONAL, CITY, ASSOCIATION, SUPPORT };

struct Mail {
    Id id = {};
    Id author = {};
    /// One of `MessageType`.
    int type = MessageType::MAIL;
    /// A text or, for system mail, a list of values.
    Value text = {};
    Time sentAt = 0;
    /// Who has been shown it, whose client has been told of it, and who has deleted it.
    std::set<Id> readBy = {};
    std::set<Id> announcedTo = {};
    std::set<Id> deletedBy = {};
    STORED(Mail, id, author, type, text, sentAt, readBy, announcedTo, deletedBy)
};

/// A conversation, a forum topic or a support ticket, stored under its id.
struct MailThread {
    Id id;
    MailGroup group = MailGroup::PERSONAL;
    /// The city or association of a topic.
    Id forum;
    std::string title;
    /// Of a conversation or a ticket.
    std::set<Id> participants;
    int ticket = 0;
    std::vector<Mail> mails;
    STORED(MailThread, id, group, forum, title, participants, ticket, mails)
};

/// City forums are open to all, an association's to its members, and the rest to their participants.
bool mayRead(World& world, const Id& playerId, const MailThread& thread);
/// Null unless it is of that group, and the player may read it.
const MailThread* findThread(World& world, const Id& playerId, MailGroup group, const Id& threadId);
/// Those of the group that are listed for the player; of the city forums, those of the connected cities.
std::vector<const MailThread*> threadsOf(World& world, const Id& playerId, MailGroup group);
std::vector<const Mail*> visibleMails(const MailThread& thread, const Id& playerId);
std::vector<const Mail*> unreadMails(const MailThread& thread, const Id& playerId);

MailThread& openThread(World& world, MailGroup group, const std::string& title = {});
/// The one conversation of exactly these players, which is opened if need be.
MailThread& conversationOf(World& world, const std::set<Id>& participants);
/// Stamps the mail with the time and, unless it has one, an id, which it returns.
Id post(World& world, MailThread& thread, Mail mail);

/// The mail as the client reads it.
Value mailRecord(World& world, const MailThread& thread, const Mail& mail);

} // namespace localworld
