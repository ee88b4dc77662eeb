/*
 * Covers sitting, where one player looks after another's account, from the rules for a single
 * record to the full path through the pages. The first two tests check the lock and the ban
 * without a game. The fixture then plays as a veteran who may already sit one account: scripts
 * given to play() tap through the pages and expect calls, while answer() replaces the server's
 * next reply and relations() asks what the server really stored. Entering or leaving the sitting
 * restarts the game and changes the current user, so ids are read before or after that step with
 * care.
 */
#include "screens/options/sitter/OptionsSitter.h"

#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/game/SitterData.h"
#include "manager/profile/ProfileManager.h"
#include "platform/text/RichText.h"
#include "screens/options/sitter/OptionsSitterDetails.h"
#include "screens/options/sitter/SitterContainer.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/network/DataObject.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::HasSubstr;

// Twelve hours are 43,200 seconds and must be exceeded: 43,201 opens the account and 43,200 does
// not. The last player need not wait, so one hour is enough there. An account whose sitting is
// being ended stays shut in both situations, even after thirteen hours.
TEST(SitterLockTest, AnAccountOpensAfterTwelveHoursOrToItsLastPlayer) {
    struct Case {
        bool shouldBeDeleted;
        bool sitterWasLastActive;
        int idleSeconds;
        bool ready;
    };
    for (const Case& test : {Case{false, false, 12 * 3600 + 1, true}, Case{false, false, 12 * 3600, false},
                             Case{false, false, 2 * 3600, false}, Case{false, true, 3600, true},
                             Case{true, true, 3600, false}, Case{true, false, 13 * 3600, false}}) {
        EXPECT_EQ(isReadyForSitting(test.shouldBeDeleted, test.sitterWasLastActive, test.idleSeconds), test.ready)
            << test.shouldBeDeleted << test.sitterWasLastActive << test.idleSeconds;
    }
}

TEST(SitterDataTest, ABanIsMarkedByItsPresenceAlone) {
    EXPECT_FALSE(SitterData(Value::record({{"user_id", "a"}})).isBanned());
    // The value 0 still means banned, because the field's presence decides. A record without any
    // data counts as not banned.
    EXPECT_TRUE(SitterData(Value::record({{"user_id", "a"}, {"isBanned", 0}})).isBanned());
    EXPECT_FALSE(SitterData().isBanned());
}

/// The veteran, whom a fellow member of the association has named as sitter.
class OptionsSitterTest : public RunningGameTest {
protected:
    void open() {
        core()->gameOverlay()->addScreen(make<OptionsSitter>());
        play("until mLbYourAccount\n wait 1000");
    }

    // The page itself has to be shown, but the list is looked up within it and may be hidden. Rows
    // are read as SitterContainer, so this suits just the two account lists.
    static std::vector<Ref<SitterContainer>> rows(std::string_view list) {
        std::vector<Ref<SitterContainer>> found;
        for (const Ref<FXElement>& row : drive::findShown(OptionsSitter::NAME)->require<FXListBox>(list)->getRows())
            found.push_back(row.as<SitterContainer>());
        return found;
    }

    static std::string text(std::string_view query) {
        const Ref<FXElement> element = drive::findShown(query);
        return element ? drive::shownText(*element) : "(hidden)";
    }

    // Gives the user whose account is being played. During a sitting that is the owner and not the
    // sitter, so the result changes when a sitting begins or ends.
    std::string ownID() const { return core()->profileManager()->getUserID(); }

    /// The relations as the server has them now.
    Value relations() {
        // The callback writes into this local variable by reference, so the answer has to arrive
        // within settle(), before the function returns. The call uses up a steered answer to
        // Sitter.getSitter like any other, so tests fetch the real relations before they steer
        // one.
        Value answer;
        core()->serverCall("Sitter", "getSitter", {},
                           ServerCallback::unowned([&](const DataObject& data) { answer = data.value; }));
        driver.settle();
        return answer;
    }

