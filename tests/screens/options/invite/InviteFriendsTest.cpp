#include "enums/vestrel/ResourceTypes.h"
#include "localworld/Steering.h"
#include "localworld/net/XmlRpc.h"
#include "manager/options/OptionsManager.h"
#include "screens/options/Options.h"
#include "screens/overlay/HudFixture.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

class InviteFriendsTest : public HudFixture {
protected:
    void openPage() {
        hud()->addScreen(make<Options>(Options::OPTIONS_SCREEN_INVITE));
        player.waitFor("mBtActivated");
    }
    static int rowsOf(std::string_view list) {
        const auto found = drive::findShown(list);
        return found ? found.as<FXListBox>()->getNumRows() : -1;
    }
    static std::string lobbyFault(int code, const std::string& text) { return localworld::xmlRpcFault(code, text); }
};

TEST_P(InviteFriendsTest, TheGroupsCloseAndOpenAndAnEarnedBonusIsCollected) {
    openPage();
    inspect("invite-page");
    EXPECT_EQ(rowsOf("mLbInvitations"), 6) << "three headings, a row under each";
    tap("mBtInvited");
    EXPECT_EQ(rowsOf("mLbInvitations"), 5);
    EXPECT_FALSE(shows("mTextName#3"));
    tap("mBtInvited");
    EXPECT_EQ(rowsOf("mLbInvitations"), 6);
    EXPECT_TRUE(textOf("mTextName").find("lena.brandt") != std::string::npos);

    tap("mBtConvert");
    player.waitFor("mLbBonus");
    inspect("invite-bonuses");
    EXPECT_EQ(rowsOf("mLbBonus"), 5);
    EXPECT_EQ(textOf("mBtBonusPrestige"), "Collect 25");
    const double prestige = core()->profileManager()->getResource(ResourceTypes::PRESTIGE);
    tap("mBtBonusPrestige");
    driver.wait(600);
    EXPECT_EQ(core()->profileManager()->getResource(ResourceTypes::PRESTIGE), prestige + 25);
    EXPECT_FALSE(shows("mBtBonusPrestige")) << "the refreshed list brings it back collected";
    EXPECT_TRUE(shows("mBtBonusGold"));
    EXPECT_EQ(rowsOf("mLbBonus"), 5);
}

TEST_P(InviteFriendsTest, AFriendWhoLeavesTheListLeavesTheBonusesAsTheyWere) {
    openPage();
    tap("mBtConvert");
    player.waitFor("mLbBonus");
    driver.world().steering().answer("Profile.getReferralList", Value::list());
    tap("mBtBonusGold");
    driver.wait(600);
    EXPECT_EQ(rowsOf("mLbBonus"), 5);
    EXPECT_TRUE(shows("mBtBonusGold"));
    EXPECT_TRUE(shows("mTextEmpty")) << "the page under it says that nobody is invited";
    EXPECT_EQ(drive::findShown("mLbInvitations"), nullptr);
}

TEST_P(InviteFriendsTest, EachLobbyAnswerIsShownWhereItBelongsAndTheFormKeepsItsEntries) {
    openPage();
    tap("mBtInvite");
    player.waitFor("mInpFriendMail");
    tap("mInpFriendMail");
    driver.type("ida@example.org");

    driver.world().steering().answerRaw("mobile.sendInvitation", lobbyFault(2002, "Name too long"));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_EQ(textOf("mTextErrorFriendName"), "Name too long");
    EXPECT_FALSE(shows("mTextErrorYourMail") || shows("mTextErrorFriendMail"));
    EXPECT_TRUE(popupText().empty());

    driver.world().steering().answerRaw("mobile.sendInvitation", lobbyFault(2012, "Sender missing"));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_EQ(textOf("mTextErrorFriendName"), "") << "cleared before the next refusal";
    EXPECT_EQ(textOf("mTextErrorYourMail"), "Sender missing");

    // The lobby's own refusals share their codes with those of a broken connection, but are not one.
    driver.world().steering().answerRaw("mobile.sendInvitation", lobbyFault(2040, "Too many invitations today"));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_NE(popupText().find("Too many invitations today"), std::string::npos) << popupText();
    EXPECT_EQ(textOf("mTextErrorYourMail"), "");
    tap("Popup.mBtConfirm");

    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_NE(popupText().find("sends no e-mail"), std::string::npos);
    EXPECT_EQ(textOf("mInpFriendMail"), "ida@example.org") << "the form keeps what was typed";
    inspect("invite-refused");

    tap("Popup.mBtConfirm");
    driver.world().steering().answer("mobile.sendInvitation", Value(true));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    bool isAnnounced = false;
    for (int frame = 0; frame < 8 && !isAnnounced; ++frame) {
        player.waitFrames(15);
        isAnnounced = drive::shownText(*core()->smsWidget()).find("sent") != std::string::npos;
    }
    EXPECT_TRUE(isAnnounced) << "a sent invitation is announced";
    EXPECT_EQ(textOf("mInpFriendMail"), "ida@example.org") << "and the form stays as it is";
}

TEST_P(InviteFriendsTest, TheReminderAtAThousandPrestigeLeadsToThePage) {
    core()->optionsManager()->setOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN, false);
    for (const int prestige : {990, 1010})
        hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"prestige", prestige}})});
    player.waitFor("mBtScenario");
    tap("mBtScenario");
    player.waitFor("mBtActivated");
    EXPECT_TRUE(shows("OptionsInviteFriends"));
    EXPECT_TRUE(shows("Options"));
}

INSTANTIATE_TEST_SUITE_P(Landscape, InviteFriendsTest, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Portrait, InviteFriendsTest, testing::Values(true));

} // namespace
