#include "localworld/push/RivalChat.h"

#include "base/Text.h"
#include "localworld/world/Rivals.h"

namespace localworld {

namespace {

constexpr const char* WORLD_CHANNEL = "_world";
constexpr Time ANSWER_DELAY = 4 * SECOND;
constexpr Time SMALL_TALK_PAUSE = 150 * SECOND;

struct Said {
    const char* english;
    const char* german;

    const char* in(const World& world) const { return world.speaksGerman() ? german : english; }
};

constexpr Said SMALL_TALK[] = {
    {"Good day, everyone! How are the lines running?", "Guten Tag zusammen! Wie laufen die Strecken?"},
    {"A city only grows when it gets all the goods it asks for.",
     "Eine Stadt wächst nur, wenn sie alle Waren bekommt, die sie braucht."},
    {"Just serviced my whole fleet. What a difference in speed!",
     "Habe gerade meine ganze Flotte gewartet. Was für ein Unterschied beim Tempo!"},
    {"Long waiting times? Try another factory for the same good.",
     "Lange Wartezeiten? Versucht einen anderen Betrieb für dieselbe Ware."},
    {"Prices drop when everybody hauls the same thing.", "Die Preise fallen, wenn alle dasselbe fahren."},
    {"Saving up for the next engine. Research first, though.",
     "Ich spare auf die nächste Lok. Aber zuerst wird geforscht."},
    {"Don't let your bank fill up, or the takings are lost.",
     "Lasst eure Bank nicht volllaufen, sonst sind die Einnahmen verloren."},
    {"Anyone signing up for the next competition?", "Macht jemand beim nächsten Wettbewerb mit?"},
    {"A licence for your main good pays for itself quickly.",
     "Eine Lizenz für die eigene Hauptware macht sich schnell bezahlt."},
    {"One more track, and then I'll stop. Honestly.", "Noch eine Strecke, dann höre ich auf. Ehrlich."},
    {"Have you collected your station's bonuses today?", "Habt ihr heute schon die Erträge eures Bahnhofs abgeholt?"},
};

/// "@" stands for the player's name.
constexpr Said ANSWERS[] = {
    {"Hello @, good to have you on the rails!", "Hallo @, schön, dass du dabei bist!"},
    {"Busy with my timetables, @, but I'm reading along.", "Ich sitze an meinen Fahrplänen, @, aber ich lese mit."},
    {"Full steam ahead, @!", "Volle Kraft voraus, @!"},
    {"Sorry @, a train of mine is waiting. Talk later!", "Tut mir leid, @, ein Zug von mir wartet. Bis später!"},
    {"See you in the rankings, @.", "Wir sehen uns in der Rangliste, @."},
};

struct RivalChat {
    int smallTalkCount = 0;
    int answerCount = 0;
    Time nextSmallTalk = 0;
    /// In the order in which they are due.
    std::vector<RivalLine> answers;
    STORED(RivalChat, smallTalkCount, answerCount, nextSmallTalk, answers)
};

/// Empty when no rival who is online belongs there.
Id speakerFor(World& world, const std::string& receiver, int turn) {
    const bool isPrivate = world.find<Player>(receiver) != nullptr;
    std::vector<Id> speakers;
    for (const auto& [id, player] : world.all<Player>()) {
        if (isRivalOnline(player) && (isPrivate ? id == receiver : mayUseChannel(world, id, receiver)))
            speakers.push_back(id);
    }
    return speakers.empty() ? Id() : speakers[turn % speakers.size()];
}

bool isSmallTalkDue(World& world) {
    return world.get<RivalChat>().nextSmallTalk <= world.now() && !world.get<Channel>(WORLD_CHANNEL).members.empty();
}

bool isAnswerDue(World& world) {
    const std::vector<RivalLine>& answers = world.get<RivalChat>().answers;
    return !answers.empty() && answers.front().line.time <= world.now();
}

} // namespace

void prepareRivalAnswer(World& world, const std::string& receiver, const ChatLine& heard) {
    RivalChat& chat = world.edit<RivalChat>();
    const Id speaker = speakerFor(world, receiver, chat.answerCount + 1);
    const std::string answerTo = speaker == receiver ? heard.sender : receiver;
    if (speaker.empty() || std::ranges::count(chat.answers, answerTo, &RivalLine::receiver) > 0)
        return;
    const char* answer = ANSWERS[chat.answerCount++ % std::size(ANSWERS)].in(world);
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
    while (isAnswerDue(world)) {
        lines.push_back(chat.answers.front());
        chat.answers.erase(chat.answers.begin());
    }
    if (isSmallTalkDue(world)) {
        const int turn = chat.smallTalkCount++;
        const Id speaker = speakerFor(world, WORLD_CHANNEL, turn);
        lines.push_back({WORLD_CHANNEL, {speaker, SMALL_TALK[turn % std::size(SMALL_TALK)].in(world), world.now()}});
        chat.nextSmallTalk = world.now() + SMALL_TALK_PAUSE;
    }
    for (const RivalLine& said : lines) {
        if (!world.find<Player>(said.receiver))
            addChatLine(world, said.receiver, said.line);
    }
    return lines;
}

} // namespace localworld
