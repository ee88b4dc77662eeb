/*
 * Exercises the account option pages inside a running game whose server answers come from a local
 * world. A test opens a page with open(), taps controls by name and then compares what is shown,
 * through drive::findShown() and textOf(), or what was sent, through callsOf(). Special answers
 * are set through the world's steering before the page or the tap that asks for them. Since the
 * pages react with a delay, a tap is followed by a wait or a settle before its result is read.
 * Pages are closed or disposed of before another of the same kind opens, so that a query by name
 * finds the new one.
 */
#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "localworld/net/XmlRpc.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "screens/controls/FilterScreen.h"
#include "screens/options/account/OptionsAvatar.h"
#include "screens/options/account/OptionsChangeName.h"
#include "screens/options/account/OptionsCollectGold.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXSwitch.h"

#include <gmock/gmock.h>

namespace {

class AccountScreensTest : public RunningGameTest {
protected:
    // Returns once the page has had time to appear and to take in its first answers, so whatever
    // those answers should hold must be set beforehand. The page is handed back for tests that
    // dispose of it themselves.
    template <class T> Ref<T> open() {
        const Ref<T> screen = make<T>();
        core()->gameOverlay()->addScreen(screen);
        driver.settle();
        driver.wait(500);
        return screen;
    }

    /// The entries of the open selection list.
    ValueList listed() {
        ValueList entries;
        for (const Ref<FXElement>& row : drive::findShown("FilterScreen.mLbResults").as<FXListBox>()->getRows())
            entries.push_back(row->data());
        return entries;
    }

    // An element that is absent and one that is hidden both give "(hidden)", while one shown
    // without text gives an empty string. Comparing with "(hidden)" therefore tells whether the
    // player sees the element at all.
    std::string textOf(std::string_view query) {
        const auto element = drive::findShown(query);
        return element ? drive::shownText(*element) : "(hidden)";
    }
};

TEST_F(AccountScreensTest, TheProfileOptionsSendOnlyWhatChanged) {
    open<OptionsAvatar>();
    tap("mBtCountry");
    driver.wait(500);
    // The number after # picks among several shown matches and counts from 1, so this is the first
    // row of the country list.
    tap("FilterScreen.tUIComboboxRowBottomMod#1");
    driver.wait(500);
    EXPECT_TRUE(callsOf("Profile.setProfile").empty()) << "the entry for no country changes nothing";

    tap("mBtCity");
    driver.wait(500);
    const ValueList cities = listed();
    // Stops the test here if the list is too short: cities[0] is read next, and with the home town
    // alone the loop over the connected towns would prove little.
    ASSERT_GE(cities.size(), 2u);
    EXPECT_EQ(cities[0]["ID"], core()->profileManager()->getLocationID()) << "the home town comes first";
    for (const Value& city : cities)
        EXPECT_TRUE(core()->trackManager()->isConnected(city["ID"].toString())) << city["label"].toString();
    tap("FilterScreen.tUIComboboxRowBottomModExtraIcon");
    driver.wait(500);
    EXPECT_TRUE(callsOf("Depot.setHomeTown").empty()) << "the home town chosen again";

    // Two taps send the switch there and back. The second argument of the two calls must follow
    // it, 1 and then 0, which also shows that the switch started in the off position.
    tap("mSwitchCountry");
    driver.wait(500);
    tap("mSwitchCountry");
    driver.wait(500);
    const std::vector<Value> sent = callsOf("Profile.setProfile");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][1], 1);
    EXPECT_EQ(sent[1][1], 0);

    // Closing the page must not send the settings once more: the count stays at the two calls that
    // the switch caused, and the untouched home town is not sent either.
    tap("OptionsAvatar.mBtClose");
    driver.wait(500);
    EXPECT_TRUE(callsOf("Depot.setHomeTown").empty());
    EXPECT_EQ(callsOf("Profile.setProfile").size(), 2u);
}

TEST_F(AccountScreensTest, WithoutTheOwnCardTheCountrySwitchKeepsTheCountry) {
    // The country is set and the cards are cleared before the page is built, so the page meets a
    // profile that has country 21 but no card to read it from.
    core()->profileManager()->setUserCountry(21);
    core()->vcardManager()->clear();
    open<OptionsAvatar>();
    tap("mSwitchCountry");
    driver.wait(500);
    const std::vector<Value> sent = callsOf("Profile.setProfile");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 21) << "not the empty country of a screen that has no card";
}

TEST_F(AccountScreensTest, ARefusedNewsletterChoiceSwitchesBack) {
    open<OptionsAvatar>();
    // The same element is kept over both taps, so its state can be compared with the one it had
    // before the refusal.
    const auto newsletter = drive::findShown("mSwitchNewsletter").as<FXSwitch>();
    ASSERT_TRUE(newsletter);
    const bool subscribed = newsletter->getSwitchState();
    // The fault answers one call and is then used up. The first tap is refused and the switch
    // returns to its old state; the second tap gets the world's normal answer and the switch stays
    // changed.
    driver.world().steering().answerRaw("mobile.setAccountData", localworld::xmlRpcFault(1000, "Try again later"));
    tap("mSwitchNewsletter");
    driver.wait(500);
    EXPECT_EQ(newsletter->getSwitchState(), subscribed);
    tap("mSwitchNewsletter");
    driver.wait(500);
    EXPECT_EQ(newsletter->getSwitchState(), !subscribed) << "the player may try again";
}

