/*
 * Drives mail, forum topics, friend requests, support tickets and chat bans through named calls,
 * and compares what comes back. What the player cannot bring about by a call of their own is set
 * up through arrange, often in the name of the stranger that SetUp picks. Reading is part of the
 * behaviour under test: GUI.getUnread hands a new message out once, and opening a thread lowers
 * the unread count, so the order of the calls matters.
 */
#include "localworld/world/Mail.h"
#include "base/GUIDUtil.h"

#include "localworld/world/Associations.h"
#include "localworld/world/Contacts.h"
#include "localworld/world/Moderation.h"
#include "localworld/world/Players.h"
#include "support/localworld/WorldTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace localworld {

namespace {

class WorldMailTest : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::VETERAN);
        for (const auto& [id, player] : world.all<Player>()) {
            // The stranger must belong to no association, so that the invitation below makes
            // sense. The loop runs on after a match, so the last fitting player is the one kept.
            if (id != playerId && !associationOf(world, id))
                stranger = id;
        }
        // The veteran's own mail has come before.
        seededUnread = news()["unreadThreads"].toInt();
    }

    // Not a neutral look: the new messages in one answer are gone from the next, so a test that
    // needs a message must keep the first answer. The unreadThreads figure is not used up in this
    // way.
    Value news() { return call("GUI.getUnread")["messages"]; }

    Id stranger;
    int seededUnread = 0;
};

TEST_F(WorldMailTest, AnInvitationArrivesOnceUnderItsOwnIdAndStaysUnreadUntilOpened) {
    const Id invitation = "11111111-1111-1111-1111-111111111111";
    // The event carries the invitation's id, and the mail must arrive under that same id so that
    // an answer can refer to it.
    arrange([&] { world.raise(InvitationSent{stranger, playerId, associationOf(world, playerId)->id, invitation}); });
    const Value mail = news()["messages"][0];
    EXPECT_EQ(mail["ID"], invitation);
    EXPECT_EQ(news()["messages"].size(), 0);
    EXPECT_EQ(news()["unreadThreads"], seededUnread + 1);
    // Opening the thread is what marks it read. With the two unread threads of the veteran the
    // figure goes from 2 to 3, and back to 2 here.
    EXPECT_EQ(call("Message.getThread", {mail["replyTo"], 0, 40})["count"], 1);
    EXPECT_EQ(news()["unreadThreads"], seededUnread);
}

TEST_F(WorldMailTest, OtherPlayersThreadsCanBeNeitherReadNorDeleted) {
    const Id town = world.get<Player>(playerId).homeTown;
    Id conversation;
    Id topic;
    // Two threads without the player's hand in them: a private one that names just the stranger,
    // and a topic in the forum of the player's home town, which the player may read but did not
    // start.
    arrange([&] {
        conversation = conversationOf(world, {stranger}).id;
        post(world, world.edit<MailThread>(conversation), {.author = stranger, .text = "secret"});
        topic = openThread(world, MailGroup::CITY, "Coal").id;
        world.edit<MailThread>(topic).forum = town;
        post(world, world.edit<MailThread>(topic), {.author = stranger, .text = "We need more"});
    });
    EXPECT_EQ(refusal("Message.getThread", {conversation, 0, 40}), Refusal::NOT_POSSIBLE);
    // The forum call must refuse the private thread as well, or it would be a second way to read
    // it.
    EXPECT_EQ(refusal("CityForum.getThread", {conversation, 0, 40}), Refusal::NOT_POSSIBLE);
    EXPECT_EQ(refusal("CityForum.delete", {Value::list({topic})}), Refusal::FORBIDDEN);

    // The empty title goes with the id of an existing topic, so this is a reply. The topic must
    // still be listed once, not a second time for the answer.
    const Value reply = call("CityForum.send", {town, "", "On my way", topic});
    const ValueList topics = call("Com.getThreads")["towns"][town].items();
    EXPECT_EQ(std::ranges::count_if(topics, [&](const Value& listed) { return listed["ID"] == topic; }), 1);
    // The player's own message may be deleted by its own id. One message is left, the stranger's.
    call("CityForum.delete", {Value::list({reply["message"]})});
    EXPECT_EQ(call("CityForum.getThread", {topic, 0, 40})["count"], 1);
}

