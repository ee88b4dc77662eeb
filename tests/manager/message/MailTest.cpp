/*
 * Follows mail through a running game: how its text is made, how threads are sent, listed, read
 * and deleted, when timed messages appear, and how friend requests are answered by mail. Requests
 * go to a simulated world whose answers a test may replace, and deletions pushed by the server are
 * imitated by handing an event to the message controller. The unread count arrives as an event
 * too, and the fixture keeps the latest one as its badge. Results come in only as time runs, so a
 * wait stands between a request and its check.
 */
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "base/Text.h"
#include "enums/vestrel/MessageType.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/message/MailText.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageData.h"
#include "manager/message/ThreadData.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "support/game/RunningGameTest.h"
#include "utils/Utils.h"

#include <gmock/gmock.h>

namespace {

using namespace MessageProperties;
using testing::ElementsAre;
using testing::HasSubstr;

// A prefix is two numbers, each after a #, then a space and the text. They are minutes and come
// out as seconds: 30 becomes 1800 and 60 becomes 3600. A # later in the text is left alone.
TEST(TimingPrefixTest, IsReadOnlyWhereItIsWellFormed) {
    const TimingPrefix timed = TimingPrefix::read("#30#60 Welcome #1");
    EXPECT_EQ(std::tuple(timed.secondsUntilStart, timed.secondsUntilExpire, timed.text),
              std::tuple(1800, 3600, "Welcome #1"));
    // Text that misses the form in any way stays whole: one number only, letters, nothing after
    // the numbers, a minus sign, a number too large for an int, no digits, or nothing at all.
    for (const char* text : {"#1 fan", "#a#b c", "#1#2", "#-1#2 c", "#99999999999#1 c", "## c", ""})
        EXPECT_EQ(TimingPrefix::read(text).text, text);
}

class MailTest : public RunningGameTest {
protected:
    MailTest() {
        core()->addEventListener(CoreEvents::UNREAD_MESSAGES_GAMEOVERLAY, Listener::unowned([this](Event& event) {
                                     badge = event.getParam()["value"].toInt();
                                 }));
    }

    void answer(const std::string& function, const std::string& json) {
        driver.world().steering().answer(function, *parseJson(json));
    }

    // The count comes back as an event, not as a return value, hence the wait. If no event
    // arrives, the badge still has its earlier value.
    int polledBadge() {
        mail->updateUnreadMessages();
        driver.wait(1100);
        return badge;
    }

    // The nil ID stands in until the server has given the thread a real one. Sending the first
    // message changes this same object, so a test can keep its reference and read the new ID from
    // it.
    Ref<ThreadData> startThread(MessageGroup group) {
        const auto thread = make<ThreadData>(
            Value::record({{"ID", NIL_GUID}, {"lastRead", 0}, {"participants", Value::list({me, rival})}}), true,
            group);
        mail->addTemporaryThread(thread);
        return thread;
    }

    /// The threads that the veteran's rivals have written before the test, which it leaves out.
    std::vector<std::string> newIn(std::vector<std::string> ids) const {
        std::erase_if(ids, [&](const std::string& id) { return std::ranges::count(seeded, id) > 0; });
        return ids;
    }
    std::vector<std::string> newThreadIDs() const { return newIn(mail->getAllThreadIDs()); }

