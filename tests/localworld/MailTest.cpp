#include "localworld/world/Mail.h"
#include "base/GUIDUtil.h"

#include "localworld/world/Associations.h"
#include "localworld/world/Contacts.h"
#include "localworld/world/Players.h"
#include "support/localworld/WorldTest.h"

namespace localworld {

namespace {

class WorldMailTest : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::VETERAN);
        for (const auto& [id, player] : world.all<Player>()) {
            if (id != playerId && !associationOf(world, id))
                stranger = id;
        }
    }

    Value news() { return call("GUI.getUnread")["messages"]; }

    Id stranger;
};

TEST_F(WorldMailTest, AnInvitationArrivesOnceUnderItsOwnIdAndStaysUnreadUntilOpened) {
    const Id invitation = "11111111-1111-1111-1111-111111111111";
    arrange([&] { world.raise(InvitationSent{stranger, playerId, associationOf(world, playerId)->id, invitation}); });
    const Value mail = news()["messages"][0];
    EXPECT_EQ(mail["ID"], invitation);
    EXPECT_EQ(news()["messages"].size(), 0);
    EXPECT_EQ(news()["unreadThreads"], 1);
    EXPECT_EQ(call("Message.getThread", {mail["replyTo"], 0, 40})["count"], 1);
    EXPECT_EQ(news()["unreadThreads"], 0);
}

TEST_F(WorldMailTest, OtherPlayersThreadsCanBeNeitherReadNorDeleted) {
    const Id town = world.get<Player>(playerId).homeTown;
    Id conversation;
    Id topic;
    arrange([&] {
        conversation = conversationOf(world, {stranger}).id;
        post(world, world.edit<MailThread>(conversation), {.author = stranger, .text = "secret"});
        topic = openThread(world, MailGroup::CITY, "Coal").id;
        world.edit<MailThread>(topic).forum = town;
        post(world, world.edit<MailThread>(topic), {.author = stranger, .text = "We need more"});
    });
    EXPECT_EQ(refusal("Message.getThread", {conversation, 0, 40}), Refusal::NOT_POSSIBLE);
    EXPECT_EQ(refusal("CityForum.getThread", {conversation, 0, 40}), Refusal::NOT_POSSIBLE);
    EXPECT_EQ(refusal("CityForum.delete", {Value::list({topic})}), Refusal::FORBIDDEN);

    const Value reply = call("CityForum.send", {town, "", "On my way", topic});
    EXPECT_EQ(call("Com.getThreads")["towns"][town][0]["title"], "Coal");
    call("CityForum.delete", {Value::list({reply["message"]})});
    EXPECT_EQ(call("CityForum.getThread", {topic, 0, 40})["count"], 1);
}

TEST_F(WorldMailTest, AFriendshipNeedsARequestAndEndsForBoth) {
    EXPECT_EQ(refusal("Friend.accept", {stranger, NIL_GUID}), Refusal::NOT_POSSIBLE);
    arrange([&] { world.edit<Contacts>(stranger).statuses[playerId] = ContactStatus::ASKED; });
    call("Friend.accept", {stranger, NIL_GUID});
    EXPECT_EQ(call("Friend.get")[0]["status"], 2);
    call("Friend.decline", {stranger, NIL_GUID});
    EXPECT_TRUE(world.get<Contacts>(stranger).statuses.empty());
}

TEST_F(WorldMailTest, ATicketKeepsItsAnswers) {
    call("Vossa.send", {-1, "en", "", "", "Help", "First", 0, Value::list()});
    const Value ticket = call("Vossa.getThreads")[0];
    call("Vossa.send", {ticket["ticketId"], "en", "", "", "Help", "Second", 0, Value::list()});
    EXPECT_EQ(call("Vossa.getThread", {ticket["ID"], 0, 1})["messages"][0]["text"], "Second");
}

} // namespace

} // namespace localworld
