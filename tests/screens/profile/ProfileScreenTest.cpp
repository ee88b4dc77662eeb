/*
 * Opens profile screens in a running game and checks what they offer to the owner, to a visitor
 * and to a sitter. A screen is put on the game overlay and left to load; then the tests read the
 * visible elements, press buttons and count the server calls that went out. Titles, cards and
 * prepared server answers are set before the screen is opened, so that its first filling already
 * uses them.
 */
#include "screens/profile/Profile.h"

#include "base/GUIDUtil.h"
#include "drive/ElementQuery.h"
#include "enums/vestrel/CorporationTitles.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "screens/base/AbstractTab.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

#include <gmock/gmock.h>

namespace {

/// The veteran, a deputy of an association, looking at profiles.
class ProfileScreenTest : public RunningGameTest {
protected:
    static Ref<FXElement> shown(std::string_view name) { return drive::findShown(name); }
    // The marker keeps an element that is not on show apart from one that is shown with an empty
    // text.
    static std::string text(std::string_view name) {
        const Ref<FXElement> element = shown(name);
        return element ? drive::shownText(*element) : "(hidden)";
    }

    // The tab marker appears with the screen itself; the further wait gives the page time to fill
    // with its data.
    Ref<Profile> open(const std::string& userID, int tab = Profile::TAB_PROFILE) {
        const Ref<Profile> profile = make<Profile>(userID, tab);
        core()->gameOverlay()->addScreen(profile);
        play("until mMarkerTab\n wait 1500");
        return profile;
    }

    static std::string ownID() { return core()->profileManager()->getUserID(); }

    /// A player of an association other than the veteran's.
    std::string stranger() {
        // Takes the first of the ranking whose ID, the first column, is not among the members. The
        // callback writes into this local variable, so the calls must have settled before the
        // function returns. The result is empty if the rows hold none but members.
        std::string found;
        const auto onRanking = [&](const DataObject& answer) {
            const std::vector<std::string> members = core()->corporationManager()->getMembers();
            for (const Value& row : answer.value["highscore"].items()) {
                const std::string id = row[0].toString();
                if (found.empty() && std::ranges::count(members, id) == 0)
                    found = id;
            }
        };
        core()->serverCall("PlayerHighscore", "get", {0, 50}, ServerCallback::unowned(onRanking));
        driver.settle();
        return found;
    }

