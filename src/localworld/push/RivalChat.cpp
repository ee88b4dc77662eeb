/*
 * Decides which rival speaks, when and with what words. `prepareRivalAnswer` queues an answer to a
 * line that was heard, and `isRivalLineDue` tells, without changing anything, whether something
 * can be said now. `takeRivalLines` then removes the due answers, adds small talk when its pause
 * is over, and writes channel lines to the history. The lines it returns are gone from the queue,
 * so its caller must send them. What has to last between calls is held in the world's `RivalChat`.
 */
#include "localworld/push/RivalChat.h"

#include "base/Text.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Trains.h"

#include <cctype>

namespace localworld {

namespace {

constexpr const char* WORLD_CHANNEL = "_world";
constexpr Time ANSWER_DELAY = 4 * SECOND;
constexpr Time SMALL_TALK_PAUSE = 150 * SECOND;

struct Said {
    const char* english;
    const char* german;

    // The language is chosen when a line is made, and the line is stored in that language.
    const char* in(const World& world) const { return world.speaksGerman() ? german : english; }
};

/// A rival greets whoever is there first; what follows comes from `SMALL_TALK` in an order of each world's own.
constexpr Said GREETING = {"Good day, everyone! How are the lines running?",
                           "Guten Tag zusammen! Wie laufen die Strecken?"};

/// What a line needs to know of the world and of the rival who says it.
enum class Topic { NONE, ASSOCIATION, TRAINS, ERA, DAY };

struct Talk {
    Topic topic;
    /// "@" stands for what the topic gives: the rival's association, their number of trains, the era's number or the
    /// world's day.
    Said said;
};

// `talkToCome` holds places in this table, so moving or removing entries changes what places
// already dealt point to. Some lines must keep `Topic::NONE`, because `nextTalk` relies on them to
// find something for a speaker whom no other topic fits.
constexpr Talk SMALL_TALK[] = {
    {Topic::NONE,
     {"A city only grows when it gets all the goods it asks for.",
      "Eine Stadt wächst nur, wenn sie alle Waren bekommt, die sie braucht."}},
    {Topic::NONE,
     {"Just serviced my whole fleet. What a difference in speed!",
      "Habe gerade meine ganze Flotte gewartet. Was für ein Unterschied beim Tempo!"}},
    {Topic::NONE,
     {"Long waiting times? Try another factory for the same good.",
      "Lange Wartezeiten? Versucht einen anderen Betrieb für dieselbe Ware."}},
    {Topic::NONE,
     {"Prices drop when everybody hauls the same thing.", "Die Preise fallen, wenn alle dasselbe fahren."}},
    {Topic::NONE,
     {"Saving up for the next engine. Research first, though.",
      "Ich spare auf die nächste Lok. Aber zuerst wird geforscht."}},
    {Topic::NONE,
     {"Don't let your bank fill up, or the takings are lost.",
      "Lasst eure Bank nicht volllaufen, sonst sind die Einnahmen verloren."}},
    {Topic::NONE, {"Anyone signing up for the next competition?", "Macht jemand beim nächsten Wettbewerb mit?"}},
    {Topic::NONE,
     {"A licence for your main good pays for itself quickly.",
      "Eine Lizenz für die eigene Hauptware macht sich schnell bezahlt."}},
    {Topic::NONE, {"One more track, and then I'll stop. Honestly.", "Noch eine Strecke, dann höre ich auf. Ehrlich."}},
    {Topic::NONE,
     {"Have you collected your station's bonuses today?", "Habt ihr heute schon die Erträge eures Bahnhofs abgeholt?"}},
    {Topic::NONE,
     {"My coal trains ran full all night. The mine can hardly keep up.",
      "Meine Kohlezüge sind die ganze Nacht voll gefahren. Die Grube kommt kaum nach."}},
    {Topic::NONE,
     {"I gave my oldest engine a new livery. It runs no faster, but it looks grand.",
      "Meine älteste Lok hat eine neue Lackierung. Schneller fährt sie nicht, aber sie sieht prächtig aus."}},
    {Topic::NONE,
     {"Someone outbid me for the wood licence again. Next time!",
      "Schon wieder hat mich jemand bei der Holzlizenz überboten. Nächstes Mal!"}},
    {Topic::NONE,
     {"My station's hotel is full of travellers this week.",
      "Das Hotel an meinem Bahnhof ist diese Woche voller Reisender."}},
    {Topic::NONE,
     {"Two trains on one short route earn more than one on a long one.",
      "Zwei Züge auf einer kurzen Strecke bringen mehr als einer auf einer langen."}},
    {Topic::NONE,
     {"The towns near me are asking for tools. Who has a factory for them?",
      "Die Städte bei mir wollen Werkzeug. Wer hat einen Betrieb dafür?"}},
    {Topic::NONE,
     {"I invested in the sawmill by my line. My trains hardly wait there now.",
      "Ich habe ins Sägewerk an meiner Strecke investiert. Meine Züge warten dort kaum noch."}},
    {Topic::NONE,
     {"Lost a whole afternoon to a broken-down engine. Service them, friends!",
      "Ein ganzer Nachmittag weg wegen einer liegen gebliebenen Lok. Wartet eure Züge, Leute!"}},
    {Topic::NONE,
     {"Just won a ticket in the station lottery: a free wagon!",
      "Gerade ein Los in der Bahnhofslotterie gewonnen: ein Gratis-Waggon!"}},
    {Topic::NONE,
     {"Who else is racing for the capital? My cities are close.",
      "Wer kämpft noch um die Hauptstadt? Meine Städte sind nah dran."}},
    {Topic::NONE,
     {"My passenger train is the pride of the company. Always on time.",
      "Mein Personenzug ist der Stolz der Firma. Immer pünktlich."}},
    {Topic::NONE,
     {"Careful with the last slot in the engine house. I keep mine for a bonus engine.",
      "Vorsicht mit dem letzten Platz im Lokschuppen. Ich halte meinen für eine Bonuslok frei."}},
    {Topic::ASSOCIATION,
     {"We at @ are looking for members. Anyone with a few trains to spare?",
      "Wir bei @ suchen Mitglieder. Hat jemand ein paar Züge übrig?"}},
    {Topic::ASSOCIATION,
     {"The headquarters of @ needs just a few more donations.",
      "Dem Hauptsitz von @ fehlen nur noch ein paar Spenden."}},
    {Topic::ASSOCIATION,
     {"@ has its eye on the next competition. Watch out!",
      "@ hat den nächsten Wettbewerb im Blick. Nehmt euch in Acht!"}},
    {Topic::TRAINS,
     {"All @ of my trains are on the rails today. Not one in the sidings!",
      "Alle @ meiner Züge sind heute unterwegs. Keiner steht auf dem Abstellgleis!"}},
    {Topic::TRAINS,
     {"@ trains and still not enough wagons. Where does the money go?",
      "@ Züge und immer noch zu wenig Waggons. Wo bleibt nur das Geld?"}},
    {Topic::ERA,
     {"Era @ already! Time to see what the laboratory has for us.",
      "Schon Epoche @! Zeit, zu sehen, was das Labor für uns hat."}},
    {Topic::ERA,
     {"The engines of era @ are a joy. I sold my old ones to the museum.",
      "Die Loks der Epoche @ sind eine Freude. Meine alten stehen jetzt im Museum."}},
    {Topic::DAY,
     {"Day @ of this world, and the towns keep growing.", "Tag @ in dieser Welt, und die Städte wachsen weiter."}},
    {Topic::DAY,
     {"On day @ I still remember my first little steam engine.",
      "An Tag @ denke ich noch gern an meine erste kleine Dampflok."}},
};

/// "@" stands for the player's name.
constexpr Said ANSWERS[] = {
    {"Hello @, good to have you on the rails!", "Hallo @, schön, dass du dabei bist!"},
    {"Busy with my timetables, @, but I'm reading along.", "Ich sitze an meinen Fahrplänen, @, aber ich lese mit."},
    {"Full steam ahead, @!", "Volle Kraft voraus, @!"},
    {"Sorry @, a train of mine is waiting. Talk later!", "Tut mir leid, @, ein Zug von mir wartet. Bis später!"},
    {"See you in the rankings, @.", "Wir sehen uns in der Rangliste, @."},
};

// One record for each world. `smallTalkCount` chooses the speaker of small talk and marks the
// greeting. `answerCount` chooses the speaker and the wording of answers, and goes up only when
// one is queued.
struct RivalChat {
    int smallTalkCount = 0;
    int answerCount = 0;
    Time nextSmallTalk = 0;
    /// In the order in which they are due.
    std::vector<RivalLine> answers;
    /// The places in `SMALL_TALK` that are still to come, the next one last.
    std::vector<int> talkToCome;
    STORED(RivalChat, smallTalkCount, answerCount, nextSmallTalk, answers, talkToCome)
};

bool isWordCharacter(char c) {
    // The cast is needed because `isalnum` is undefined for negative values. Bytes from 0x80 up
    // belong to letters such as "ö" in UTF-8 and count as part of a word, so "J" is not found in
    // "Jörg".
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

/// Where the name first stands in the text as words of their own, ignoring case; npos when it does not.
std::size_t findName(const std::string& text, const std::string& name) {
    // A hit inside a longer word is passed over and the search goes on one byte further. For "ann"
    // in "anna ann" the hit at 0 is followed by "a" and fails; the one at 5 ends with the text and
    // counts.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isWordCharacter(text[at - 1])) && (end == text.size() || !isWordCharacter(text[end])))
            return at;
    }
    return std::string::npos;
}

/// The speaker whom the line turns to by full or first name, the one named first; empty when it names none.
Id addressedIn(World& world, const std::vector<Id>& speakers, std::string_view line) {
    const std::string text = toLowerAscii(line);
    Id addressed;
    std::size_t earliest = std::string::npos;
    for (const Id& speaker : speakers) {
        const std::string name = toLowerAscii(world.get<Player>(speaker).name);
        std::size_t at = findName(text, name);
        // Falls back to what stands before the first space, "karl" for "karl may". A name without
        // a space is simply searched for again.
        if (at == std::string::npos)
            at = findName(text, name.substr(0, name.find(' ')));
        // `npos` is the largest value, so a name that was not found is never the earliest. On a
        // tie the speaker who comes first in the list stays.
        if (at < earliest) {
            earliest = at;
            addressed = speaker;
        }
    }
    return addressed;
}

/// Empty when no rival who is online belongs there. In a channel the rival whom the heard line names speaks, and
/// otherwise the one whose turn it is.
Id speakerFor(World& world, const std::string& receiver, int turn, std::string_view heard = {}) {
    const bool isPrivate = world.find<Player>(receiver) != nullptr;
    std::vector<Id> speakers;
    for (const auto& [id, player] : world.all<Player>()) {
        // In a private talk only the receiver can answer, and only if they are a rival who is
        // online. For a human receiver the list stays empty and nobody speaks.
        if (isRivalOnline(player) && (isPrivate ? id == receiver : mayUseChannel(world, id, receiver)))
            speakers.push_back(id);
    }
    if (const Id addressed = addressedIn(world, speakers, heard); !addressed.empty())
        return addressed;
    // The turn runs round the list: turn 7 with three speakers gives 7 % 3 = 1, the second of
    // them.
    return speakers.empty() ? Id() : speakers[turn % speakers.size()];
}

bool isSmallTalkDue(World& world) {
    // `nextSmallTalk` begins at 0, so the first line is due as soon as the world channel has a
    // member.
    return world.get<RivalChat>().nextSmallTalk <= world.now() && !world.get<Channel>(WORLD_CHANNEL).members.empty();
}

/// What the topic gives for this speaker; empty when the speaker has nothing to say on it.
std::string aboutTopic(World& world, Topic topic, const Id& speaker) {
    switch (topic) {
    case Topic::NONE:
        // Any text that is not empty will do: it says that the line fits, and `nextTalk` does not
        // print it for this topic.
        return "-";
    case Topic::ASSOCIATION: {
        const Association* association = associationOf(world, speaker);
        return association ? association->name : "";
    }
    case Topic::TRAINS: {
        const std::size_t trains = trainsOf(world, speaker).size();
        // The lines speak of trains in the plural, so a single train gives nothing.
        return trains > 1 ? std::to_string(trains) : "";
    }
    case Topic::ERA:
        // Eras and days are counted from 0 but shown from 1. The first of each gives nothing, so
        // the earliest number that is said is 2.
        return world.era() > 0 ? std::to_string(world.era() + 1) : "";
    case Topic::DAY:
        return world.day() > 0 ? std::to_string(world.day() + 1) : "";
    }
    return "";
}

/// Deals the small talk anew, in an order of the world's own, never beginning with the line that ended the last round.
void shuffleTalk(World& world, RivalChat& chat, int last) {
    Random random = world.random();
    std::vector<int> order;
    for (int place = 0; place < int(std::size(SMALL_TALK)); ++place)
        order.push_back(place);
    // A shuffle from the back: each place swaps with a random one at or below it.
    for (int place = int(order.size()) - 1; place > 0; --place)
        std::swap(order[place], order[random.below(place + 1)]);
    // The back is dealt next, so a line that has just been said moves to the front and comes last.
    // A `last` of -1 matches no place and leaves the order as it is.
    if (order.back() == last)
        std::swap(order.back(), order.front());
    chat.talkToCome = std::move(order);
}

/// The next line that the speaker has something to say on; a line that does not fit the speaker waits for another.
std::string nextTalk(World& world, RivalChat& chat, const Id& speaker) {
    // `takeRivalLines` has counted this line already, so 1 means the world's first small talk.
    if (chat.smallTalkCount == 1)
        return GREETING.in(world);
    // The first try goes through what is left of the round. If nothing there fits, the second has
    // a whole new round, in which a line without a topic fits any speaker.
    for (int tries = 0; tries < 2; ++tries) {
        if (chat.talkToCome.empty())
            shuffleTalk(world, chat, -1);
        // Goes from the back, where the next line is. Lines that are skipped keep their places and
        // are tried first again for the next speaker.
        for (auto place = chat.talkToCome.rbegin(); place != chat.talkToCome.rend(); ++place) {
            const Talk& talk = SMALL_TALK[*place];
            const std::string about = aboutTopic(world, talk.topic, speaker);
            if (about.empty())
                continue;
            // Copied because the erase makes the iterator invalid. The base of a reverse iterator
            // lies one element further on, hence the step to the next before `base()`.
            const int taken = *place;
            chat.talkToCome.erase(std::next(place).base());
            // Dealt at once, while the line just taken is still known, so that the new round does
            // not begin with it.
            if (chat.talkToCome.empty())
                shuffleTalk(world, chat, taken);
            return talk.topic == Topic::NONE ? talk.said.in(world) : replaceFirst(talk.said.in(world), "@", about);
        }
        // Nothing that is left fits this speaker: a new round begins.
        chat.talkToCome.clear();
    }
    return GREETING.in(world);
}

bool isAnswerDue(World& world) {
    const std::vector<RivalLine>& answers = world.get<RivalChat>().answers;
    // The front is the earliest: answers are added at the back, all with the same delay.
    return !answers.empty() && answers.front().line.time <= world.now();
}

} // namespace

void prepareRivalAnswer(World& world, const std::string& receiver, const ChatLine& heard) {
    RivalChat& chat = world.edit<RivalChat>();
    // The turn is one ahead of the count, so with two or more rivals in the world channel the
    // first unaddressed answer comes from the second, while the first gives the greeting.
    const Id speaker = speakerFor(world, receiver, chat.answerCount + 1, heard.text);
    // In a private talk the speaker is the receiver, and the answer goes back to whoever wrote. In
    // a channel it goes to the channel.
    const std::string answerTo = speaker == receiver ? heard.sender : receiver;
    // At most one answer waits for each player or channel, so lines that arrive within the delay
    // of four seconds get no further ones.
    if (speaker.empty() || std::ranges::count(chat.answers, answerTo, &RivalLine::receiver) > 0)
        return;
    const char* answer = ANSWERS[chat.answerCount++ % std::size(ANSWERS)].in(world);
    // The due time is also the time of the line, so the client sees when it was said and not when
    // it was queued.
    chat.answers.push_back(
        {answerTo,
         {speaker, replaceFirst(answer, "@", world.get<Player>(heard.sender).name), world.now() + ANSWER_DELAY}});
}

bool isRivalLineDue(World& world) {
    return isAnswerDue(world) || isSmallTalkDue(world);
}

std::vector<RivalLine> takeRivalLines(World& world) {
    RivalChat& chat = world.edit<RivalChat>();
    std::vector<RivalLine> lines;
    // `isAnswerDue` looks at the same stored list, so each erase brings the next answer to the
    // front until one is still in the future.
    while (isAnswerDue(world)) {
        lines.push_back(chat.answers.front());
        chat.answers.erase(chat.answers.begin());
    }
    if (isSmallTalkDue(world)) {
        // The speaker's turn uses the count before the increase, 0 at first, while `nextTalk` sees
        // it after, 1 at first.
        const int turn = chat.smallTalkCount++;
        const Id speaker = speakerFor(world, WORLD_CHANNEL, turn);
        lines.push_back({WORLD_CHANNEL, {speaker, nextTalk(world, chat, speaker), world.now()}});
        // Counted from now and not from the time it was due, so a long quiet spell is followed by
        // one line and not by all that were missed.
        chat.nextSmallTalk = world.now() + SMALL_TALK_PAUSE;
    }
    for (const RivalLine& said : lines) {
        // A receiver that is no player is a channel. Its lines enter the history only now, in the
        // order in which they are said; private answers are not kept.
        if (!world.find<Player>(said.receiver))
            addChatLine(world, said.receiver, said.line);
    }
    return lines;
}

} // namespace localworld
