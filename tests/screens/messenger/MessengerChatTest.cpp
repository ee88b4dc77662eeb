/*
 * Opens a conversation with a rival in the running game and checks how its messages are shown and
 * answered. The fixture finds a fitting thread in the veteran's world, and the helpers build
 * messages for it. Steering fixes what the server calls will answer, so it has to be set before
 * the conversation is opened and loads its messages. The tests then tap or measure what is on
 * screen and read back the calls made.
 */
#include "screens/messenger/MessengerChat.h"

#include "base/GUIDUtil.h"
#include "drive/ElementQuery.h"
#include "enums/vestrel/MessageType.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "manager/profile/ProfileManager.h"
#include "screens/messenger/Messenger.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "utils/Utils.h"

namespace {

using namespace MessageProperties;

// Two fixed ids, so that a call can be traced to the request whose button was tapped.
constexpr const char* OLDER_REQUEST = "7a000000-0000-4000-8000-000000000001";
constexpr const char* NEWER_REQUEST = "7a000000-0000-4000-8000-000000000002";

/// The veteran's conversation with a rival who has asked twice to be friends, the first time long ago.
class MessengerChatTest : public RunningGameTest {
protected:
    // Takes the first personal thread that is neither an Orvik nor a system thread, and its first
    // participant as the rival. If there is none, both strings stay empty.
    explicit MessengerChatTest(bool portrait = false) : RunningGameTest(drive::Start::VETERAN, portrait) {
        const auto controller = core()->messageController();
        for (const std::string& id : controller->getAllThreadIDs()) {
            const Ref<ThreadData> thread = controller->getThreadById(id);
            if (thread->messageGroup() == MESSAGE_GROUP_PERSONAL && !thread->isOrvikThread() &&
                !thread->isSystemThread()) {
                mThreadID = id;
                mRival = thread->getUserStringIds(false).front();
                break;
            }
        }
    }

    // The release date is the negative age, so a message from an hour ago carries -3600. The rival
    // is both author and sender, which makes each message an incoming one.
    Value mail(const char* id, int type, const Value& text, int secondsAgo) const {
        return Value::record({{"ID", id},
                              {"replyTo", mThreadID},
                              {"type", type},
                              {"text", text},
                              {"author", mRival},
                              {"senderID", mRival},
                              {"title", ""},
                              {"releaseDate", -secondsAgo}});
    }
    // The text of a friend request is not a string but a list of the sender's id and name.
    Value request(const char* id, int secondsAgo) const {
        return mail(id, MessageType::FRIEND, Value::list({mRival, "Rival"}), secondsAgo);
    }

    void openConversation() {
        core()->gameOverlay()->addScreen(make<Messenger>(Messenger::STATE_CHATS, mRival, MESSAGE_GROUP_PERSONAL));
        play("until MessengerChat\nwait 1500");
    }