TEST_F(WorldMailTest, AFriendshipNeedsARequestAndEndsForBoth) {
    EXPECT_EQ(refusal("Friend.accept", {stranger, NIL_GUID}), Refusal::NOT_POSSIBLE);
    // The request is written into the stranger's contacts under the player's id. That entry is
    // what was lacking for the accept refused above.
    arrange([&] { world.edit<Contacts>(stranger).statuses[playerId] = ContactStatus::ASKED; });
    call("Friend.accept", {stranger, NIL_GUID});
    EXPECT_EQ(call("Friend.get")[0]["status"], 2);
    // Declining also ends a friendship that already stands, and the entry has to go on the
    // stranger's side too, not just on the player's.
    call("Friend.decline", {stranger, NIL_GUID});
    EXPECT_TRUE(world.get<Contacts>(stranger).statuses.empty());
}

TEST_F(WorldMailTest, ATicketKeepsItsAnswers) {
    call("Vossa.send", {-1, "en", "", "", "Help", "First", 0, Value::list()});
    const Value ticket = call("Vossa.getThreads")[0];
    // The -1 above opened a new ticket; the ticketId adds to it. Reading goes by another field,
    // ID.
    call("Vossa.send", {ticket["ticketId"], "en", "", "", "Help", "Second", 0, Value::list()});
    // A page of one message holds the newest, so pages are counted back from the end of the
    // thread.
    EXPECT_EQ(call("Vossa.getThread", {ticket["ID"], 0, 1})["messages"][0]["text"], "Second");
}

TEST_F(WorldMailTest, TheVeteranFindsConversationsAndForumsWithSomeHistory) {
    EXPECT_EQ(seededUnread, 2);
    const Value threads = call("Com.getThreads");
    EXPECT_EQ(threads["msg"].size(), 2);
    EXPECT_EQ(threads["corp"].size(), 1);
    EXPECT_GE(threads["towns"].size(), 1);
    EXPECT_TRUE(threads["towns"].has(world.get<Player>(playerId).homeTown));
}

TEST_F(WorldMailTest, TheSupportDeskAnswersATicketAWhileLater) {
    call("Vossa.send", {-1, "en", "", "", "Lost train", "My train is gone.", 0, Value::list()});
    EXPECT_EQ(call("GUI.getUnread")["support"], 0);
    skip(30 * MINUTE);
    EXPECT_EQ(call("GUI.getUnread")["support"], 1);
    const Value ticket = call("Vossa.getThreads")[0];
    const Value page = call("Vossa.getThread", {ticket["ID"], 0, 40});
    EXPECT_EQ(page["count"], 2);
    // The player's text lacks these words, so the match can only be the desk's answer, which
    // quotes the ticket's title. Within a page the older message comes first.
    EXPECT_THAT(page["messages"][1]["text"].toString(), testing::HasSubstr("Lost train"));
    EXPECT_EQ(call("GUI.getUnread")["support"], 0);
}

TEST_F(WorldMailTest, NowAndThenARivalAsksToBeFriends) {
    skip(25 * HOUR);
    int requests = 0;
    for (const Value& mail : news()["messages"].items())
        requests += mail["type"] == MessageType::FRIEND;
    EXPECT_EQ(requests, 1);
    const Value request = news()["messages"];
    EXPECT_EQ(request.size(), 0);
}

TEST_F(WorldMailTest, OnlyAModeratorBansForALengthOfferedAndWithAReason) {
    EXPECT_EQ(refusal("Account.banUser", {stranger, 3600, "Spam in the chat"}), Refusal::FORBIDDEN);
    arrange([&] { setChatRole(world, playerId, true); });
    EXPECT_EQ(call("GUI.get")["isChatMod"], "1");
    // One second less than an offered length is refused, so the length has to match and is not
    // rounded.
    EXPECT_EQ(refusal("Account.banUser", {stranger, 3599, "Spam in the chat"}), Refusal::NOT_POSSIBLE);
    // The same call passes below with a longer text, so the reason alone causes this refusal.
    EXPECT_EQ(refusal("Account.banUser", {stranger, 3600, "Spam"}), Refusal::NOT_POSSIBLE);
    EXPECT_EQ(refusal("Account.banUser", {playerId, 3600, "Spam in the chat"}), Refusal::NO_SUCH_PLAYER);
    call("Account.banUser", {stranger, 3600, "Spam in the chat"});
    EXPECT_TRUE(isBannedFromChat(world, stranger));
    // The ban lasts 3600 seconds. The extra minute puts the check clearly past its end.
    skip(HOUR + MINUTE);
    EXPECT_FALSE(isBannedFromChat(world, stranger));
}

} // namespace

} // namespace localworld
