/*
 * Checks what the rivals say in the world channel, unasked and in answer to the player. Lines are
 * prepared and taken inside transactions, and time has to pass in between, so the tests alternate
 * transactions with skips of the clock. Small talk is compared within one world and between two;
 * answers are judged by who sends them.
 */
#include "localworld/push/RivalChat.h"

#include "base/Text.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Players.h"
#include "localworld/world/Rivals.h"
#include "support/localworld/WorldTest.h"

#include <algorithm>
#include <set>

namespace localworld {

namespace {

class RivalChatTest : public WorldTest {
protected:
    void SetUp() override { start(StartState::VETERAN); }

    /// What the rivals say in a world's channel over that many pauses, with the player reading along.
    std::vector<std::string> smallTalk(World& chatWorld, int count) {
        // The player joins the channel first, as the reader for whom the rivals talk.
        chatWorld.transaction([&] { chatWorld.edit<Channel>("_world").members.insert(playerId); });
        std::vector<std::string> said;
        // A pause may bring no line, so there are three tries for each one wanted: 90 pauses at
        // most for 30 lines. The result can still be shorter than count.
        for (int pause = 0; pause < 3 * count && int(said.size()) < count; ++pause) {
            chatWorld.transaction([&] {
                for (const RivalLine& line : takeRivalLines(chatWorld)) {
                    // The lines taken may be meant for other channels, and those are left out.
                    if (line.receiver == "_world")
                        said.push_back(line.line.text);
                }
            });
            skip(151 * SECOND);
            // The world passed in may be the second one, so it is brought up to the new time
            // explicitly.
            chatWorld.catchUp();
        }
        return said;
    }
};

TEST_F(RivalChatTest, SmallTalkGreetsFirstThenNeverRepeatsWithinARoundAndDiffersBetweenWorlds) {
    const std::vector<std::string> said = smallTalk(world, 30);
    EXPECT_EQ(said.front(), "Good day, everyone! How are the lines running?");
    // A set drops duplicates, so equal sizes mean that no line came twice.
    EXPECT_EQ(std::set(said.begin(), said.end()).size(), said.size());
    // A rival speaks of the association that it belongs to, by name.
    const auto namesAnAssociation = [this](const std::string& line) {
        return std::ranges::any_of(world.all<Association>(), [&line](const auto& association) {
            return line.find(association.second.name) != std::string::npos;
        });
    };
    EXPECT_TRUE(std::ranges::any_of(said, namesAnAssociation));
    EXPECT_TRUE(
        std::ranges::none_of(said, [](const std::string& line) { return line.find('@') != std::string::npos; }));

    // A second world on the same clock. It opens with the same greeting, but what follows must
    // differ.
    World& other = *worlds.find("europe");
    const std::vector<std::string> elsewhere = smallTalk(other, 30);
    EXPECT_EQ(elsewhere.front(), said.front());
    EXPECT_NE(elsewhere, said);
}

TEST_F(RivalChatTest, TheRivalWhomAPlayerNamesInAChannelAnswers) {
    // The answers come from rivals who are online, so the names are picked among those. Two are
    // needed to tell a named rival from one whose turn it is.
    std::vector<Id> online;
    for (const auto& [id, player] : world.all<Player>()) {
        if (isRivalOnline(player))
            online.push_back(id);
    }
    ASSERT_GE(online.size(), 2);
    const std::string ada = world.get<Player>(online[0]).name;
    const std::string basil = world.get<Player>(online[1]).name;
    // The part before the first space. A name without a space is kept whole, since find then
    // returns npos.
    const std::string basilFirst = basil.substr(0, basil.find(' '));
    // Says one thing as the player and returns the id of the rival who answers first. The id is
    // empty if no line came within five seconds or if the first was for another channel.
    const auto answerer = [&](const std::string& said) {
        world.transaction([&] { prepareRivalAnswer(world, "_world", {playerId, said, world.now()}); });
        skip(5 * SECOND);
        std::vector<RivalLine> lines;
        world.transaction([&] { lines = takeRivalLines(world); });
        return lines.empty() || lines.front().receiver != "_world" ? Id() : lines.front().line.sender;
    };
    // The same rival twice in a row, where the turn would pass to another.
    EXPECT_EQ(answerer("Good evening, " + basilFirst + "!"), online[1]);
    // Neither the @ nor the capitals may keep the name from being recognised.
    EXPECT_EQ(answerer("@" + toUpperAscii(basil) + " how are your lines?"), online[1]);
    // Basil stands first in the sentence and Ada first in the list of those online, so the order
    // in the text decides.
    EXPECT_EQ(answerer(basilFirst + " and " + ada + ", shall we race?"), online[1]) << "the one named first";
    EXPECT_EQ(answerer("Thanks, " + ada), online[0]);
    EXPECT_FALSE(answerer("Anybody there?").empty()) << "a line that names nobody is answered in turn";
}

} // namespace

} // namespace localworld