    // By default the sitting is not being ended and the owner was the last to play, which makes an
    // account that the sitter still has to wait for.
    Value relation(const std::string& owner, const std::string& sitter, int rights, int position = 0) const {
        return Value::record({{"user_id", owner},
                              {"sitter_id", sitter},
                              {"position", position},
                              {"rights", rights},
                              {"shouldBeDeleted", 0},
                              {"lastActiveUserID", owner}});
    }

    // The body serves one call of that name; later calls get the world's own answer again.
    void answer(const std::string& name, const Value& body) { driver.world().steering().answer(name, body); }

    /// Adds a sitter through the name search and its question.
    void addSitter(const std::string& typed) {
        // The typed text may be part of a name, such as "Zoltan" for Zoltan Revesz, and must lead
        // to a single player, as the result is tapped without a number. The star in the expected
        // call stands for whatever id the chosen player has, and 47 is the set of rights a new
        // sitter starts with.
        play("tap tUIButtonAddSitter\n until mInputSearch\n tap mInputSearch\n type " + typed +
             "\n wait 1500\n tap tUIContainerResult\n until Popup");
        EXPECT_THAT(popupText(), HasSubstr(typed));
        play("tap Popup.mBtConfirm\n expect-call Sitter.setSitter [\"*\", 47, 0]\n wait 1500");
    }
};

TEST_F(OptionsSitterTest, ListsTheAccountToSitAndAddsSittersFoundByName) {
    open();
    ASSERT_EQ(rows("mLbYourAccount").size(), 1);
    // With no sitter yet, the player's own list holds nothing but the row for adding one.
    EXPECT_EQ(rows("mLbYourAccount")[0]->containerType(), SitterData::TYPE_ADD);
    ASSERT_EQ(rows("mLbOtherAccount").size(), 1);
    // The veteran was the last to play the account, so it is open at once.
    EXPECT_THAT(text("tUIButtonSitterOtherAccounts"), HasSubstr("Open"));
    EXPECT_TRUE(rows("mLbOtherAccount")[0]->sitterData()->isReadyForSitting());

    addSitter("Zoltan");
    ASSERT_EQ(rows("mLbYourAccount").size(), 2);
    EXPECT_THAT(text("tUIButtonSitterYourAccount"), HasSubstr("Place 1"));
    EXPECT_THAT(text("tUIButtonSitterYourAccount"), HasSubstr("Zoltan Revesz"));

    // A refusal says so and changes neither list.
    answer("Sitter.setSitter", false);
    // The question and the refusal are both named Popup. The wait after the confirmation lets the
    // question go, so the second "until Popup" finds the refusal.
    play("tap tUIButtonAddSitter\n until mInputSearch\n tap mInputSearch\n type Clara\n wait 1500\n"
         "tap tUIContainerResult\n until Popup\n tap Popup.mBtConfirm\n wait 500\n until Popup");
    EXPECT_THAT(popupText(), HasSubstr("sitter settings for Clara Voss could not be saved"));
    play("tap Popup.mBtConfirm\n wait 500");
    EXPECT_EQ(rows("mLbYourAccount").size(), 2);

    // With two sitters there is no room for a third.
    addSitter("Clara");
    // The count is the same as with one sitter, but its meaning has changed: the second sitter now
    // stands where the add row was.
    ASSERT_EQ(rows("mLbYourAccount").size(), 2);
    EXPECT_EQ(rows("mLbYourAccount")[1]->containerType(), SitterData::TYPE_YOUR_ACCOUNT);
    EXPECT_THAT(text("tUIButtonSitterYourAccount#2"), HasSubstr("Place 2"));
    // Three relations are the two sitters just added and the one under which the veteran sits for
    // somebody else.
    EXPECT_EQ(relations().size(), 3);
}

