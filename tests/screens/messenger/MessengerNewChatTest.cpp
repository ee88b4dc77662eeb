/*
 * Goes from the messenger's chat list to a new conversation with a contact who already shares a
 * city forum topic with the player. The contact's id is taken from the running game's threads and
 * turned into a row number that a tap can address. The chat that opens is then looked up in the
 * message controller, which must know it as a personal thread with that contact alone.
 */
#include "screens/messenger/MessengerNewChat.h"

#include "base/GUIDUtil.h"
#include "drive/ElementQuery.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/message/ThreadData.h"
#include "screens/messenger/ContactContainers.h"
#include "screens/messenger/Messenger.h"
#include "screens/messenger/MessengerChat.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

namespace {

using namespace MessageProperties;

class MessengerNewChatTest : public RunningGameTest {};

TEST_F(MessengerNewChatTest, WritingToAPlayerNeverOpensAForumTopicThatHeStarted) {
    // The rival who opened a topic of a city's forum, and so takes part in it, but has no conversation with the
    // veteran.
    const auto controller = core()->messageController();
    std::string author;
    for (const std::string& id : controller->getAllThreadIDs()) {
        const Ref<ThreadData> thread = controller->getThreadById(id);
        if (thread->messageGroup() == MESSAGE_GROUP_CITY && !thread->participants().empty()) {
            author = thread->participants().front()->getID();
            break;
        }
    }
    ASSERT_FALSE(author.empty());
    // Had the two already talked, opening that conversation would be right and the NIL_GUID check
    // below would prove nothing.
    ASSERT_FALSE(controller->getThreadByParticipants({author})) << "no conversation with the topic's author";
    core()->friendManager()->observeFriend(author, {});
    driver.wait(600);

    core()->gameOverlay()->addScreen(make<Messenger>());
    play("until mLbChats\nwait 1500\ntap mBtNewMessage\nuntil MessengerNewChat\nwait 1000");
    // The rows of players in the order in which a journey counts them.
    int row = 0;
    // Counting starts at 1, so a `row` of 0 keeps meaning that the author was not found.
    int shownRows = 0;
    for (const Ref<FXElement>& shown : drive::shownElements()) {
        if (!shown->hasName("tContainerContact"))
            continue;
        ++shownRows;
        // The id is held by a ContactFriendContainer, which may be the named element or one of its
        // ancestors, hence the climb. `row == 0` keeps the first match.
        for (Ref<FXElement> up = shown; up && row == 0; up = up->parent()) {
            if (const Ref<ContactFriendContainer> contact = up.as<ContactFriendContainer>();
                contact && contact->id() == author)
                row = shownRows;
        }
    }
    ASSERT_NE(row, 0) << "the watched rival is offered";
    tap("tContainerContact#" + std::to_string(row));
    player.waitFor("MessengerChat");
    driver.wait(1000);

    const Ref<MessengerChat> chat = drive::findShown("MessengerChat").as<MessengerChat>();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->threadID(), NIL_GUID) << "a new conversation";
    // The new chat's thread is fetched under NIL_GUID, so the controller must hold one before
    // anything has been written.
    const Ref<ThreadData> opened = controller->getThreadById(chat->threadID());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->messageGroup(), MESSAGE_GROUP_PERSONAL);
    EXPECT_EQ(opened->getUserStringIds(false), std::vector<std::string>{author});
}

} // namespace