TEST_F(AccountScreensTest, AGuestIsNotOfferedToChangeAnAddressOrPasswordItDoesNotHave) {
    core()->accountManager()->setInstantAuthToken("guest-token");
    open<OptionsAvatar>();
    EXPECT_FALSE(drive::findShown("mBtChangeEmail"));
    EXPECT_FALSE(drive::findShown("mBtChangePassword"));
    EXPECT_TRUE(drive::findShown("mBtDeleteAvatar"));
    tap("OptionsAvatar.mBtClose");
    driver.wait(500);

    // The first page has been closed by now, so the two queries below look at a page that was
    // built after the token changed.
    core()->accountManager()->setInstantAuthToken("");
    open<OptionsAvatar>();
    EXPECT_TRUE(drive::findShown("mBtChangeEmail"));
    EXPECT_TRUE(drive::findShown("mBtChangePassword"));
}

TEST_F(AccountScreensTest, TheRenameLockEndsWhileTheScreenIsOpen) {
    // Times here are seconds relative to now. 2,592,000 is 30 * 86,400, so the last change lies 30
    // days less two seconds back, and the lock has about two seconds to run when the page opens.
    driver.world().steering().answer("Profile.getProfile",
                                     Value::record({{"meta", Value::record({{"lastNameChanged", -2592000 + 2}})}}));
    open<OptionsChangeName>();
    EXPECT_EQ(textOf("mBtConfirm"), "(hidden)");
    EXPECT_THAT(textOf("mBtConfirmMTX"), testing::HasSubstr("75"));
    // Three seconds outlast the two that remain. The page is not opened again, so it has to notice
    // the end of the lock by itself.
    driver.wait(3000);
    EXPECT_EQ(textOf("mBtConfirmMTX"), "(hidden)");
    EXPECT_EQ(textOf("mHint"), "(hidden)");
    EXPECT_NE(textOf("mBtConfirm"), "(hidden)");
}

TEST_F(AccountScreensTest, ANewNameTakesOnlyItsCharactersAndIsCheckedBeforeItIsSent) {
    open<OptionsChangeName>();
    tap("mInpNameNew");
    // Dropping the two letters outside ASCII and the blank leaves "Jrgender_Groe.2-17xyz", which
    // is 21 characters long. The limit of 16 then cuts off "17xyz".
    driver.type("J\u00fcrgen der_Gro\u00dfe.2-17xyz");
    const auto input = drive::findShown("mInpNameNew").as<FXDefaultTextInput>();
    EXPECT_EQ(input->enteredText(), "Jrgender_Groe.2-") << "no blank or umlaut, and 16 characters at most";

    // setText() puts the name in without typing. Two characters are one short of the minimum, so
    // the error has to name the 3 and the tap must not lead to a call.
    input->setText("ab");
    tap("mBtConfirm");
    driver.settle();
    EXPECT_THAT(textOf("mTextError"), testing::HasSubstr("3"));
    EXPECT_TRUE(callsOf("Profile.changeUserName").empty());
}

TEST_F(AccountScreensTest, GoldForAnotherCountryWaitsAndOurOwnCanBeCollected) {
    // Builds an answer with a single transfer of 40 gold and no plus account, last paid ten days
    // ago (10 * 86,400 seconds). Only the country differs between the two uses, so any difference
    // on the page comes from it.
    const auto overview = [](const char* country) {
        return Value::record(
            {{"lastPayment", -10 * 86400},
             {"transfer",
              Value::list({Value::record({{"country_id", country}, {"amount", 40}, {"plusAccount", 0}})})}});
    };
    driver.world().steering().answer("Transfer.getOverview", overview("zz"));
    const Ref<OptionsCollectGold> elsewhere = open<OptionsCollectGold>();
    EXPECT_THAT(textOf("OptionsCollectGold.mHint"), testing::HasSubstr("another country"));
    EXPECT_FALSE(drive::findShown("OptionsCollectGold.mBtCollectGold")->enabled());
    // Gold that waits for another country still counts as something, so the notice for an empty
    // page stays hidden although the button is disabled.
    EXPECT_FALSE(drive::findShown("OptionsCollectGold.mTextNothing"));
    elsewhere->dispose();
    driver.wait(500);

    // The country "*" is accepted as the player's own: the same 40 gold that was locked under "zz"
    // can now be collected.
    driver.world().steering().answer("Transfer.getOverview", overview("*"));
    const Ref<OptionsCollectGold> collectable = open<OptionsCollectGold>();
    EXPECT_THAT(textOf("tUITransferableGold"), testing::HasSubstr("40"));
    EXPECT_EQ(textOf("tUIPlusAccount"), "Plus account: none");
    EXPECT_TRUE(drive::findShown("OptionsCollectGold.mBtCollectGold")->enabled());
    EXPECT_FALSE(drive::findShown("OptionsCollectGold.mTextNothing"));
    collectable->dispose();
    driver.wait(500);

    // With nothing anywhere the page says so instead of standing empty.
    driver.world().steering().answer("Transfer.getOverview",
                                     Value::record({{"lastPayment", -10 * 86400}, {"transfer", Value::list({})}}));
    open<OptionsCollectGold>();
    // Without a transfer the button is not shown at all, unlike the case of another country, where
    // it is shown but disabled.
    EXPECT_FALSE(drive::findShown("OptionsCollectGold.mBtCollectGold"));
    EXPECT_THAT(textOf("OptionsCollectGold.mTextNothing"), testing::HasSubstr("waiting for you"));
}

} // namespace