TEST_F(OptionsSitterTest, ChoosingOneselfAsksNothing) {
    open();
    play("tap tUIButtonAddSitter\n until mInputSearch\n tap mInputSearch\n type " +
         core()->profileManager()->getUserName() + "\n wait 1500");
    // The search leaves the player out, and so does the page if the player is chosen all the same.
    EXPECT_FALSE(drive::findShown("tUIContainerResult"));
}

TEST_F(OptionsSitterTest, WithoutAnAccountToSitTheListTakesNoRoom) {
    // The real relation is fetched first, as this request would otherwise take the steered answer
    // meant for the page. Its owner is then turned into the player's sitter, which leaves no
    // account to sit.
    const Value seeded = relations()[0];
    answer("Sitter.getSitter", Value::list({relation(ownID(), seeded["user_id"].toString(), 47)}));
    open();
    EXPECT_FALSE(drive::findShown("mTextLabelOtherAccount"));
    // A hidden element is still found through the page, so its height can be checked: at 0 the
    // label and the list leave no gap.
    EXPECT_EQ(drive::findShown(OptionsSitter::NAME)->require("mTextLabelOtherAccount")->height(), 0);
    EXPECT_EQ(drive::findShown(OptionsSitter::NAME)->require("mLbOtherAccount")->height(), 0);
    ASSERT_EQ(rows("mLbYourAccount").size(), 2) << "the sitter and the add row";
    EXPECT_EQ(rows("mLbYourAccount")[1]->containerType(), SitterData::TYPE_ADD);
}

TEST_F(OptionsSitterTest, TheOwnerSwitchesEachRightAndRemovesTheSitter) {
    open();
    addSitter("Zoltan");
    play("tap tUIButtonSitterYourAccount\n until mSwitchTask01\n wait 500");
    EXPECT_THAT(text("mNavigationBar.mLabel"), HasSubstr("Zoltan Revesz"));
    EXPECT_FALSE(drive::findShown("mActionBar"));
    // 47 is every right but the association's, which the sixth switch holds.
    for (int index = 1; index <= 6; ++index) {
        const auto rightSwitch = drive::findShown("mSwitchTask0" + std::to_string(index)).as<FXSwitch>();
        EXPECT_EQ(rightSwitch->getSwitchState(), index != 6) << index;
    }
    // The rights are bits of one number. 47 is 32 + 8 + 4 + 2 + 1; the fifth switch takes away 32
    // and leaves 15, and the sixth adds 16 and makes 31.
    play("tap mSwitchTask05\n expect-call Sitter.setSitter [\"*\", 15, 0]\n wait 1000\n"
         "tap mSwitchTask06\n expect-call Sitter.setSitter [\"*\", 31, 0]\n wait 1000");
    const ValueList stored = relations().items();
    // The server's list also holds the relation in which the player is the sitter, so the player's
    // own is found by its owner and not by its place.
    const auto own = std::ranges::find(stored, Value(ownID()), [](const Value& entry) { return entry["user_id"]; });
    ASSERT_NE(own, stored.end());
    EXPECT_EQ((*own)["rights"], 31);

    play("tap mBtRemove\n until Popup");
    EXPECT_THAT(popupText(), HasSubstr("Zoltan Revesz"));
    // Rights of -1 ask the server to remove the relation. Afterwards the details close, and just
    // the add row is left.
    play("tap Popup.mBtConfirm\n expect-call Sitter.setSitter [\"*\", -1, 0]\n wait 1500");
    EXPECT_FALSE(drive::findShown("OptionsSitterDetails"));
    EXPECT_EQ(rows("mLbYourAccount").size(), 1);
}

