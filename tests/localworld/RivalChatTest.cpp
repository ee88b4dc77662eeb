#include "localworld/push/RivalChat.h"

#include "localworld/world/Associations.h"
#include "localworld/world/Players.h"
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
        chatWorld.transaction([&] { chatWorld.edit<Channel>("_world").members.insert(playerId); });
        std::vector<std::string> said;
        for (int pause = 0; pause < 3 * count && int(said.size()) < count; ++pause) {
            chatWorld.transaction([&] {
                for (const RivalLine& line : takeRivalLines(chatWorld)) {
                    if (line.receiver == "_world")
                        said.push_back(line.line.text);
                }
            });
            skip(151 * SECOND);
            chatWorld.catchUp();
        }
        return said;
    }
};

TEST_F(RivalChatTest, SmallTalkGreetsFirstThenNeverRepeatsWithinARoundAndDiffersBetweenWorlds) {
    const std::vector<std::string> said = smallTalk(world, 30);
    EXPECT_EQ(said.front(), "Good day, everyone! How are the lines running?");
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

    World& other = *worlds.find("europe");
    const std::vector<std::string> elsewhere = smallTalk(other, 30);
    EXPECT_EQ(elsewhere.front(), said.front());
    EXPECT_NE(elsewhere, said);
}

} // namespace

} // namespace localworld
