/*
 * Drives the association's screen, its tabs and the dialogs around it in a running game. Most
 * tests open a screen on the game overlay, prepare the managers' data or a server answer, then
 * press buttons or hand the screen an event, and read back elements, popups and the number of
 * server calls. The screens read shared managers of the core, so data has to be changed before the
 * event that redraws them. The play scripts let the game run on, and their waits give calls and
 * page changes time to finish.
 */
#include "screens/association/Association.h"

#include "base/GUIDUtil.h"
#include "drive/ElementQuery.h"
#include "enums/vestrel/CorporationTitles.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/association/AssociationPersonalityMapping.h"
#include "manager/association/CorporationData.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/association/AssociationMembersDialog.h"
#include "screens/association/ContainerDirectory.h"
#include "screens/association/ContainerMemberCorporation.h"
#include "screens/association/FreeAgentSearchResult.h"
#include "screens/association/MemberListing.h"
#include "screens/association/TabAssociationHeadquarter.h"
#include "screens/association/TabAssociationJobMarket.h"
#include "screens/association/TabAssociationMembers.h"
#include "screens/association/TabAssociationRelations.h"
#include "screens/association/TabAssociationWorkers.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/lang/Locale.h"

#include <gmock/gmock.h>

namespace {

/// The association's screen as the HUD hosts it.
class AssociationScreenTest : public RunningGameTest {
protected:
    // The start decides the player's situation before a test begins. The default one has an
    // association, which the tests on this fixture rely on.
    explicit AssociationScreenTest(drive::Start start = drive::Start::VETERAN) : RunningGameTest(start) {}

    // Opens the screen on the tab that the state names and returns once it has settled, so callers
    // can read getCurrentTab at once. The tab shown may differ from the one asked for, as with a
    // player without an association.
    Ref<Association> open(int state) {
        const auto screen = make<Association>(state);
        core()->gameOverlay()->addScreen(screen);
        play("until mMarkerTab\n wait 1500");
        return screen;
    }

    /// The workers' page of the association's own workers, null if the workers' tab did not open.
    Ref<AbstractTab> openOwnWorkers() {
        const auto workersTab = open(Association::STATE_WORKER)->getCurrentTab().as<TabAssociationWorkers>();
        if (!workersTab)
            return nullptr;
        // The workers' tab holds pages of its own. The state must be set on it first, and the wait
        // lets the page change before getCurrentTab is asked for the inner page.
        workersTab->setTabState(TabAssociationWorkers::STATE_OWN);
        play("wait 1500");
        return workersTab->getCurrentTab();
    }
};

/// Presses the button of the own association's row among all towns' associations.
void pressOwnRow(FreeAgentSearchResult& results) {
    // Hands the row's button straight to the results' handler instead of tapping it, so the row
    // need not be in view. Rows of another type are passed over.
    for (const Ref<FXElement>& row : results.require<FXListBox>("mLbResults")->getRows()) {
        if (const auto found = row.as<ContainerDirectory>();
            found && found->getCorpId() == core()->corporationManager()->getID()) {
            results.onButtonClick(*found->require<FXButton>("mBtApply"));
            return;
        }
    }
    // This records a failure without stopping the caller, whose next checks then run without a
    // popup from this press.
    ADD_FAILURE() << "the own association is not among the results";
}

// The same screen for a player who starts without an association, which leaves the job market as
// the one open tab.
class FreeAgentAssociationTest : public AssociationScreenTest {
protected:
    FreeAgentAssociationTest() : AssociationScreenTest(drive::Start::NEWCOMER) {}
};

} // namespace