    // Lays down the reply to the profile request, so it must be called before open().
    void answerProfile(const Value& body) { driver.world().steering().answer("Profile.getProfile", body); }
};

TEST_F(ProfileScreenTest, AnotherPlayerHasOnlyTheProfilePage) {
    // Asks for a page that another player's profile does not have. The screen must neither show it
    // nor fall over, and the profile page is reached by its button afterwards.
    const Ref<Profile> profile = open(stranger(), Profile::TAB_AVATAR);
    // The avatar button belongs to no page of this screen.
    EXPECT_FALSE(shown("mTextLabelName"));
    for (const char* name : {"mBtPrestige", "mBtAvatar"})
        EXPECT_FALSE(profile->require(name)->enabled()) << name;

    profile->onButtonClick(*profile->require<FXButton>("mBtProfile"));
    play("until mTextLabelName\n wait 500");
    EXPECT_TRUE(shown("mBtVisit"));
    EXPECT_TRUE(shown("mBtInvite"));
}

TEST_F(ProfileScreenTest, AnInvitationIsConfirmedThenSentAndAnnouncedWithBothNames) {
    open(stranger());
    const std::string name = text("mTextLabelName");
    play("tap mBtInvite");
    EXPECT_THAT(popupText(), testing::HasSubstr("Invite " + name));
    // Nothing may go to the server while the question is still open; the call goes out only with
    // the confirmation.
    EXPECT_EQ(callCount("Corporation.invite"), 0);
    play("tap Popup.mBtConfirm");
    driver.settle();
    EXPECT_EQ(callCount("Corporation.invite"), 1);

    const std::string expected = "invited " + name + " to join " + core()->corporationManager()->getName();
    bool announced = false;
    // The announcement may have to wait behind other notices, so the toast is looked at every 15
    // frames for up to 2400 frames, which makes 160 looks at most.
    for (int frame = 0; frame < 40 * 60 && !announced; frame += 15) {
        announced = drive::shownText(*core()->smsWidget()).find(expected) != std::string::npos;
        player.waitFrames(15);
    }
    EXPECT_TRUE(announced) << expected;
}

TEST_F(ProfileScreenTest, AnOrdinaryMemberIsNotOfferedTheInvitation) {
    core()->corporationManager()->setTitle(ownID(), CorporationTitles::MEMBER);
    open(stranger());
    // The ignore button proves that the actions have been filled in, so the missing invitation is
    // a decision and not a page that is still empty.
    EXPECT_TRUE(shown("mBtIgnore"));
    EXPECT_FALSE(shown("mBtInvite"));
}

TEST_F(ProfileScreenTest, AFellowMemberIsNotInvitedOnceTheCardIsKnown) {
    const std::string member = core()->corporationManager()->getMembers(false).at(0);
    // The card has to be there before the profile opens. Without it the association of the player
    // is unknown, and the rules then still offer the invitation.
    core()->vcardManager()->requestVCard(member);
    driver.settle();
    open(member);
    EXPECT_TRUE(shown("mBtIgnore"));
    EXPECT_FALSE(shown("mBtInvite"));
}

TEST_F(ProfileScreenTest, TheOwnProfileOffersNoActionsButItsOptions) {
    const Ref<Profile> profile = open(ownID());
    EXPECT_TRUE(shown("mTextLabelName"));
    EXPECT_FALSE(shown("mBtVisit"));
    EXPECT_FALSE(shown("mLbOptions"));
    EXPECT_EQ(text("mTextLabelName"), "Veteran");

    const Ref<AbstractTab> page = profile->getCurrentTab();
    page->onButtonClick(*page->require<FXButton>("mBtProfileOptions"));
    play("until mBtChangePassword");
}

TEST_F(ProfileScreenTest, LifetimeDataThatIsNoRecordShowsDashesAndNoStars) {
    // The ranking counts from 0, so 0 is shown as place 1. The meta entry is a string where a
    // record is expected.
    answerProfile(Value::record({{"ranking", 0}, {"salesToday", 5}, {"amountOfTrains", 2}, {"meta", "none"}}));
    const Ref<Profile> profile = open(ownID());
    const Ref<FXElement> rank =
        profile->getCurrentTab()->require("mScrollableArea.data")->getChildByName("mTextRankings");
    EXPECT_EQ(drive::shownText(*rank), "1");
    for (const char* name : {"mTextRoundsPlayed", "mTextBestSoloRank", "mTextEternalLeaderbord"})
        EXPECT_EQ(text(name), "-") << name;
    EXPECT_EQ(text("mTextStars"), "No talent stars yet");
    // With no stars the first icon stays visible and carries the picture for none.
    EXPECT_EQ(shown("mIcoTalentStars00")->image(), "Icons/IcoProfileStarsNone-64");
}

TEST_F(ProfileScreenTest, ThreeTalentStarsShowThreeIcons) {
    answerProfile(Value::record({{"ranking", 4}, {"meta", Value::record({{"count", 2}, {"stars", 3}})}}));
    open(ownID());
    // Icons 00 to 02 are shown, 03 and 04 are hidden.
    for (int star = 0; star < 5; ++star)
        EXPECT_EQ(static_cast<bool>(shown("mIcoTalentStars0" + std::to_string(star))), star < 3) << star;
    EXPECT_EQ(text("mTextRoundsPlayed"), "2");
}

TEST_F(ProfileScreenTest, ASitterIsRefusedTheAvatarEditorAndTheProfileOptions) {
    sitForTheOwner();
    const Ref<Profile> profile = open(ownID());
    const Ref<AbstractTab> page = profile->getCurrentTab();
    profile->onButtonClick(*profile->require<FXButton>("mBtAvatar"));
    EXPECT_THAT(popupText(), testing::HasSubstr("Only the owner"));
    // The very same page object is still the current one, so the refusal did not even rebuild it.
    EXPECT_EQ(profile->getCurrentTab(), page);
    // The first refusal must be gone, or the check after the next click would read its text again.
    Popup::current()->dispose();

    ASSERT_TRUE(shown("mBtProfileOptions"));
    page->onButtonClick(*page->require<FXButton>("mBtProfileOptions"));
    EXPECT_THAT(popupText(), testing::HasSubstr("Only the owner"));
    // Gives an options page that was opened by mistake the time to appear before its absence is
    // checked.
    play("wait 500");
    EXPECT_FALSE(shown("mBtChangePassword"));
}

TEST_F(ProfileScreenTest, ASitterIsRefusedTheSocialActions) {
    const std::string other = stranger();
    sitForTheOwner();
    const Ref<Profile> profile = open(other);
    const Ref<AbstractTab> page = profile->getCurrentTab();
    page->onButtonClick(*page->require<FXButton>("mBtIgnore"));
    EXPECT_THAT(popupText(), testing::HasSubstr("Only the owner"));
    EXPECT_EQ(callCount("Ignore.add"), 0);
}

TEST_F(ProfileScreenTest, OnlyThisPlayersRefreshedCardIsFilledAgain) {
    const Ref<Profile> profile = open(ownID());
    // Fetches the row anew at each call. Filling the list again makes new row objects, so
    // comparing the objects tells whether it happened, even when the texts are the same.
    const auto associationRow = [&] {
        return profile->getCurrentTab()->require<FXListBox>("mLbAssociation")->getRow(0);
    };
    const Ref<FXElement> first = associationRow();
    const std::string other = core()->corporationManager()->getMembers(false).at(0);
    // Hands the event straight to the screen with the card of the given player, so the test alone
    // decides whose card counts as refreshed.
    const auto announce = [&](const std::string& id) {
        profile->updateUI(
            {CoreEvents::EVENT_VCARD_UPDATE, Value::record({{"vcard", core()->vcardManager()->getVCard(id)}})});
        driver.settle();
    };
    core()->vcardManager()->requestVCard(other);
    driver.settle();
    announce(other);
    EXPECT_EQ(associationRow(), first);
    announce(ownID());
    EXPECT_NE(associationRow(), first);
}

TEST_F(ProfileScreenTest, ACardRefreshUnderThePrestigePageChangesNothing) {
    const Ref<Profile> profile = open(ownID(), Profile::TAB_PRESTIGE);
    play("until tUIContainerEra\n wait 500");
    // Counted once the page is up, so calls made while opening do not matter. The event that
    // follows carries no card at all, and the page must cope with that too.
    const int calls = callCount("Profile.getVCard");
    profile->updateUI({CoreEvents::EVENT_VCARD_UPDATE, Value::record()});
    EXPECT_EQ(callCount("Profile.getVCard"), calls);
    EXPECT_TRUE(shown("tUIContainerEra"));
}

} // namespace
