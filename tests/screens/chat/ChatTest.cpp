/*
 * Checks the chat from a pushed message to the row on screen. Two rule tests call static functions
 * without a game; the others use ChatTest, where hear() pushes a line into the local world,
 * newestRow() waits for it to reach the small chat's list, and tapTimeOfNewestLine() acts on it.
 * What a tap does depends on the current channel, so the tests first tap their way from the
 * composite channel into another one. A receiver with a leading # is a channel, while a bare user
 * id makes the line private.
 */
#include "screens/chat/Chat.h"

#include "drive/Driver.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/Channel.h"
#include "manager/comm/ChannelHandle.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/FriendManager.h"
#include "manager/comm/Message.h"
#include "manager/comm/User.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "platform/text/RichText.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/profile/Profile.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ChatRules, OnlyAModeratorsLineGoesOutWithTheMark) {
    EXPECT_EQ(Chat::outgoingText("hello", true), "/hello");
    // A leading slash is the moderator's mark, so nobody else may send one, neither typed nor
    // written as an escape. %u002F stands for a slash and %u0025 for a percent sign.
    for (const char* typed : {"a/b", "/a/b", "//a/b", "%u002Fa/b", "/%u0025u002Fa/b"})
        EXPECT_FALSE(Chat::outgoingText(typed, false).starts_with('/')) << typed;
    EXPECT_EQ(Chat::outgoingText("//a/b", false), "a/b");
    // Stripping has to go on until no slash is left in front. Once %u002F is gone, %u0025u002Fa
    // remains; its %u0025 becomes a percent sign, which gives %u002Fa, again a slash before the a.
    // A single pass would let that one through.
    EXPECT_EQ(Chat::outgoingText("%u002F%u0025u002Fa", false), "a");
}

TEST(ChatRules, LanguageChannelsLeaveOutTheWorldsOwnLanguage) {
    // With the flag clear and no locales given, the last argument alone decides: com yields no
    // channel, us yields us, and de yields en.
    EXPECT_THAT(ChatChannelList::languageCodes(false, {}, "com"), ElementsAre());
    EXPECT_THAT(ChatChannelList::languageCodes(false, {}, "us"), ElementsAre("us"));
    EXPECT_THAT(ChatChannelList::languageCodes(false, {}, "de"), ElementsAre("en"));
    // With the flag set, the locales count and are cut to the part before the hyphen, de-DE to de.
    // Here en-GB is the one left out, even though the last argument is de.
    EXPECT_THAT(ChatChannelList::languageCodes(true, {"de-DE", "en-GB", "fr-FR"}, "de"), ElementsAre("de", "fr"));
}