TEST_F(FreeAgentAssociationTest, WithoutAnAssociationOnlyTheJobMarketIsOpenAndComesFirst) {
    // The members' tab is asked for on purpose: the screen must turn to the job market by itself.
    const Ref<Association> screen = open(Association::STATE_MEMBERS);
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationJobMarket>());
    EXPECT_TRUE(screen->getCurrentTab()->getShowTab());
    // An x of 0 means the first place in the bar; the locked members' tab stays visible in the
    // order but stands further right.
    EXPECT_EQ(screen->require("mBtDirectory")->x(), 0);
    EXPECT_FALSE(screen->require("mBtMembers")->enabled());
    EXPECT_GT(screen->require("mBtMembers")->x(), 0);
}

TEST_F(AssociationScreenTest, TheRelationsAndTheWorkersOpenOnTheirOwnPages) {
    EXPECT_TRUE(open(Association::STATE_RELATIONS)->getCurrentTab().as<TabAssociationRelations>());
    const Ref<Association> screen = open(Association::STATE_WORKER);
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationWorkers>());
    // A member can still look into the job market, although the tab comes last for him.
    EXPECT_TRUE(screen->require("mBtDirectory")->enabled());
}

TEST_F(AssociationScreenTest, TheHeadquartersComeFirstAndTheJobMarketLast) {
    const Ref<Association> screen = open(Association::STATE_HEADQUARTER);
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationHeadquarter>());
    EXPECT_EQ(screen->require("mBtHeadquarter")->x(), 0);
    EXPECT_GT(screen->require("mBtDirectory")->x(), screen->require("mBtMembers")->x());
    // The short label leaves room to the two words of the job market, which stand on one line, the bar filled.
    const Ref<FXElement> jobMarket = screen->require("mBtDirectory");
    EXPECT_GT(jobMarket->width(), screen->require("mBtHeadquarter")->width());
    // The right edge of the last tab meets the right edge of the bar, so the widths add up with no
    // gap and no overflow.
    EXPECT_DOUBLE_EQ(jobMarket->x() + jobMarket->width(), screen->require("mLbButtons")->width());
    const Ref<FXText> label = jobMarket->require<FXText>("mLabel");
    // Less than twice the text size means a single line. The text size is multiplied by the
    // absolute scale to compare it with the measured bounds.
    EXPECT_LT(label->getTextBounds().height, 2 * label->textSize() * label->getAbsoluteScaleY());
}

TEST(AssociationTabWidths, EachTabTakesItsLabelsNeedAndAnEqualShareOfTheRest) {
    struct Case {
        std::vector<double> needs;
        double bar;
        std::vector<double> widths;
    };
    // In the first row the needs add up to 500, which leaves 140 of 640, so each of the five tabs
    // gets 28 more: 40 becomes 68. In the second they add up to 700, more than the bar, and each
    // tab gets 640 / 5 = 128 whatever its need. No tabs give no widths, without a division by
    // zero.
    for (const Case& row : std::vector<Case>{
             {{40, 110, 110, 100, 140}, 640, {68, 138, 138, 128, 168}},
             {{120, 130, 140, 150, 160}, 640, {128, 128, 128, 128, 128}}, // too long for one line each: all alike
             {{300}, 640, {640}},
             {{}, 640, {}},
         })
        EXPECT_EQ(Association::tabWidths(row.needs, row.bar), row.widths);
}

TEST_F(AssociationScreenTest, AKickTurnsTheScreenToTheJobMarket) {
    const Ref<Association> screen = open(Association::STATE_MEMBERS);
    // The association must be gone from the manager before the event comes, since the screen
    // decides by the manager's data which tabs stay open.
    core()->corporationManager()->clear();
    screen->updateUI({CoreEvents::EVENT_CORPORATION_KICK});
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationJobMarket>());
    EXPECT_FALSE(screen->require("mBtMembers")->enabled());
    EXPECT_EQ(screen->require("mBtDirectory")->x(), 0);
    // An investment concerns the headquarters, which this screen does not show.
    screen->updateUI({CoreEvents::EVENT_CORPORATION_INVESTMENT});
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationJobMarket>());
}