    // Members are initialized in the order of their declaration, so the controller has to come
    // before the list of seeded threads, which is read through it.
    const Ref<MessageController> mail = core()->messageController();
    const std::vector<std::string> seeded = mail->getAllThreadIDs();
    const Ref<FriendManager> friends = core()->friendManager();
    const std::string me = core()->profileManager()->getUserID();
    const std::string association = core()->corporationManager()->getID();
    const std::string rival = core()->corporationManager()->getMembers(false, false).front();
    // Stays at -1 until a count is announced, so that a reported 0 can be told from no report.
    int badge = -1;
};

TEST_F(MailTest, TextsFollowTypeAndAuthorAndEscapeWhatPlayersWrote) {
    // The letters show which value lands where. For type 49 the receiver reads values 3 and 1, the
    // inviter d and the association, while the author reads values 5 and 1, the invited f and the
    // association. The markup in value 1 has to come out escaped in both.
    const ValueList values = {"a", "<b>#1", "c", "d", "e", "f"};
    EXPECT_EQ(mailText({0, {"1 < 2"}, false, false, 0, ""}), "1 &lt; 2");
    EXPECT_THAT(mailText({0, {"rude"}, false, true, 0, ""}), HasSubstr("ignoring"));
    EXPECT_EQ(mailText({49, values, false, false, 0, ""}), "d invites you to join the association &lt;b&gt;#1.");
    EXPECT_EQ(mailText({49, values, true, false, 0, ""}), "You have invited f to the association &lt;b&gt;#1.");
    EXPECT_EQ(mailText({55, values, true, false, 0, ""}), "");
    EXPECT_THAT(mailText({77, {5, 1234}, false, false, 0, ""}), HasSubstr("1,234"));
    // A type without a text of its own must not show a raw translation key to the player.
    EXPECT_FALSE(contains(mailText({9999, values, false, false, 0, ""}), "IDS_"));
}

TEST_F(MailTest, ATemporaryThreadIsSentListedReadAndDeleted) {
    const Ref<ThreadData> thread = startThread(MESSAGE_GROUP_PERSONAL);
    // A temporary thread is known to the controller but left out of the list of IDs until it has
    // been sent.
    EXPECT_THAT(newThreadIDs(), ElementsAre());
    mail->sendMessage("Hello", thread);
    driver.wait(100);
    const std::string id = thread->threadID();
    EXPECT_FALSE(thread->isTemporaryThread());
    EXPECT_TRUE(mail->getThreadByParticipants({rival}) == thread);

    mail->updateAllThreads();
    driver.wait(100);
    std::vector<bool> pagesWithNews;
    // Both rounds ask for the same range. The first adds the message, the second finds it already
    // there and reports false, so a repeated load must not add it twice.
    for (int page = 0; page < 2; ++page) {
        mail->loadThreadMessages(id, 0, 40,
                                 Callback<bool>::unowned([&](bool added) { pagesWithNews.push_back(added); }));
        driver.wait(1100);
    }
    EXPECT_THAT(pagesWithNews, ElementsAre(true, false));
    EXPECT_EQ(mail->getThreadById(id)->messages().at(0)->getText(), "Hello");

    mail->deleteThread(id);
    driver.wait(100);
    // The fresh listing would bring the thread back if it had been removed only on the player's
    // side.
    mail->updateAllThreads();
    driver.wait(100);
    EXPECT_FALSE(mail->getThreadById(id));
}

TEST_F(MailTest, TheBadgeFollowsListingsMutingReadingAndDeleting) {
    const auto notifications = [&](bool on) {
        core()->optionsManager()->setNotificationsOptions(Value::record({{"MOB_town", on}}));
    };
    // The veteran's conversations that rivals have started stay unread throughout.
    const int conversations = static_cast<int>(mail->getThreadIdsByGroup(MESSAGE_GROUP_PERSONAL).size());
    notifications(false);
    // Times are seconds relative to now. The post in c1 at -5 is newer than its reading at -6, so
    // it is unread; c2 was read at -7, the time of its last post. The others have no time of
    // reading.
    answer("Com.getThreads", R"({"msg":[{"ID":"p","lastPost":-9,"lastRead":null}],
        "corp":[{"ID":"c1","lastPost":-5,"lastRead":-6},{"ID":"c2","lastPost":-7,"lastRead":-7}],
        "towns":{"town":[{"ID":"t1","lastPost":-1},{"ID":"t2","lastPost":-2}]}})");
    mail->updateAllThreads();
    driver.wait(100);
    EXPECT_THAT(newThreadIDs(), ElementsAre("c1", "c2", "p", "t1", "t2"));
    EXPECT_EQ(polledBadge(), conversations + 1);

    // With the notifications on, the two town threads count as well, which lifts the badge by 2.
    notifications(true);
    mail->updateNotificationsOffThreadsNumber("town");
    mail->getThreadById("p")->read();
    // Both ways of reading take one off the personal count at once, without a poll. The count
    // stops at zero, hence the lower bound in the expected value.
    EXPECT_EQ(mail->unreadThreads().personal, std::max(conversations - 1, 0));
    mail->readThread(MESSAGE_GROUP_PERSONAL, "p", "");
    EXPECT_EQ(mail->unreadThreads().personal, std::max(conversations - 2, 0));
    EXPECT_EQ(polledBadge(), conversations + 3);

    const auto deletedBy = [&](const char* id, const std::string& sender) {
        // Imitates the server's notice that a user has deleted a thread.
        mail->handleData({CoreEvents::EVENT_DELETE_THREAD, Value::record({{"data", id}, {"userID", sender}})});
    };
    // A notice from an unknown user or from the player leaves the thread in place. Only the one
    // from the rival, a member of the player's association, removes it.
    deletedBy("c1", GUIDUtil::create());
    deletedBy("c2", me);
    EXPECT_THAT(newIn(mail->getThreadIdsByGroup(MESSAGE_GROUP_CORPORATION, association)), ElementsAre("c1", "c2"));
    for (const char* id : {"c1", "t1"})
        deletedBy(id, rival);
    EXPECT_THAT(newIn(mail->getThreadIdsByGroup(MESSAGE_GROUP_CORPORATION, association)), ElementsAre("c2"));
    EXPECT_EQ(polledBadge(), conversations + 2);
}