class ChatTest : public RunningGameTest {
protected:
    // Only pushes the message; it shows up after the wait in newestRow(). The time is the same for
    // each line, so the order of the rows comes from the order of the calls.
    void hear(const std::string& receiver, const std::string& text, const std::string& name = "Rival") {
        driver.world().push(Value::record({{"command", "MESSAGE"},
                                           {"senderid", rival},
                                           {"sendername", name},
                                           {"receiver", receiver},
                                           {"text", text},
                                           {"time", 2'000'000'000}}));
    }

    // Row 0 is the newest line, the opposite of a channel's buffer, where the newest is at the
    // back. Fetch the row again after a change instead of keeping an old one.
    Ref<FXElement> newestRow() {
        driver.wait(100);
        return FXUI::getInstance()->require<FXListBox>("mChatSmall.mLbChat")->getRow(0);
    }

    // Taps the time in the margin, away from the links inside the line's own text. The text bounds
    // are relative to the element, so its absolute position is added to reach the drawn digits and
    // not an empty part of the field.
    void tapTimeOfNewestLine() {
        const Ref<FXText> time = newestRow()->require<FXText>("mTextTime");
        driver.tapAt({time->getAbsoluteX() + time->getTextBounds().center().x,
                      time->getAbsoluteY() + time->getTextBounds().center().y});
        driver.wait(100);
    }

    // These are set after the base class has been constructed, so the game already runs when
    // core() is asked.
    const Ref<ChatController> chat = core()->chatController();
    const std::string rival = core()->corporationManager()->getMembers(false, false).front();
    const std::string worldChannel = "#" + Channel::fullNameOf("_world");
};

TEST_F(ChatTest, ALineIsEscapedFollowsTheIgnoreListAndLinksToItsChannel) {
    hear(worldChannel, "a<b & \"c\"", "<i>");
    EXPECT_THAT(newestRow()->text(), HasSubstr("&lt;i&gt;</a></font></b>"));
    EXPECT_THAT(newestRow()->text(), HasSubstr(">a&lt;b &amp; &quot;c&quot;</font>"));
    // The line starts with its channel, the time standing apart in the margin, small and dim.
    const RichText shown = RichText::fromMarkup(newestRow()->text());
    EXPECT_TRUE(shown.text.starts_with("World  <i>  a<b")) << shown.text;
    const Ref<FXText> row = newestRow().as<FXText>();
    const Ref<FXText> time = row->require<FXText>("mTextTime");
    EXPECT_THAT(RichText::fromMarkup(time->text()).text, testing::MatchesRegex("[0-9]+:[0-9]+"));
    EXPECT_LE(time->getAbsoluteX() + time->getTextBounds().right(), row->getAbsoluteX() + row->getTextBounds().x);
    // Ignoring changes how the line is shown, not what is stored: after unignoreUser() the same
    // text is back without being sent again.
    core()->friendManager()->ignoreUser(rival);
    EXPECT_THAT(newestRow()->text(), HasSubstr("ignoring"));
    core()->friendManager()->unignoreUser(rival);
    EXPECT_THAT(newestRow()->text(), HasSubstr("a&lt;b"));

    tapTimeOfNewestLine();
    EXPECT_EQ(chat->currentChannel()->type(), ChatProperties::WORLD_CHANNEL);
    // From another sender the slash is taken as the mark: the line turns bold and loses the slash.
    // The player's own message below keeps both its slash and its plain weight.
    hear(worldChannel, "/Behave");
    EXPECT_THAT(newestRow()->text(), testing::AllOf(HasSubstr(">Behave</font></b>"), HasSubstr(">World</a>")));
    const auto own = make<Message>("Me", core()->profileManager()->getUserID(), "", "/Behave",
                                   ChatProperties::TYPE_SELF, 0, ChatProperties::OWN_COLOR);
    EXPECT_FALSE(own->mBold) << "the player's own line is a moderator's only for a moderator";
    EXPECT_EQ(own->mMsg, "/Behave");
    EXPECT_EQ(own->mColour, ChatProperties::OWN_COLOR);
}

TEST_F(ChatTest, InAChannelOfItsOwnALinesTapOpensItsSendersProfile) {
    hear(worldChannel, "first");
    tapTimeOfNewestLine();
    ASSERT_EQ(chat->currentChannel()->type(), ChatProperties::WORLD_CHANNEL);
    // The first tap only switched from the composite channel to the world channel. The same tap on
    // a line heard there has no channel left to switch to and opens the sender's profile.
    hear(worldChannel, "second");
    tapTimeOfNewestLine();
    driver.wait(1000);
    EXPECT_TRUE(core()->gameOverlay()->activeScreen().as<Profile>());
    EXPECT_TRUE(driver.world().claimCall("Profile.getProfile", Value::list({rival})));
}

TEST_F(ChatTest, PrivateLinesOfAStrangerStartAConversationThatATapOpens) {
    hear(core()->profileManager()->getUserID(), "one");
    hear(core()->profileManager()->getUserID(), "two");
    EXPECT_THAT(newestRow()->text(), testing::AllOf(HasSubstr("two"), HasSubstr("#f06eaa")));
    // Private lines alone do not switch the view; the conversation becomes the current one on the
    // tap below, and by then it holds both lines.
    EXPECT_FALSE(chat->currentUserChat());

    tapTimeOfNewestLine();
    ASSERT_TRUE(chat->currentUserChat());
    EXPECT_EQ(chat->currentUserChat()->buffer().size(), 2U);
    driver.world().push(Value::record(
        {{"command", "SEND_INFO_OBJECT"},
         {"context", Value::record({{"text", "EVENT_USER_OFFLINE"}, {"userID", rival}, {"userName", "Rival"}})}}));
    EXPECT_THAT(newestRow()->text(), HasSubstr("Rival has gone offline"));
}

TEST_F(ChatTest, SwitchingChannelsEmptiesEveryBufferAndOnlyOwnLinesTrimTheOldest) {
    hear(worldChannel, "before the switch");
    newestRow();
    const Ref<ChannelHandle> composite = chat->compositeChannel();
    ASSERT_TRUE(chat->currentChannel() == composite);
    const std::size_t heard = composite->buffer().size();
    ASSERT_GT(heard, 0U);
    // Selecting _sink leaves the composite buffer as it was, whereas the switch to _world further
    // down empties it.
    chat->selectChannel("_sink");
    EXPECT_EQ(composite->buffer().size(), heard);

    chat->selectChannel("_world");
    const Ref<ChannelHandle> world = chat->currentChannel();
    EXPECT_EQ(world->type(), ChatProperties::WORLD_CHANNEL);
    EXPECT_TRUE(composite->buffer().empty());
    EXPECT_TRUE(world->buffer().empty());

    const std::string receiver = worldChannel.substr(1);
    // Lines are added straight to the channel, with times 1 to 5121, so that the time of the front
    // line tells how many were dropped.
    for (int second = 1; second <= 5121; ++second) {
        world->addMessage(
            make<Message>("Rival", rival, receiver, "line", ChatProperties::TYPE_STANDARD, second, "ffffff"));
    }
    EXPECT_EQ(world->buffer().size(), 5121U);
    // Heard lines pass the limit of 5120 without trimming. The player's own line makes 5122 and
    // brings the buffer back to 5120, so the lines with times 1 and 2 go and 3 is the oldest.
    ASSERT_TRUE(chat->sendMessageToChannel("mine"));
    ASSERT_EQ(world->buffer().size(), 5120U);
    EXPECT_EQ(world->buffer().front()->mTimeStmp, 3);
    EXPECT_EQ(world->buffer().back()->mMsg, "mine");
}

TEST_F(ChatTest, LeavingTheAssociationClosesItsChannel) {
    // The name is built before leaving, while the manager still has the id of the association.
    const std::string channel = "_company" + core()->corporationManager()->getID();
    hear("#" + Channel::fullNameOf(channel), "members only");
    tapTimeOfNewestLine();
    ASSERT_EQ(chat->currentChannel()->type(), ChatProperties::ASSOCIATION_CHANNEL);

    core()->corporationManager()->leaveCorporation();
    driver.wait(500);
    EXPECT_FALSE(chat->channels().contains(channel));
    EXPECT_TRUE(chat->currentChannel() == chat->compositeChannel());
}

} // namespace
