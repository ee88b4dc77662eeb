/*
 * Plays the invitation page against a local lobby and game server, from the form through the list
 * of friends to the bonuses they earn. inviteTwo() prepares the common state: it sends two
 * invitations through the form and then lets one friend register and enter the world. Other tests
 * steer single answers to reach refusals or a changed friend list. Since such an answer serves the
 * next matching call, it is set just before the tap that makes the call. The suite runs in both
 * orientations, so elements are addressed by name.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/Steering.h"
#include "localworld/net/XmlRpc.h"
#include "manager/options/OptionsManager.h"
#include "screens/options/Options.h"
#include "screens/overlay/HudFixture.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

class InviteFriendsTest : public HudFixture {
protected:
    // Waits for an element that tells which state the page has reached. The default belongs to a
    // list with a friend who has joined; before anybody is invited, "mTextEmpty" has to be passed,
    // or the wait would look for something that does not appear.
    void openPage(const char* shown = "mBtActivated") {
        hud()->addScreen(make<Options>(Options::OPTIONS_SCREEN_INVITE));
        player.waitFor(shown);
    }

    /// Sends an invitation through the form, and closes it.
    void invite(const std::string& email) {
        tap("mBtInvite");
        player.waitFor("mInpFriendMail");
        // The first pair sets the type for the braces after it, a pair of two C strings. The
        // pointer from email.c_str() stays valid because the string outlives the loop.
        for (const auto& [entry, text] :
             {std::pair{"mInpFriendName", "Friend"}, {"mInpFriendMail", email.c_str()}, {"mInpYourName", "Vera"}}) {
            tap(entry);
            driver.type(text);
        }
        tap("OptionsInviteFriendsDialog.mBtInvite");
        driver.wait(600);
        // Sending leaves the form open for another friend, so it has to be closed before the page
        // can be used again.
        tap("OptionsInviteFriendsDialog.mBtClose");
        driver.wait(600);
    }

    /// Two invitations: one still open, and one to a friend who has registered, entered the world and so earned the
    /// first bonus.
    void inviteTwo() {
        openPage("mTextEmpty");
        invite("lena@example.org");
        invite("mara@example.org");
        // Registering with the invited address is what ties the new account to the invitation. The
        // session it returns is needed to create the avatar, so the two calls cannot change
        // places.
        const Value session = driver.world().callLobbyAsAnother("mobile.createAccount", {"mara@example.org", "mara1"});
        driver.world().callLobbyAsAnother("mobile.createAvatar", {"classic", Value::record(), session});
        // The friend joined behind the page's back, so the page is opened anew to load the changed
        // list.
        openPage();
    }
    // A list that is not shown gives -1, which keeps it apart from one that is shown without rows.
    static int rowsOf(std::string_view list) {
        const auto found = drive::findShown(list);
        return found ? found.as<FXListBox>()->getNumRows() : -1;
    }
    static std::string lobbyFault(int code, const std::string& text) { return localworld::xmlRpcFault(code, text); }
};

TEST_P(InviteFriendsTest, TheGroupsCloseAndOpenAndAnEarnedBonusIsCollected) {
    inviteTwo();
    inspect("invite-page");
    EXPECT_EQ(rowsOf("mLbInvitations"), 4) << "two headings, a row under each";
    // Folding a group takes away its row but keeps its heading, so 4 rows become 3 and the second
    // name disappears. The next tap brings it back.
    tap("mBtInvited");
    EXPECT_EQ(rowsOf("mLbInvitations"), 3);
    EXPECT_FALSE(shows("mTextName#2"));
    tap("mBtInvited");
    EXPECT_EQ(rowsOf("mLbInvitations"), 4);
    EXPECT_TRUE(textOf("mTextName").find("lena@example.org") != std::string::npos);

    tap("mBtConvert");
    player.waitFor("mLbBonus");
    inspect("invite-bonuses");
    EXPECT_EQ(rowsOf("mLbBonus"), 5);
    EXPECT_EQ(textOf("mBtBonusPrestige"), "Collect 10");
    // Read before the tap so that the gain can be compared with the 10 that the button promises.
    const double prestige = core()->profileManager()->getResource(ResourceTypes::PRESTIGE);
    tap("mBtBonusPrestige");
    driver.wait(600);
    EXPECT_EQ(core()->profileManager()->getResource(ResourceTypes::PRESTIGE), prestige + 10);
    EXPECT_FALSE(shows("mBtBonusPrestige")) << "the refreshed list brings it back collected";
    EXPECT_EQ(rowsOf("mLbBonus"), 5);
}

TEST_P(InviteFriendsTest, AFriendWhoLeavesTheListLeavesTheBonusesAsTheyWere) {
    inviteTwo();
    tap("mBtConvert");
    player.waitFor("mLbBonus");
    // Set after the bonus list is open, so the empty answer goes to the refresh that follows the
    // collecting. The open list then finds its friend gone and keeps the rows it had, while the
    // page beneath changes to its empty state.
    driver.world().steering().answer("Profile.getReferralList", Value::list());
    tap("mBtBonusPrestige");
    driver.wait(600);
    EXPECT_EQ(rowsOf("mLbBonus"), 5);
    EXPECT_TRUE(shows("mBtBonusPrestige"));
    EXPECT_TRUE(shows("mTextEmpty")) << "the page under it says that nobody is invited";
    EXPECT_EQ(drive::findShown("mLbInvitations"), nullptr);
}

TEST_P(InviteFriendsTest, EachLobbyAnswerIsShownWhereItBelongsAndASentInvitationEmptiesTheForm) {
    openPage("mTextEmpty");
    tap("mBtInvite");
    player.waitFor("mInpFriendMail");
    // Only the friend's address is typed. The two names stay empty on purpose, which matters
    // below, where the lobby checks the form itself.
    tap("mInpFriendMail");
    driver.type("ida@example.org");

    driver.world().steering().answerRaw("mobile.sendInvitation", lobbyFault(2002, "Name too long"));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_EQ(textOf("mTextErrorFriendName"), "Your friend's name is too long.") << "the code's own text";
    EXPECT_FALSE(shows("mTextErrorYourMail") || shows("mTextErrorFriendMail"));
    EXPECT_TRUE(popupText().empty());

    // The same tap now meets another code, which belongs to another field: the first field's
    // message must go as the new one comes.
    driver.world().steering().answerRaw("mobile.sendInvitation", lobbyFault(2012, "Sender missing"));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_EQ(textOf("mTextErrorFriendName"), "") << "cleared before the next refusal";
    EXPECT_EQ(textOf("mTextErrorYourMail"), "Please enter your own name.");

    // The lobby's own refusals share their codes with those of a broken connection, but are not one; a code without a
    // text of its own shows the lobby's.
    driver.world().steering().answerRaw("mobile.sendInvitation", lobbyFault(2041, "Too many invitations today"));
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_NE(popupText().find("Too many invitations today"), std::string::npos) << popupText();
    EXPECT_EQ(textOf("mTextErrorYourMail"), "");
    // The message lies over the form and has to be closed before the form's button can be tapped
    // again.
    tap("Popup.mBtConfirm");

    // No answer is steered this time, so the local lobby judges the form and finds the friend's
    // name missing.
    tap("OptionsInviteFriendsDialog.mBtInvite");
    driver.wait(300);
    EXPECT_EQ(textOf("mTextErrorFriendName"), "Please enter your friend's name.") << "the lobby's own check";
    EXPECT_EQ(textOf("mInpFriendMail"), "ida@example.org") << "the form keeps what was typed";
    inspect("invite-refused");

    for (const auto& [entry, text] : {std::pair{"mInpFriendName", "Ida"}, {"mInpYourName", "Vera"}}) {
        tap(entry);
        driver.type(text);
    }
    tap("OptionsInviteFriendsDialog.mBtInvite");
    bool isAnnounced = false;
    // Looks every 15 frames, at most 8 times and thus over 120 frames, and stops at the first
    // sighting. A single look after a fixed wait would depend on the exact moment at which the
    // announcement is up.
    for (int frame = 0; frame < 8 && !isAnnounced; ++frame) {
        player.waitFrames(15);
        isAnnounced = drive::shownText(*core()->smsWidget()).find("sent") != std::string::npos;
    }
    EXPECT_TRUE(isAnnounced) << "a sent invitation is announced";
    const std::pair<const char*, const char*> prompts[] = {{"mInpFriendName", "Your friend's name"},
                                                           {"mInpFriendMail", "Your friend's e-mail address"},
                                                           {"mInpYoutText", "A few words to your friend (optional)"}};
    // Emptiness is checked in two ways: enteredText() gives what was typed and must be empty,
    // while the shown text must be the prompt that an empty entry displays.
    for (const auto& [entry, prompt] : prompts) {
        const auto input = drive::findShown(entry).as<FXDefaultTextInput>();
        ASSERT_TRUE(input) << entry;
        EXPECT_EQ(input->enteredText(), "") << entry << " is emptied for the next friend";
        EXPECT_EQ(textOf(entry), prompt) << entry << " shows its prompt again";
    }
    EXPECT_EQ(textOf("mInpYourName"), "Vera") << "the sender's own name stays";
    EXPECT_EQ(textOf("mTextErrorFriendName"), "");
}

TEST_P(InviteFriendsTest, TheReminderAtAThousandPrestigeLeadsToThePage) {
    // Marks the reminder as not yet shown, so an earlier showing cannot keep it from appearing.
    core()->optionsManager()->setOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN, false);
    // Two updates are needed because the reminder belongs to the step over 1,000: the first puts
    // the player just below, at 990, and the second just above, at 1,010.
    for (const int prestige : {990, 1010})
        hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"prestige", prestige}})});
    player.waitFor("mBtScenario");
    tap("mBtScenario");
    player.waitFor("mTextEmpty");
    EXPECT_TRUE(shows("OptionsInviteFriends"));
    EXPECT_TRUE(shows("Options"));
}

// The parameter is false for landscape and true for portrait, so each test above runs once in
// either.
INSTANTIATE_TEST_SUITE_P(Landscape, InviteFriendsTest, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Portrait, InviteFriendsTest, testing::Values(true));

} // namespace