TEST_F(OptionsSitterTest, ARefusedChangeOfRightsPutsTheSwitchBack) {
    open();
    addSitter("Zoltan");
    play("tap tUIButtonSitterYourAccount\n until mSwitchTask01\n wait 500");
    const auto fifth = drive::findShown("mSwitchTask05").as<FXSwitch>();
    // Two different refusals, false and 2, must have the same effect. The switch returns to on
    // after each, so every tap asks for the same change from 47 to 15. Had a refused change been
    // kept, the next tap would ask for 47 instead.
    for (const char* refusal : {"false", "2"}) {
        play(std::string("answer Sitter.setSitter ") + refusal + "\n tap mSwitchTask05\n until Popup");
        EXPECT_THAT(popupText(), HasSubstr("could not be saved")) << refusal;
        EXPECT_TRUE(fifth->getSwitchState()) << refusal;
        play("tap Popup.mBtConfirm\n wait 500");
    }
    // The next change starts from the rights that the server kept.
    play("tap mSwitchTask05\n expect-call Sitter.setSitter [\"*\", 15, 0]\n wait 1000");
    EXPECT_FALSE(fifth->getSwitchState());
}

TEST_F(OptionsSitterTest, AQuestionShowsTheOtherPlayersNameAsWritten) {
    // The details open from a relation made by hand, so the name can contain characters that mean
    // something in markup. popupText() still holds the markup; turning it into plain text must
    // bring back the name with its tags as letters, which works if they were escaped in the
    // question.
    const auto relation =
        make<SitterData>(Value::record({{"user_id", ownID()}, {"sitter_id", "markup"}, {"rights", 47}}));
    // The container type makes the details show the owner's side, where the button removes the
    // sitter.
    relation->setContainerType(SitterData::TYPE_YOUR_ACCOUNT);
    relation->setSitterName("<b>Zed & Co</b>");
    core()->gameOverlay()->addScreen(make<OptionsSitterDetails>(relation));
    play("until mBtRemove\n wait 500\n tap mBtRemove\n until Popup");
    // The message is markup: the name must come through it as the player wrote it.
    EXPECT_THAT(RichText::fromMarkup(popupText()).text, HasSubstr("Remove <b>Zed & Co</b> as a sitter"));
}

TEST_F(OptionsSitterTest, TheSitterOnlySeesTheRightsAndStartsSitting) {
    open();
    play("tap tUIButtonSitterOtherAccounts\n until mBtSit\n wait 500");
    EXPECT_EQ(text("mBtRemove"), "Step down");
    EXPECT_FALSE(drive::findShown("mHint"));
    const auto fifth = drive::findShown("mSwitchTask05").as<FXSwitch>();
    EXPECT_DOUBLE_EQ(fifth->require("mBackground")->alpha(), 0.33);
    EXPECT_FALSE(drive::findShown("mSwitchTask03").as<FXSwitch>()->getSwitchState()) << "the seed grants no sale";
    // The tap goes to the middle of the switch on the screen. For a sitter it must change neither
    // the switch nor the rights on the server, hence the count of 0 calls.
    player.tapAt(fifth->getAbsoluteBounds().center());
    driver.wait(500);
    EXPECT_TRUE(fifth->getSwitchState());
    EXPECT_EQ(callCount("Sitter.setSitter"), 0);

    play("tap mBtSit\n until Popup");
    EXPECT_THAT(popupText(), HasSubstr("The game then starts again"));
    // The long wait covers the restart of the game, after which the sitter mode can be read.
    play("tap Popup.mBtConfirm\n expect-call Sitter.loginAsUser\n wait 8000");
    ASSERT_TRUE(core()->isSitterMode());
    // The server has noted the sitter as the last player of the account, which is what later lets
    // the same sitter in without the twelve hours.
    EXPECT_EQ(core()->sitterData()->sitterID(), core()->sitterData()->lastActiveUserID());
}

TEST_F(OptionsSitterTest, OnlyAYesToTheLoginStartsSittingAndAnythingElseSaysSo) {
    open();
    play("tap tUIButtonSitterOtherAccounts\n until mBtSit\n wait 500");
    // Null, a text, false and an empty record all have to count as a refusal. The rounds share one
    // game, so a failed login must leave the page ready for the next attempt.
    for (const Value& body : {Value(nullptr), Value("wrong"), Value(false), Value::record()}) {
        answer("Sitter.loginAsUser", body);
        play("tap mBtSit\n until Popup\n tap Popup.mBtConfirm\n expect-call Sitter.loginAsUser\n wait 3000");
        EXPECT_FALSE(core()->isSitterMode()) << body.toString();
        EXPECT_THAT(popupText(), HasSubstr("went wrong")) << body.toString();
        play("tap Popup.mBtConfirm\n wait 500");
        EXPECT_TRUE(core()->serverCall("Sitter", "getSitter")) << "calls go out again";
    }
}

