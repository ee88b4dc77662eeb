/*
 * Opens the game's notices and dialogs over the running HUD, taps through them, and checks what
 * they show, which calls they send and what they leave in the options. Some are built here and put
 * on the UI directly, others are provoked by profile updates, events or a restart. Server replies
 * are set through steering() before the tap that sends the call. The cases on notices that come
 * unasked also check that they queue, one open at a time, and in which order they follow each
 * other.
 */
#include "HudFixture.h"
#include "drive/EnterWorld.h"
#include "localworld/Steering.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/MtxActionManager.h"
#include "platform/loop/EventLoop.h"
#include "screens/overlay/ConfirmationExpansionDialog.h"
#include "screens/overlay/warnings/EraChange.h"
#include "screens/overlay/warnings/IGM.h"
#include "screens/overlay/warnings/NewFeatureScreen.h"
#include "screens/overlay/warnings/UpgradeInstantAccount.h"
#include "screens/overlay/warnings/WarningConvertBonus.h"
#include "screens/overlay/warnings/WarningConvertCode.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

class NoticesTest : public HudFixture {
protected:
    // Puts the notice straight on the UI root instead of going through hud()->addScreen(). The
    // wait in inspect() lets it load, so the caller can tap as soon as this returns.
    void open(const Ref<FXScreen>& notice, const std::string& name) {
        FXUI::getInstance()->addChild(notice);
        inspect(name);
    }
    // The parameter list has two entries in each case, the item and then the amount, so a grant
    // without an amount carries 0.
    static Value grant(const char* function, const Value& item, int amount = 0) {
        return Value::record({{"func", function}, {"parameter", Value::list({item, amount})}});
    }
};

TEST_P(NoticesTest, ABonusShowsOneRowOfEachKindInOrderAndIsCollected) {
    // The grants come out of order and name money twice, so the rows have to be both sorted and
    // thinned out.
    const Value grants =
        Value::list({grant("Resources.AddResource", "RESEARCH", 1), grant("Resources.AddResource", "MONEY", 5),
                     grant("Resources.AddResource", "MONEY", 7000), grant("MTX.AddAccount", "PLUS", 72),
                     grant("Train.AddLotteryTrain", 0)});
    open(make<WarningConvertBonus>(Value::record({{"gift", grants}})), "notice-bonus");
    // PLUS is granted in hours, and 72 hours make 3 days. Its row stands before the money row,
    // although it comes after the money in the list.
    EXPECT_EQ(textOf("mTextBonus#2"), "For 3 days");
    // The two money grants are not added up: 5 and 7000 show as 7,000, while a sum of 7,005 would
    // fail here.
    EXPECT_TRUE(textOf("mTextBonus#3").find("7,000") != std::string::npos);

    driver.world().steering().answer("Payment.useRegistrationBonus", true);
    tap("mBtCollect");
    driver.wait(300);
    // The key of the record, "gift", is what goes to the server as the code being collected.
    EXPECT_TRUE(driver.world().claimCall("Payment.useRegistrationBonus", Value::list({"gift"})));
    EXPECT_FALSE(shows("mBtCollect"));
}

TEST_P(NoticesTest, ARedeemedStarterCodeIsRemembered) {
    const auto advantage = [](int id, int quality) { return Value::record({{"bonusID", id}, {"quality", quality}}); };
    open(make<WarningConvertCode>(ValueList{advantage(2, 50), advantage(5, 0), advantage(12, 0)}, "STEAM"),
         "notice-code");
    driver.world().steering().answer("Payment.useCoupon", true);
    tap("mBtConfirm");
    EXPECT_NE(popupText().find("starter package"), std::string::npos);
    EXPECT_EQ(core()->optionsManager()->getOption(OptionTypes::STARTER_PACKAGE_USED), Value("1"));
}

TEST_P(NoticesTest, FriendsAreAskedForOnceWhenPrestigeReachesAThousand) {
    const auto setPrestige = [](int prestige) {
        hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"prestige", prestige}})});
    };
    // Clears the mark that the question has been asked, which would otherwise keep the notice from
    // opening.
    core()->optionsManager()->setOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN, false);
    // It takes two updates to cross the line: 990 puts the prestige below 1000 and 1010 takes it
    // past. No frame runs between them, so the crossing must be noticed even when both come at
    // once.
    setPrestige(990);
    setPrestige(1010);
    inspect("notice-invite");
    tap("mBtClose");
    EXPECT_TRUE(core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN));
}

