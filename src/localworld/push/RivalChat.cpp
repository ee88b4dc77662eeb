#include "localworld/push/RivalChat.h"

#include "base/Text.h"
#include "localworld/world/Rivals.h"

namespace localworld {

namespace {

constexpr const char* WORLD_CHANNEL = "_world";
constexpr Time ANSWER_DELAY = 4 * SECOND;
constexpr Time SMALL_TALK_PAUSE = 150 * SECOND;

constexpr const char* SMALL_TALK[] = {
    "Good day, everyone! How are the lines running?",
    "A city only grows when it gets all the goods it asks for.",
    "Just serviced my whole fleet. What a difference in speed!",
    "Long waiting times? Try another factory for the same good.",
    "Prices drop when everybody hauls the same thing.",
    "Saving up for the next engine. Research first, though.",
    "Don't let your bank fill up, or the takings are lost.",
    "Anyone signing up for the next competition?",
    "A licence for your main good pays for itself quickly.",
    "One more track, and then I'll stop. Honestly.",
    "Have you collected your station's bonuses today?",
};

/// "@" stands for the player's name.
constexpr const char* ANSWERS[] = {
    "Hello @, good to have you on the rails!",
    "Busy with my timetables, @, but I'm reading along.",
    "Full steam ahead, @!",
    "Sorry @, a train of mine is waiting. Talk later!",
    "See you in the rankings, @.",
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
    const char* answer = ANSWERS[chat.answerCount++ % std::size(ANSWERS)];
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
        lines.push_back({WORLD_CHANNEL, {speaker, SMALL_TALK[turn % std::size(SMALL_TALK)], world.now()}});
        chat.nextSmallTalk = world.now() + SMALL_TALK_PAUSE;
    }
    for (const RivalLine& said : lines) {
        if (!world.find<Player>(said.receiver))
            addChatLine(world, said.receiver, said.line);
    }
    return lines;
}

} // namespace localworld