TEST_F(AssociationScreenTest, LeavingFromTheSearchResultsKeepsTheRulesOfTheMembersPage) {
    const auto results = make<FreeAgentSearchResult>(false, NIL_GUID, 0);
    core()->gameOverlay()->addScreen(results);
    play("until tUIContainerSearchFA\n wait 1500");
    const Ref<CorporationManager> association = core()->corporationManager();
    // Whether the endgame runs depends on the game that was started, so the expected texts follow
    // it and the test holds in both cases.
    const bool endgame = core()->gameManager()->isEndgame();

    // A chair with others in the association hands the chair over first.
    association->setTitle(core()->profileManager()->getUserID(), CorporationTitles::LEADER);
    // The leader still has other members here, so the popup only informs.
    pressOwnRow(*results);
    EXPECT_THAT(popupText(), testing::StartsWith(Locale::translate(endgame ? "IDS_MESSAGE_TEXT_LEAVE_CORP_ENDGAME"
                                                                           : "IDS_MESSAGE_CAPTION_PROMOTE_FIRST")));
    // Confirming such a popup merely closes it. The count of 0 shows that no request to leave went
    // out.
    play("tap Popup.mBtConfirm\n wait 400");
    EXPECT_EQ(callCount("Corporation.leave"), 0);

    // Alone, the chair is asked whether to close the association.
    for (const std::string& other : association->getMembers(false))
        association->getCorporationData()->removeUser(other);
    // Only the members changed since the first press; the title is still LEADER. With a count of 1
    // the rule moves from handing the chair over to closing the association.
    pressOwnRow(*results);
    EXPECT_THAT(popupText(), testing::StartsWith(Locale::translate(endgame ? "IDS_MESSAGE_TEXT_CLOSE_CORP_ENDGAME"
                                                                           : "IDS_MESSAGE_TEXT_CLOSE_CORP")));
}

TEST_F(AssociationScreenTest, LeavingFromTheMembersDialogTakesTheOwnRowOutAndLeavesNothingBehind) {
    const Ref<CorporationManager> association = core()->corporationManager();
    const std::string userID = core()->profileManager()->getUserID();
    // A plain member may leave at once, whereas a leader would first meet the rules about the
    // chair.
    association->setTitle(userID, CorporationTitles::MEMBER);
    // The answer must be in place before the popup is confirmed, because the dialog changes its
    // list only after the server agreed.
    driver.world().steering().answer("Corporation.leave", true);
    const auto dialog = make<AssociationMembersDialog>(association->getID());
    core()->gameOverlay()->addScreen(dialog);
    play("until mLbCorporations\n wait 1500");
    const Ref<FXListBox> list = dialog->require<FXListBox>("mLbCorporations");
    // Without this check the later one, that the row is gone, would also pass on a list that never
    // held it.
    ASSERT_TRUE(MemberListing::rowOf(*list, userID));

    // The dialog uses one button for both ways: it leaves the player's own association and applies
    // to another. After leaving it must therefore read IDS_APPLY again.
    dialog->onButtonClick(*dialog->require<FXButton>("mBtApply"));
    ASSERT_THAT(popupText(), testing::StartsWith(Locale::translate("IDS_MESSAGE_TEXT_LEAVE_CORP")));
    play("tap Popup.mBtConfirm\n wait 1000");
    EXPECT_FALSE(MemberListing::rowOf(*list, userID));
    EXPECT_EQ(dialog->require("mBtApply")->text(), "IDS_APPLY");
    // The row that was taken out, its card requests and the card they hold are gone with the dialog.
    play("tap AssociationMembersDialog.mBtClose\n wait 600");
}