/// The notices that come unasked and are open now, by class.
std::vector<std::string> openNotices() {
    std::vector<std::string> open;
    // Keeps the order of the shown elements and any duplicates, so two greetings open together
    // give two entries. The cast to FXScreen leaves out parts of a notice that only share its
    // name.
    for (const Ref<FXElement>& element : drive::shownElements())
        for (const char* notice :
             {"EraChange", "CompetitionWarning", "NewFeatureScreen", "WarningEndgame", "WarningInviteFriends"})
            if (element.as<FXScreen>() && element->hasName(notice))
                open.emplace_back(notice);
    return open;
}

TEST_P(NoticesTest, NoticesOpenOneAtATime) {
    // Closes the notices one by one and returns their names in the order they came up. At most 6
    // are closed, so a notice that will not go away ends the loop instead of hanging the test.
    const auto closeInTurn = [this] {
        std::vector<std::string> seen;
        for (int closed = 0; closed < 6 && !openNotices().empty(); ++closed) {
            const std::vector<std::string> open = openNotices();
            EXPECT_EQ(open.size(), 1u) << "over " << open.front();
            seen.push_back(open.front());
            // The name of the notice is part of the query, so that the tap cannot land on the
            // close button of another screen.
            tap(open.front() + ".mBtClose");
            driver.wait(300);
        }
        return seen;
    };
    // A greeting, and then the HUD's own notice and a second era's greeting, which wait for it.
    core()->dispatchEvent(CoreEvents::EVENT_CHANGE_ERA);
    driver.wait(300);
    hud()->finishEndgame();
    core()->dispatchEvent(CoreEvents::EVENT_CHANGE_ERA);
    driver.wait(300);
    std::vector<std::string> seen = closeInTurn();
    ASSERT_GE(seen.size(), 3u);
    // The second greeting overtakes the HUD's notice, though it was asked for later. Other notices
    // may come in between, so the endgame warning is looked for at the end and not at a fixed
    // place.
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 2), std::vector<std::string>(2, "EraChange"));
    EXPECT_EQ(seen.back(), "WarningEndgame");

    // The HUD's notice, and then a greeting and another of the HUD's, which wait for it.
    core()->optionsManager()->setOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN, false);
    for (const int prestige : {990, 1010})
        hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"prestige", prestige}})});
    driver.wait(300);
    core()->dispatchEvent(CoreEvents::EVENT_CHANGE_ERA);
    driver.wait(300);
    seen = closeInTurn();
    ASSERT_GE(seen.size(), 2u);
    // A notice that is already open is not displaced: the invitation stays in front, and the
    // greeting comes right after it.
    EXPECT_EQ(seen.front(), "WarningInviteFriends");
    EXPECT_EQ(seen[1], "EraChange");
}

/// Tells that the endgame has ended as soon as the HUD of a new start exists, before its layout has loaded, as the
/// answers to the start's other calls can on a busy machine.
class EndWhileTheHudLoads final : public Poller {
public:
    explicit EndWhileTheHudLoads(std::string capital) : mCapital(std::move(capital)) {}
    // Passes over the HUD of the running game, which has loaded already, and acts on the first one
    // found still loading. told is set before the call, so the news goes out only once.
    void poll() override {
        const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
        if (!told && hud && !hud->screenLoaded()) {
            told = true;
            core()->gameManager()->updateEndgame({mCapital, "49"});
        }
    }
    bool isBusy() const override { return false; }
    bool told = false;

private:
    std::string mCapital;
};

