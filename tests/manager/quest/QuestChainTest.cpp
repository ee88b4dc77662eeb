/*
 * Checks the tutorial quest chain: which reports of a step are sent, in what order steps may be
 * done, and which events and callbacks follow. A test plants the server's list, starts the
 * controller and normally lets the list arrive before it reports anything. The first accepted
 * report of a step sends its solve and a later one its redeem, which opens the next step.
 */
#include "manager/quest/QuestController.h"

#include "enums/vestrel/ResourceIDs.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/WaggonManager.h"
#include "support/game/SignedInTest.h"
#include "system/network/ServerInterface.h"

namespace {

using Fault = localworld::Steering::Fault;

/// The server's record of a step: solved, and redeemed or not.
using Progress = std::map<int, bool>;

// Gathers events and called-back steps in the order they arrive, so that a test can compare whole
// lists and notice an extra entry as well as a missing one.
class QuestChainTest : public SignedInTest {
protected:
    void start(const Progress& progress) {
        Value list = Value::list();
        for (const auto& [id, isRedeemed] : progress)
            list.push(Value::record({{"tutorial_id", id}, {"solved", "1"}, {"redeemed", isRedeemed ? 1 : 0}}));
        // Planted before the controller is registered, because its start is what asks for the
        // list.
        world->steering().answer("Tutorial.getTutorial", list);
        core()->registerAndInit(CtrlTypes::QUEST_CTRL, make<QuestController>());
        for (const char* type : {QuestController::QUEST_SOLVED, QuestController::EVENT_TUTORIAL_FINISHED})
            quests()->addEventListener(type,
                                       Listener::unowned([this](Event& event) { events.push_back(event.type()); }));
    }

    /// Every step of the table solved and redeemed.
    static Progress allDone() {
        Progress progress;
        // The table is keyed by text, so each step ID goes through Value to become a number.
        for (const auto& [id, row] : core()->propertyManager()->getProperty("const_tutorialQuests").members())
            progress[Value(id).toInt()] = true;
        return progress;
    }

    static Ref<QuestController> quests() { return core()->questCtrl(); }

    /// Reports the step, notes whether the caller was called back, and waits until the same call may be made again.
    void report(int id) {
        quests()->solveStepQuest(id, QuestController::StepCallback::unowned(
                                         [this](const Ref<QuestData>& step) { calledBack.push_back(step->id); }));
        pass(ServerInterface::CALL_LOCK_IN_MS);
    }

    /// The steps sent so far to be solved, and to be redeemed.
    std::pair<ValueList, ValueList> sent() { return {callsOf("Tutorial.setClientOk"), callsOf("Tutorial.redeem")}; }