TEST_F(OptionsSitterTest, OnlyAYesToTheLogoutLeavesTheSitting) {
    sitForTheOwner();
    // Read while sitting, so this is the owner's id. It must stay the current one through the
    // failed logouts and be another after the successful one.
    const std::string owner = ownID();
    for (const Value& body : {Value(nullptr), Value("wrong"), Value(false)}) {
        answer("Sitter.logoutAsUser", body);
        play("tap mBtLeave\n expect-call Sitter.logoutAsUser\n wait 3000");
        EXPECT_TRUE(core()->isSitterMode()) << body.toString();
        EXPECT_EQ(ownID(), owner);
        EXPECT_THAT(popupText(), HasSubstr("went wrong")) << body.toString();
        play("tap Popup.mBtConfirm\n wait 500");
    }
    // Nothing is steered now, so the world itself agrees to the logout; the wait leaves room for
    // the game to start again.
    play("tap mBtLeave\n expect-call Sitter.logoutAsUser\n wait 8000");
    EXPECT_FALSE(core()->isSitterMode());
    EXPECT_NE(ownID(), owner);
}

TEST_F(OptionsSitterTest, AnAccountStillLockedCountsDownAndIsAskedForAgain) {
    const Value seeded = relations()[0];
    Value locked = relation(seeded["user_id"].toString(), ownID(), 47);
    // The second relation names the player as the last one active, which alone would open the
    // account at once. It stays shut because the sitting is being ended.
    Value ending = relation(seeded["user_id"].toString(), ownID(), 47, 1);
    ending.set("shouldBeDeleted", 1);
    ending.set("lastActiveUserID", ownID());
    answer("Sitter.getSitter", Value::list({locked, ending}));
    open();
    ASSERT_EQ(rows("mLbOtherAccount").size(), 2);
    // The countdown begins at about twelve hours, so it may read 12 or already 11 when the text is
    // looked at.
    EXPECT_THAT(text("tUIButtonSitterOtherAccounts"), testing::ContainsRegex("1[12]:[0-5][0-9]:[0-5][0-9]"));
    EXPECT_FALSE(rows("mLbOtherAccount")[1]->sitterData()->isReadyForSitting()) << "an ending sitting never opens";

    play("tap tUIButtonSitterOtherAccounts#2\n until mBtSit\n wait 500\n expect mBtSit disabled\n"
         "expect mHint shown\n expect mHint text being ended\n back\n wait 1000");
    // Counted before the clock jumps ahead by twelve hours, given in seconds. The end of the lock
    // must make the page ask the server again by itself; how often it does so is left open.
    const int asked = callCount("Sitter.getSitter");
    driver.skip(12 * 3600);
    driver.wait(1000);
    EXPECT_GT(callCount("Sitter.getSitter"), asked);
}

TEST_F(OptionsSitterTest, ABannedAccountCannotBeSat) {
    Value banned = relations()[0];
    // A value of 0 is enough, as the presence of the field marks the ban. The button still
    // responds, but the message comes in place of the question and no login is sent.
    banned.set("isBanned", 0);
    answer("Sitter.getSitter", Value::list({banned}));
    open();
    play("tap tUIButtonSitterOtherAccounts\n until mBtSit\n wait 500\n tap mBtSit\n until Popup");
    EXPECT_THAT(popupText(), HasSubstr("banned"));
    EXPECT_EQ(callCount("Sitter.loginAsUser"), 0);
}

} // namespace