    /// Opens the conversation as the rival's profile does, and taps a button of one of its two requests.
    void answerRequest(const std::string& button) {
        // The older request is listed first, so it becomes container 1 on screen and the newer one
        // container 2.
        auto& steering = driver.world().steering();
        steering.answer("Message.getThread",
                        Value::record({{"count", 2},
                                       {"messages", Value::list({request(OLDER_REQUEST, 86'400),
                                                                 request(NEWER_REQUEST, 3'600)})}}));
        steering.answer("Friend.accept", true);
        steering.answer("Friend.decline", true);
        steering.answer("Message.delete", true);
        openConversation();
        // Waiting for the second container makes sure that both requests are drawn before one is
        // tapped.
        play("expect tContainerFriendRequest#2 shown\ntap " + button + "\nwait 1500");
    }

    /// Opens threads of one to eight long messages, each of which must open on its newest.
    void expectOpensOnNewest() {
        // From a thread that fits to one that runs a little or far past the window.
        for (int count = 1; count <= 8; ++count) {
            ValueList mails;
            // A higher index means a newer message: index 0 is 600 seconds old and index 7 is 593.
            // The index also completes the id as its last digit, which works only while it stays
            // below ten.
            for (int index = 0; index < count; ++index) {
                const std::string id = "7a000000-0000-4000-8000-00000000010" + std::to_string(index);
                mails.push_back(mail(id.c_str(), MessageType::MAIL,
                                     "Line " + std::to_string(index) +
                                         ": the coal from the north comes in by the hour, "
                                         "and the steel works want every wagon of it that we can spare.",
                                     600 - index));
            }
            driver.world().steering().answer("Message.getThread",
                                             Value::record({{"count", count}, {"messages", Value::listOf(mails)}}));
            openConversation();
            const Ref<FXElement> area = drive::findShown("MessengerChat.mScrollableArea");
            // Containers are numbered from 1, so the one with the number count is the newest.
            const Ref<FXElement> newest = drive::findShown("tContainerChat#" + std::to_string(count));
            ASSERT_TRUE(area && newest) << count;
            // The lower edge of the newest message may pass that of the scroll area by one unit at
            // most. A conversation opened at its top would fail here as soon as the messages
            // outgrow the window.
            EXPECT_LE(newest->getAbsoluteBounds().bottom(), area->getAbsoluteBounds().bottom() + 1)
                << "with " << count << " messages the newest is cut off";
            // The screen is closed so that the next round opens a new one and loads the next,
            // longer thread.
            core()->gameOverlay()->killActiveScreen();
            driver.wait(600);
        }
    }

    std::string mThreadID;
    std::string mRival;
};

TEST_F(MessengerChatTest, EachRequestInAThreadIsAnsweredByItsOwnButtons) {
    // Stops here when the constructor found no rival, as the calls below would then prove nothing.
    ASSERT_FALSE(mRival.empty());
    answerRequest("tContainerFriendRequest#2.mBtAccept");
    ASSERT_EQ(callsOf("Friend.accept").size(), 1u);
    // The rival's id is the same for both requests, so only the second argument shows which one
    // was answered.
    EXPECT_EQ(callsOf("Friend.accept").front(), Value::list({mRival, NEWER_REQUEST}));
    core()->gameOverlay()->killActiveScreen();
    driver.wait(600);

    // The other request and the other button are used this time, so a screen that always answers
    // the newest request would fail.
    answerRequest("tContainerFriendRequest#1.mBtDecline");
    ASSERT_EQ(callsOf("Friend.decline").size(), 1u);
    EXPECT_EQ(callsOf("Friend.decline").front(), Value::list({mRival, OLDER_REQUEST}));
}

TEST_F(MessengerChatTest, WhatAPlayerWroteIsShownAsWrittenAlsoWhenItBeginsLikeATextId) {
    // The message begins like a text id but goes on as a sentence. The anchors in the pattern
    // below demand the whole text unchanged, not a translation or a part of it.
    driver.world().steering().answer(
        "Message.getThread",
        Value::record(
            {{"count", 1},
             {"messages", Value::list({mail(OLDER_REQUEST, MessageType::MAIL, "IDS_NONE of your business", 60)})}}));
    openConversation();
    play("expect tContainerChat.mTextMessage text ^IDS_NONE of your business$");
    core()->gameOverlay()->killActiveScreen();
    driver.wait(600);

    // Here the title looks like a complete text id and must still be shown letter for letter.
    const auto topic = make<ThreadData>(Value::record({{"ID", NIL_GUID},
                                                       {"participants", Value::list()},
                                                       {"title", "IDS_TIMETABLE"},
                                                       {"lastPost", 0},
                                                       {"lastRead", 0}}),
                                        true, MESSAGE_GROUP_CITY, core()->profileManager()->getLocationID());
    // The thread is added before the chat is made, because the chat is given only the id and has
    // to find the thread by it.
    core()->messageController()->addTemporaryThread(topic);
    core()->gameOverlay()->addScreen(make<MessengerChat>(NIL_GUID));
    play("until MessengerChat\nwait 600\nexpect MessengerChat.mTextTitle text ^IDS_TIMETABLE$");
}

/// The same conversation on an upright screen.
class MessengerChatUprightTest : public MessengerChatTest {
protected:
    MessengerChatUprightTest() : MessengerChatTest(true) {}
};

TEST_F(MessengerChatTest, AConversationOpensOnItsNewestMessageWhateverItsLength) {
    expectOpensOnNewest();
}

// The upright screen has a different height, so the thread outgrows its window at another message
// count.
TEST_F(MessengerChatUprightTest, AConversationOpensOnItsNewestMessageWhateverItsLength) {
    expectOpensOnNewest();
}

} // namespace