TEST_F(FreeAgentAssociationTest, AnApplicationAnsweredWhileTheMembersDialogClosesReachesNothingOfIt) {
    const auto results = make<FreeAgentSearchResult>(false, NIL_GUID, 0);
    core()->gameOverlay()->addScreen(results);
    play("until tUIContainerSearchFA\n wait 1500");
    const auto row = results->require<FXListBox>("mLbResults")->getRows().front().as<ContainerDirectory>();
    ASSERT_TRUE(row);
    // The ID is kept as a copy, to compare it at the end with the association the player has
    // joined.
    const std::string associationID = row->getCorpId();
    const auto dialog = make<AssociationMembersDialog>(associationID);
    core()->gameOverlay()->addScreen(dialog);
    play("until mLbCorporations\n wait 1500");

    dialog->onButtonClick(*dialog->require<FXButton>("mBtApply"));
    play("until Popup.mBtConfirm");
    // The popup is held by reference so that its button can be pressed directly. A tap in a script
    // would let the game run on, and the answer could come before the dialog is disposed.
    const Ref<Popup> question = Popup::current();
    ASSERT_TRUE(question);
    question->onButtonClick(*question->require<FXButton>("mBtConfirm"));
    // The player leaves, as a visit to another's map does, before the application and the association's record come.
    dialog->dispose();
    // The answers come during this wait, when the dialog is already disposed.
    play("wait 2000");
    EXPECT_TRUE(dialog->isDisposed());
    // Disposing the dialog does not take the application back: the call went out once, and its
    // result still reaches the manager. Only the dialog must be left alone by it.
    EXPECT_EQ(callCount("Corporation.join"), 1);
    EXPECT_EQ(core()->corporationManager()->getID(), associationID);
}

TEST_F(AssociationScreenTest, AMemberRemovedFromTheMembersTabLeavesNothingBehind) {
    const Ref<Association> screen = open(Association::STATE_MEMBERS);
    const auto tab = screen->getCurrentTab().as<TabAssociationMembers>();
    ASSERT_TRUE(tab);
    const Ref<FXListBox> list = tab->require<FXListBox>("mLbCorporations");
    // The loop keeps the last row with the title MEMBER, a member whom the player may remove.
    Ref<ContainerMemberCorporation> member;
    for (const Ref<FXElement>& row : list->getRows()) {
        if (const auto each = row.as<ContainerMemberCorporation>();
            each && each->getMemberTitle() == CorporationTitles::MEMBER)
            member = each;
    }
    ASSERT_TRUE(member);
    // The ID is copied now because the row does not outlast the removal.
    const std::string userID = member->getUserID();
    // The options button belongs to the row and tells the tab which member is meant. The remove
    // button belongs to the tab, so it has to be pressed second.
    tab->onButtonClick(*member->require<FXButton>("mBtOptions"));
    tab->onButtonClick(*tab->require<FXButton>("mBtRemove"));
    play("wait 1500");
    // No popup is confirmed on the way: the press on the remove button alone sends the kick.
    EXPECT_EQ(callCount("Corporation.kick"), 1);
    EXPECT_FALSE(MemberListing::rowOf(*list, userID));
}

