#pragma once

#include "manager/quest/QuestModel.h"
#include "manager/quest/QuestSteps.h"
#include "system/basic/RootObject.h"

/// Leads the player through the quests. The client decides when a step is done; the server keeps it and pays.
class QuestController final : public RootObject {
public:
    /// On the controller, with the step.
    static constexpr const char* QUEST_SOLVED = "QUEST_SOLVED";
    static constexpr const char* EVENT_TUTORIAL_FINISHED = "eventTutorialFinished";

    using StepCallback = Callback<const Ref<QuestData>&>;

    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// The first report of one of the `QuestSteps` solves it and the next redeems it, as far as their order allows.
    void solveStepQuest(int id, const StepCallback& callback = {});
    /// Solves the steps whose condition holds already; before the server's list has arrived, as soon as it does.
    void checkAllQuestsForSuccess();

    /// Null until the server's list has arrived.
    Ref<QuestModel> getModel() const { return mModel; }
    bool isFinished() const { return mModel && mModel->allQuestsFinished(); }
    bool isStepFinished(int id) const { return find(id) && find(id)->isSolved; }
    bool isStepRedeemed(int id) const { return find(id) && find(id)->isRedeemed; }
    /// A world that names no version has no quests.
    static bool isOffered();

    void dispose() override;

private:
    Ref<QuestData> find(int id) const { return mModel ? mModel->getQuestData(id) : nullptr; }
    void solveStep(const Ref<QuestData>& step, const StepCallback& callback);
    void redeemStep(const Ref<QuestData>& step, const StepCallback& callback);

    Ref<QuestModel> mModel;
    /// The map asked for the check before there was a list to check.
    bool mIsCheckWaiting = false;
};