    std::vector<std::string> events;
    std::vector<int> calledBack;
};

// Builds the expected arguments: each call carries a single step ID, so 20102 given twice means
// two calls.
ValueList steps(std::initializer_list<int> ids) {
    ValueList lists;
    for (const int id : ids)
        lists.push_back(Value::list({id}));
    return lists;
}

TEST_F(QuestChainTest, AStepIsSolvedAndRedeemedInChainOrder) {
    start({{20101, true}});
    pass();

    report(20101);
    report(20103);
    EXPECT_EQ(sent(), std::pair(ValueList(), ValueList())) << "a done step and one out of order send nothing";
    // The redeemed step calls back without any server call; the one out of order stays silent.
    EXPECT_EQ(calledBack, std::vector{20101});

    // Makes the first solve fail, which is why 20102 appears twice among the solves counted below
    // but is announced once.
    world->steering().fault(Fault::EXCEPTION, 1);
    report(20102);
    EXPECT_FALSE(quests()->isStepFinished(20102)) << "a failed report leaves the step as it was";
    report(20102);
    EXPECT_TRUE(quests()->isStepFinished(20102));
    EXPECT_EQ(events, std::vector<std::string>{QuestController::QUEST_SOLVED});
    // The step is solved by now, so the same report sends the redeem.
    report(20102);
    EXPECT_TRUE(quests()->isStepRedeemed(20102));
    EXPECT_EQ(sent(), std::pair(steps({20102, 20102}), steps({20102})));
    // 20102 calls back once for the solve that worked and once for the redeem, but not for the
    // failed report.
    EXPECT_EQ(calledBack, (std::vector{20101, 20102, 20102}));

    report(20103);
    EXPECT_TRUE(quests()->isStepFinished(20103)) << "the job after a redeemed one is in order";
}

TEST_F(QuestChainTest, AnAutoTriggeredStepWaitsSolvedForTheJobBeforeIt) {
    start({});
    pass();

    // 20105 may be solved before its turn, but its second report cannot redeem it while earlier
    // steps are open, and 20104 is not even sent. One solve is all that leaves, without event or
    // callback.
    report(20105);
    EXPECT_TRUE(quests()->isStepFinished(20105));
    report(20105);
    EXPECT_FALSE(quests()->isStepRedeemed(20105));
    report(20104);
    EXPECT_EQ(sent(), std::pair(steps({20105}), ValueList()));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(calledBack.empty());
}

TEST_F(QuestChainTest, ASolveIsAnnouncedWhenItsAnswerFindsItInOrder) {
    start({{20101, true}, {20102, true}, {20103, true}, {20104, false}});
    pass();
    // The job before is redeemed while the solve of the next, reported out of order, is on its way.
    world->steering().answer("Tutorial.redeem", true);
    quests()->solveStepQuest(20104, {});
    quests()->solveStepQuest(20105, {});
    pass(ServerInterface::CALL_LOCK_IN_MS);
    // The rest says nothing unless the redeem went through, so the test stops here if it did not.
    ASSERT_TRUE(quests()->isStepRedeemed(20104));
    EXPECT_TRUE(quests()->isStepFinished(20105));
    // The early solve in the case above brought no event; here the order is judged when the answer
    // arrives, and by then the step is next in line.
    EXPECT_EQ(events, std::vector<std::string>{QuestController::QUEST_SOLVED});
}

TEST_F(QuestChainTest, TheWaggonsOfARewardStandFreeAtOnce) {
    core()->registerAndInit(CtrlTypes::WAGGON_MANAGER, make<WaggonManager>());
    start({{20101, true}, {20102, true}});
    pass();
    const int before = core()->waggonManager()->getFreeWaggonAmount(ResourceIDs::COAL);

    report(20103);
    // The first report only solves the step; this one redeems it and brings the three coal
    // waggons.
    report(20103);
    EXPECT_TRUE(quests()->isStepRedeemed(20103));
    pass();
    EXPECT_EQ(core()->waggonManager()->getFreeWaggonAmount(ResourceIDs::COAL), before + 3)
        << "the schedule editor counts the reward's waggons as free";
}

TEST_F(QuestChainTest, TheLastRedeemFinishesTheQuestsInsteadOfCallingBack) {
    Progress progress = allDone();
    // Leaves a single step solved but not redeemed, so one report completes the chain.
    progress[20801] = false;
    start(progress);
    pass();

    world->steering().answer("Tutorial.redeem", true); // the world itself has no record of the solve
    report(20801);
    EXPECT_TRUE(quests()->isStepRedeemed(20801));
    EXPECT_EQ(events, std::vector<std::string>{QuestController::EVENT_TUTORIAL_FINISHED});
    EXPECT_TRUE(calledBack.empty());
}

TEST_F(QuestChainTest, AWorldWithoutAVersionHasNoQuests) {
    world->steering().answer("ServerInfo.getInfo", Value::record({{"version", nullptr}}));
    // Loads the planted answer into the properties before the controller starts.
    core()->propertyManager()->init();
    start({});
    pass();

    // Neither the first step of the chain nor the one that may be solved early is sent.
    report(20101);
    report(20105);
    EXPECT_EQ(sent(), std::pair(ValueList(), ValueList()));
}

TEST_F(QuestChainTest, TheLoadTimeCheckWaitsForTheList) {
    Progress progress = allDone();
    // With no record at all, this is the one step that the check can still find to solve.
    progress.erase(20505);
    start(progress);
    // Called while the list is still on its way: the check has to be held back, since without the
    // list it could not tell which steps are done.
    quests()->checkAllQuestsForSuccess();
    EXPECT_TRUE(callsOf("Tutorial.setClientOk").empty());
    pass();
    EXPECT_EQ(callsOf("Tutorial.setClientOk"), steps({20505}));
}

} // namespace