TEST_F(MailTest, ADelayedAdvisorMessageIsReleasedByItsTimer) {
    // The advisor's prefix delays the message by 30 minutes, or 1800 seconds, from its release. As
    // that lies 1790 seconds back, 10 seconds remain, and the thread starts out empty.
    const Value data = Value::record({{"ID", "m"},
                                      {"replyTo", "t"},
                                      {"author", Utils::ORVIK_GUID},
                                      {"releaseDate", -1790},
                                      {"text", "#30#60 Welcome"}});
    const auto thread = make<ThreadData>(data, false, MESSAGE_GROUP_PERSONAL);
    EXPECT_TRUE(thread->isOrvikThread());
    EXPECT_EQ(thread->messages().size(), 0U);

    driver.skip(15);
    driver.wait(100);
    EXPECT_EQ(thread->messageAmount(), 1);
    EXPECT_EQ(thread->messages().at(0)->getText(), "Welcome");
    // The 60 minutes run from the moment the message appears. Of the 15 seconds skipped, 5 fall
    // after that moment, and 3600 - 5 = 3595.
    EXPECT_NEAR(thread->getMessage("m")->timeUntilExpire(), 3595, 1);
    // The thread was never handed to the controller, so the test has to dispose of it.
    thread->dispose();
}

TEST_F(MailTest, TheValuesOfASystemMailAreNoTimingPrefix) {
    // The club name has the form of a prefix, and 5 minutes would move the release from -10 to 290
    // seconds and hide the mail. In a mail with a type the values are data, so the release date
    // has to stay as it is.
    const Value invitation = Value::record({{"ID", "m"},
                                            {"replyTo", "t"},
                                            {"type", MessageType::CORPORATION_INVITE},
                                            {"author", rival},
                                            {"releaseDate", -10},
                                            {"text", Value::list({"#5#5 club", "#5#5 club"})}});
    const auto thread = make<ThreadData>(invitation, false, MESSAGE_GROUP_PERSONAL);
    EXPECT_NEAR(thread->releaseDate(), -10, 1);
    EXPECT_EQ(thread->messages().size(), 1U);
    thread->dispose();
}

TEST_F(MailTest, APlayersTextThatLooksTimedIsShownAtOnceAsWritten) {
    // The same kind of text that delays an advisor's message, but written by a player. Read as a
    // prefix, it would hide the message for another 1790 seconds and lose its first characters.
    const Value data = Value::record(
        {{"ID", "m"}, {"replyTo", "t"}, {"author", rival}, {"releaseDate", -10}, {"text", "#30#60 later"}});
    const auto thread = make<ThreadData>(data, false, MESSAGE_GROUP_PERSONAL);
    EXPECT_NEAR(thread->releaseDate(), -10, 1);
    // Stops the test if the message is hidden, since the next line reads the first element.
    ASSERT_EQ(thread->messages().size(), 1U);
    EXPECT_EQ(thread->messages().at(0)->getText(), "#30#60 later");
    thread->dispose();
}

TEST_F(MailTest, AFriendRequestIsAnsweredByMail) {
    // The world may already hold unread mail, so the answer is measured against the badge before
    // the request.
    const int before = polledBadge();
    friends->addFriend(rival);
    driver.wait(100);
    EXPECT_TRUE(friends->getFriendData(rival)->isFriendInvited());
    // Gives the rival time to answer. The reply adds one unread mail and ends the state of being
    // invited.
    driver.skip(30);
    EXPECT_EQ(polledBadge(), before + 1);
    EXPECT_FALSE(friends->getFriendData(rival)->isFriendInvited());
}

TEST_F(MailTest, AListingFillsPlaceholdersOnlyAndDecliningAlwaysSends) {
    // Asking for an unknown user leaves a placeholder, which the first listing fills with
    // STATUS_ACCEPT. The second listing says STATUS_OBSERVE but meets a filled entry and must not
    // overwrite it, so the rival counts as a friend in both rounds.
    friends->getFriendData(rival);
    for (const int status : {FriendData::STATUS_ACCEPT, FriendData::STATUS_OBSERVE}) {
        answer("Friend.get", toJson(Value::list({Value::record({{"friend_id", rival}, {"status", status}})})));
        friends->updateFriends();
        driver.wait(1100);
        EXPECT_TRUE(friends->isUserFriend(rival));
    }
    // The friendship is ended in three ways without a pause, and together they may lead to just
    // one decline call.
    friends->handleFriendRequest(rival, false);
    friends->removeFriend(rival);
    friends->declineFriend(rival, GUIDUtil::create(), GUIDUtil::create());
    driver.wait(100);
    EXPECT_EQ(callCount("Friend.decline"), 1);
}

} // namespace
