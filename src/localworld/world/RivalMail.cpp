/*
 * Writes mail in the rivals' names at two moments. When a veteran is settled, a conversation, a
 * friend request and forum topics are filled with posts that are dated back and marked as read or
 * announced afterwards. When an hour passes, the hour's number decides whether each human gets a
 * friend request, an invitation or nothing. Both handlers choose among the rivals outside the
 * player's association, and whether a request was made before is read from the contacts of both
 * sides.
 */
#include "base/GUIDUtil.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Contacts.h"
#include "localworld/world/Events.h"
#include "localworld/world/Mail.h"
#include "localworld/world/Players.h"
#include "localworld/world/Tracks.h"

// What the rivals write: the veteran finds conversations and forums with some history, and now and then a rival asks a
// player to be friends or, a player without an association, to join one.

namespace localworld {

namespace {

/// Once a day of the world a rival asks each player to be friends, and half a day later one invites each player who
/// has no association.
constexpr int HOURS_BETWEEN_REQUESTS = 24;

struct Line {
    const char* english;
    const char* german;

    // The language is settled when a mail is written, since the thread stores the finished text.
    std::string in(const World& world) const { return world.speaksGerman() ? german : english; }
};

constexpr Line CONVERSATION[] = {
    {"Good evening! Your coal trains pass my station every hour. Shall we share the line to the mine?",
     "Guten Abend! Deine Kohlezüge fahren stündlich an meinem Bahnhof vorbei. Teilen wir uns die Strecke zur Grube?"},
    {"Gladly, as long as the waiting times stay short.", "Gern, solange die Wartezeiten kurz bleiben."},
    {"Then it's settled. I've just bought two more wagons for it.",
     "Dann ist es abgemacht. Ich habe gerade zwei Waggons mehr dafür gekauft."},
};
constexpr Line TOWN_TOPIC = {"Goods for the town", "Waren für die Stadt"};
constexpr Line TOWN_POSTS[] = {
    {"The town asks for more bread and tools. Who can bring them?",
     "Die Stadt braucht mehr Brot und Werkzeug. Wer kann liefern?"},
    {"I'll send a train with tools tomorrow.", "Ich schicke morgen einen Zug mit Werkzeug."},
};
constexpr Line OLD_TOPIC = {"Welcome, new suppliers", "Willkommen, neue Lieferanten"};
constexpr Line OLD_POST = {"Glad to see more trains here. The station can take them all.",
                           "Schön, dass hier mehr Züge fahren. Der Bahnhof schafft sie alle."};
constexpr Line ASSOCIATION_TOPIC = {"Plans for the headquarters", "Pläne für den Hauptsitz"};
constexpr Line ASSOCIATION_POSTS[] = {
    {"We need two more donations for the next level of the headquarters.",
     "Für die nächste Stufe des Hauptsitzes fehlen noch zwei Spenden."},
    {"Mine is in. Who's next?", "Meine ist drin. Wer ist der Nächste?"},
};

/// Posts the lines in turn, the first `firstAgo` before now and each later one `step` after the one before.
MailThread& postHistory(World& world, MailThread& thread, const std::vector<std::pair<Id, std::string>>& posts,
                        Time firstAgo, Time step) {
    // Two days ago with a step of 20 hours puts three posts 48, 28 and 8 hours back. The caller
    // has to choose both so that the last one does not land in the future.
    Time sentAt = world.now() - firstAgo;
    for (const auto& [author, text] : posts) {
        post(world, thread, {.author = author, .text = text});
        // The post just made is the thread's last mail, so its time can be set back here.
        thread.mails.back().sentAt = sentAt;
        sentAt += step;
    }
    return thread;
}

void markRead(MailThread& thread, const Id& reader) {
    for (Mail& mail : thread.mails) {
        mail.readBy.insert(reader);
        // Something read needs no notice either, so the reader goes into both sets.
        mail.announcedTo.insert(reader);
    }
}

/// What was written before the player came needs no notice.
void markAnnounced(MailThread& thread, const Id& reader) {
    for (Mail& mail : thread.mails)
        mail.announcedTo.insert(reader);
}

std::vector<Id> rivalsOutside(World& world, const Id& associationId) {
    std::vector<Id> rivals;
    for (const auto& [id, player] : world.all<Player>()) {
        const Membership* membership = world.find<Membership>(id);
        // A rival without any membership counts as outside. Callers pass an empty id for a player
        // who has no association, and then the members of every association qualify too.
        if (player.isRival() && (!membership || membership->associationId != associationId))
            rivals.push_back(id);
    }
    return rivals;
}

void askToBeFriends(World& world, const Id& rival, const Id& player) {
    // The request is stored on the rival's side only, under the player's id, which is why
    // `hasRelation` has to look at both sides.
    world.edit<Contacts>(rival).statuses[player] = ContactStatus::ASKED;
    post(world, conversationOf(world, {rival, player}),
         {.author = rival, .type = MessageType::FRIEND, .text = Value::list({rival, world.get<Player>(rival).name})});
}

bool hasRelation(World& world, const Id& rival, const Id& player) {
    // Any status counts, whatever it is, so a rival with an unanswered request does not ask again.
    return world.get<Contacts>(rival).statuses.contains(player) || world.get<Contacts>(player).statuses.contains(rival);
}

} // namespace

ON_EVENT(PlayerSettled, seedVeteranMail) {
    const Id& veteran = event.player.id;
    if (event.player.kind != PlayerKind::VETERAN)
        return;
    const Association* association = associationOf(world, veteran);
    const std::vector<Id> strangers = rivalsOutside(world, association ? association->id : Id());
    // Three different rivals are needed: the first leads the conversation, the second asks to be
    // friends and the third opens the town's topic. With fewer, the veteran gets none of the mail
    // below.
    if (strangers.size() < 3)
        return;

    MailThread& talk = postHistory(world, conversationOf(world, {strangers[0], veteran}),
                                   {{strangers[0], CONVERSATION[0].in(world)},
                                    {veteran, CONVERSATION[1].in(world)},
                                    {strangers[0], CONVERSATION[2].in(world)}},
                                   2 * DAY, 20 * HOUR);
    markRead(talk, veteran);
    // The rival's last line, 8 hours old, becomes unread again but stays announced: the veteran
    // finds one open message without a notice for it.
    talk.mails.back().readBy.erase(veteran);
    askToBeFriends(world, strangers[1], veteran);
    MailThread& request = conversationOf(world, {strangers[1], veteran});
    // `askToBeFriends` has just posted into this conversation, so its last mail is the request,
    // which now looks an hour old. It is announced below but not read.
    request.mails.back().sentAt = world.now() - HOUR;
    markAnnounced(request, veteran);

    std::vector<Id> towns;
    for (const Id& site : connectedSites(world, veteran)) {
        // Connected sites include factories; only a city has a `City` record.
        if (world.find<City>(site))
            towns.push_back(site);
    }
    // Moves the home town to the front if it is connected, so that it gets the lively topic. The
    // other towns keep their order.
    if (std::ranges::count(towns, event.player.homeTown) > 0) {
        std::erase(towns, event.player.homeTown);
        towns.insert(towns.begin(), event.player.homeTown);
    }
    if (!towns.empty()) {
        MailThread& topic = openThread(world, MailGroup::CITY, TOWN_TOPIC.in(world));
        topic.forum = towns.front();
        // The posts lie 5 and 2 hours back and stay unread, but give no notice.
        markAnnounced(postHistory(world, topic,
                                  {{strangers[2], TOWN_POSTS[0].in(world)}, {strangers[0], TOWN_POSTS[1].in(world)}},
                                  5 * HOUR, 3 * HOUR),
                      veteran);
    }
    if (towns.size() > 1) {
        MailThread& topic = openThread(world, MailGroup::CITY, OLD_TOPIC.in(world));
        topic.forum = towns[1];
        // A single post, so the step of 0 is never used. Being three days old, it is marked as
        // read.
        markRead(postHistory(world, topic, {{strangers[1], OLD_POST.in(world)}}, 3 * DAY, 0), veteran);
    }
    if (association) {
        std::vector<Id> members = membersOf(world, association->id);
        // The veteran must not appear as an author, and two other members are needed to ask and to
        // answer. Their posts lie 24 hours and 1 hour back.
        std::erase(members, veteran);
        if (members.size() >= 2) {
            MailThread& topic = openThread(world, MailGroup::ASSOCIATION, ASSOCIATION_TOPIC.in(world));
            topic.forum = association->id;
            markRead(postHistory(
                         world, topic,
                         {{members[0], ASSOCIATION_POSTS[0].in(world)}, {members[1], ASSOCIATION_POSTS[1].in(world)}},
                         DAY, 23 * HOUR),
                     veteran);
        }
    }
}

ON_EVENT(HourPassed, rivalsReachOut) {
    // Whole hours since the world began. Hour 48 asks for friendship, hour 60 invites because 60 %
    // 24 is 12, and hour 50 does neither.
    const int hour = static_cast<int>((world.now() - world.startedAt()) / HOUR);
    const bool asksFriends = hour % HOURS_BETWEEN_REQUESTS == 0;
    const bool invites = hour % HOURS_BETWEEN_REQUESTS == HOURS_BETWEEN_REQUESTS / 2;
    if (!asksFriends && !invites)
        return;
    std::vector<Id> humans;
    for (const auto& [id, player] : world.all<Player>()) {
        // A human who has not chosen a home town yet is left alone.
        if (!player.isRival() && !player.homeTown.empty())
            humans.push_back(id);
    }
    // Drawn from the hour rather than the world's random source, whose later draws stay as they were.
    const auto pick = [&](const std::vector<Id>& candidates) {
        // The number of the day goes around the list: on day 5 with three candidates it picks
        // index 2. The list must not be empty, as the remainder would divide by zero, so both
        // callers test it first.
        return candidates[static_cast<size_t>(hour / HOURS_BETWEEN_REQUESTS) % candidates.size()];
    };
    for (const Id& player : humans) {
        const Association* own = associationOf(world, player);
        std::vector<Id> candidates = rivalsOutside(world, own ? own->id : Id());
        if (asksFriends) {
            // Rivals who already have a relation drop out, so the requests of later days come from
            // others until nobody is left.
            std::erase_if(candidates, [&](const Id& rival) { return hasRelation(world, rival, player); });
            if (!candidates.empty())
                askToBeFriends(world, pick(candidates), player);
        } else if (!own && !world.find<Membership>(player)) {
            // The highest title has the lowest number, so this keeps the rivals with a title up to
            // `DEPUTY` and drops ordinary members and free agents.
            std::erase_if(candidates, [&](const Id& rival) {
                const Membership* membership = world.find<Membership>(rival);
                return !membership || membership->title > CorporationTitles::DEPUTY;
            });
            if (!candidates.empty())
                inviteToAssociation(world, pick(candidates), player);
        }
    }
}

} // namespace localworld