TEST_P(NoticesTest, TheEndToldWhileTheHudLoadsComesBeforeTheGreeting) {
    // A day on, city competitions run, and their warning greets at the next start.
    driver.skip(SECONDS_PER_DAY);
    core()->optionsManager()->setOption(OptionTypes::SHOW_SCREEN_CTIY_COMPETITION_ANNOUNCEMENT, -1, true);
    // The location is read before the restart, while the profile of the running game is still
    // there.
    const auto news = make<EndWhileTheHudLoads>(core()->profileManager()->getLocationID());
    EventLoop::instance()->addPoller(news);
    core()->restartGame();
    driver.wait(100);
    drive::enterWorld(driver);
    // Makes sure that the poller did meet a HUD still loading; without that, the order checked
    // below would say nothing about this case.
    ASSERT_TRUE(news->told);
    // The texts of the player's language, coming in after the HUD, leave the notice open.
    core()->gameManager()->changeLanguage(core()->gameManager()->getCurrentLanguage());
    driver.wait(1000);
    EXPECT_EQ(openNotices(), std::vector<std::string>{"WarningEndgame"});
    tap("WarningEndgame.mBtContinuePlaying");
    driver.wait(1000);
    EXPECT_EQ(openNotices(), std::vector<std::string>{"CompetitionWarning"});
}

TEST_P(NoticesTest, ThePlainNoticesCanBeReadAndClosed) {
    open(make<EraChange>(true), "notice-era");
    tap("mBtContinuePlaying");
    open(make<IGM>("Mind the <b>gap</b>."), "notice-advisor");
    tap("mBtContinuePlaying");
    open(make<NewFeatureScreen>(std::vector{NewFeatureScreen::TYPE_PASSENGERS}), "notice-new");
    // The portrait tab bar has an mBtMore of its own, so the query names the screen.
    tap("NewFeatureScreen.mBtMore");
    inspect("notice-new-details");
    // The details lie over the notice: the first tap closes them and the second the notice itself.
    tap("mBtClose");
    tap("mBtClose");
    hud()->addScreen(make<UpgradeInstantAccount>());
    inspect("notice-register");
    // Neither may hold: there is no way to skip, and the register button stays disabled while the
    // form has errors.
    EXPECT_FALSE(shows("mBtSkip") || drive::findShown("mBtRegister")->enabled());
    // The form shows its errors at once and still ends above the foot of the screen.
    const Rect panel = drive::findShown("UpgradeInstantAccount.mImgPanel")->getAbsoluteBounds();
    EXPECT_LE(panel.y + panel.height, FXUI::getInstance()->getViewHeight());
    tap("mBtClose");
    EXPECT_EQ(FXUI::getInstance()->getNumCloseableScreens(), 0);
}

TEST_P(NoticesTest, ASpeedUpIsPaidCalledOffOrRefused) {
    // Collects the price for a payment and -1 for a cancellation. A refused payment adds nothing.
    std::vector<int> outcomes;
    const auto offer = [&] {
        ConfirmationExpansionDialog::showConfirmationExpansion(
            MtxActions::TENDERING_ACCEPT, Callback<int>::unowned([&](int price) { outcomes.push_back(price); }),
            Callback<>::unowned([&] { outcomes.push_back(-1); }), {}, {.countdown = 90});
        driver.wait(100);
    };
    offer();
    // Asking a second time while the dialog is open must not lead to a second answer.
    offer();
    inspect("speed-up");
    // Cancel beside the payment, on its left, as in every other question.
    const Rect cancel = drive::findShown("mBtCancel")->getAbsoluteBounds();
    const Rect pay = drive::findShown("mBtMTX")->getAbsoluteBounds();
    EXPECT_LE(cancel.right(), pay.x);
    EXPECT_EQ(cancel.y, pay.y);
    EXPECT_EQ(cancel.width, pay.width);
    tap("mBtMTX");
    offer();
    tap("mBtCancel");
    offer();
    // One unit is less than the price of 10, so the tap on pay has to end in a popup and not in a
    // payment.
    core()->profileManager()->setResource(ResourceTypes::PAYMENT, 1);
    tap("mBtMTX");
    EXPECT_FALSE(popupText().empty());
    // The four offers leave two entries: the doubled first one is paid once and gives 10, the
    // cancelled one gives -1, and the refused one calls neither callback.
    EXPECT_EQ(outcomes, std::vector({10, -1}));
}

// Only true is passed, so these cases run in portrait alone.
INSTANTIATE_TEST_SUITE_P(Portrait, NoticesTest, testing::Values(true));

} // namespace