TEST_F(AssociationScreenTest, TheHeadquartersJudgeTheDonationByTheMoneyThatHasJustCome) {
    const Ref<Association> screen = open(Association::STATE_HEADQUARTER);
    const Ref<AbstractTab> tab = screen->getCurrentTab();
    const Ref<FXElement> button = tab->require("mBtDonate");
    // The button has to be enabled at the start, or its being disabled below would prove nothing
    // about the money.
    ASSERT_TRUE(button->enabled());
    // The count is taken after the screen has loaded, so any later difference comes from the
    // updates.
    const int loads = callCount("Corporation.get");
    // Sends the amount only inside the event and leaves the profile as it is. The tab must judge
    // by the event's value, or it would still see the old amount.
    const auto money = [&](int amount) {
        // The profile may not hold the new amount yet when the update comes.
        screen->updateUI({GameModel::UPDATE_PROFILE_DATA,
                          Value::record({{"resources", Value::record({{ResourceTypes::MONEY, amount}})}})});
    };
    money(10);
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(tab->require("mHint")->visible());
    // The wait gives a reload the time to show up in the count.
    play("wait 500");
    EXPECT_EQ(callCount("Corporation.get"), loads) << "redrawn from the data in hand";
    money(1'000'000'000);
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(tab->require("mHint")->visible());
}

TEST_F(AssociationScreenTest, ALockedWorkerSlotNamesTheLevelThatOpensItBesideTheBoughtSlots) {
    const Ref<AbstractTab> own = openOwnWorkers();
    ASSERT_TRUE(own);
    const Ref<CorporationData> association = core()->corporationManager()->getCorporationData();
    // A hired worker would fill the first box and could raise the number of slots, so the table
    // holds only without workers.
    ASSERT_EQ(core()->personalityManager()->getPersonalityCount(), 0);
    struct Case {
        int bought;
        const char* hints[3];
        bool unlockable[3];
    };
    // On the first level, with one worker slot of its own; the second opens at level 7, the third at level 13.
    const Case cases[] = {{0, {"Free slot", "From level 7", "From level 13"}, {false, true, false}},
                          {1, {"Free slot", "Free slot", "From level 7"}, {false, false, true}}};
    // With none bought, slot 1 is free, slot 2 waits for level 7 and slot 3 for level 13. One
    // bought slot makes slot 2 free and pushes the level 7 hint on to slot 3. The unlock button
    // always stands at the first locked slot, never at a later one.
    for (const Case& c : cases) {
        association->setLevel(0);
        association->setFreePersonalitySlots(c.bought);
        // No worker was dismissed: the event serves to make the page draw itself again from the
        // changed data.
        own->updateScreen({CoreEvents::EVENT_PERSONALITY_DELETED});
        for (int slot = 0; slot < 3; ++slot) {
            const Ref<FXElement> box = own->require("mBoxEmployed0" + std::to_string(slot));
            EXPECT_EQ(Locale::translate(box->require("mBoxHint")->text()), c.hints[slot])
                << c.bought << " bought, slot " << slot + 1;
            // A free slot may have no unlock button at all, so the search may come back null;
            // missing and hidden count the same.
            const Ref<FXElement> unlock = box->searchElementByName("mBtUnlock");
            EXPECT_EQ(unlock && unlock->visible(), c.unlockable[slot]) << c.bought << " bought, slot " << slot + 1;
        }
    }
}

TEST_F(AssociationScreenTest, OnlyTheChairAndTheDeputiesSeeTheButtonToDismissAWorker) {
    // The answer has to be set before the page opens, so that the one worker is there when the
    // boxes are filled.
    driver.world().steering().answer(
        "Personality.getPersonalitiesInformation",
        Value::record({{"paidSlots", 0},
                       {"auctions", Value::list()},
                       {"personalities", Value::list({Value::record({{"personality_id", 1}, {"dateOfHire", -60}})})}}));
    const Ref<AbstractTab> own = openOwnWorkers();
    ASSERT_TRUE(own);
    // The element is fetched once and read after each redraw, which works because the page refills
    // its boxes instead of building new ones.
    const Ref<FXElement> dismiss = own->require("mBoxEmployedWorker00.mBtDismiss");
    const std::string userID = core()->profileManager()->getUserID();
    for (const int title : {CorporationTitles::DEPUTY, CorporationTitles::MEMBER}) {
        core()->corporationManager()->setTitle(userID, title);
        own->updateScreen({CoreEvents::EVENT_PERSONALITY_DELETED});
        // The button would also vanish with the worker, so the worker must still be there for its
        // visibility to tell something about the title.
        ASSERT_EQ(core()->personalityManager()->getPersonalityCount(), 1);
        EXPECT_EQ(dismiss->visible(), title == CorporationTitles::DEPUTY) << "title " << title;
    }
}

TEST_F(AssociationScreenTest, AnApplicantIsAskedWhetherToWithdrawTheApplicationToTheAssociationByName) {
    const std::string name = core()->corporationManager()->getName();
    ASSERT_FALSE(name.empty());
    bool confirmed = false;
    // The callback is tied to an owner, as it would be to a screen. The owner has to live until
    // the popup is confirmed and is disposed at the end.
    const auto owner = make<RootObject>();
    // Three members, an applicant and no endgame give the question about withdrawing, whose text
    // has a place for the association's name.
    MemberListing::askToLeave(AssociationRules::leaveOutcome(3, CorporationTitles::APPLICANT, false, true),
                              CorporationTitles::APPLICANT, {owner, [&] { confirmed = true; }});
    play("until Popup.mBtConfirm");
    const Ref<Popup> question = Popup::current();
    ASSERT_TRUE(question);
    // Finding the name in the text on the screen shows that the place for it was filled.
    EXPECT_NE(drive::shownText(*question).find(name), std::string::npos) << drive::shownText(*question);
    question->onButtonClick(*question->require<FXButton>("mBtConfirm"));
    play("wait 500");
    EXPECT_TRUE(confirmed);
    owner->dispose();
}

TEST_F(AssociationScreenTest, TheBidButtonJudgesTheBidByTheMoneyThatHasJustCome) {
    const Ref<Association> screen = open(Association::STATE_WORKER);
    // Two steps up bring the bid to 20,000. The script also checks that the button is enabled
    // before any update, so its being disabled below comes from the money alone.
    play("until mStepper\n wait 1500\n tap mStepper.mBtPlus\n tap mStepper.mBtPlus\n wait 300\n expect mBtFound "
         "enabled");
    const auto money = [&](int amount) {
        // The profile may not hold the new amount yet when the update comes.
        screen->updateUI({GameModel::UPDATE_PROFILE_DATA,
                          Value::record({{"resources", Value::record({{ResourceTypes::MONEY, amount}})}})});
    };
    const Ref<FXElement> bid = screen->require("mBtFound");
    // The two amounts lie on either side of the limit: 19,999 is one short, and exactly 20,000 is
    // enough.
    money(19'999);
    EXPECT_FALSE(bid->enabled()) << "a bid of 20,000 with less money";
    money(20'000);
    EXPECT_TRUE(bid->enabled());
}

TEST_F(AssociationScreenTest, AWorkerBoxShowsTheSecondEffectLineOnlyForAWorkerWithASecondGood) {
    // Only sets what the server will answer next. The worker changes when the manager asks again,
    // not at this call.
    const auto hire = [&](int personality) {
        driver.world().steering().answer(
            "Personality.getPersonalitiesInformation",
            Value::record({{"paidSlots", 0},
                           {"auctions", Value::list()},
                           {"personalities",
                            Value::list({Value::record({{"personality_id", personality}, {"dateOfHire", -60}})})}}));
    };
    // The first worker of the table works on no good, the second on two.
    hire(1);
    const Ref<AbstractTab> own = openOwnWorkers();
    ASSERT_TRUE(own);
    const Ref<FXElement> box = own->require("mBoxEmployedWorker00");
    EXPECT_FALSE(box->require("mTextEffect01")->visible());

    // The same box, filled again with a worker of two goods, shows the second line with the second good.
    hire(2);
    // The manager must ask again to get the second worker, and the wait must pass before the
    // redraw, or the box would be filled with the first one once more.
    core()->personalityManager()->updatePersonalityManager({});
    play("wait 1500");
    own->updateScreen({CoreEvents::EVENT_PERSONALITY_DELETED});
    // The box is the one fetched before, so this also shows that a line hidden for one worker
    // comes back for the next.
    EXPECT_TRUE(box->require("mTextEffect01")->visible());
    EXPECT_TRUE(box->require("mMarkerIcon01")->visible());
    EXPECT_EQ(box->require("mMarkerIcon01")->image(), AssociationPersonalityMapping::effectIconOf(0, 6))
        << "the icon of its second good";
}
