#pragma once

#include "manager/objectPool/ObjectPool.h"
#include "system/basic/RootObject.h"

class FXButton;
class MapObject;
class TutorialChallenges;
class TutorialStep;

/// The tutorial's step machine. Every tap that matters is reported to it: it decides whether the tap resolves the
/// current step, applies what leaving that step changes, makes the next step current, has the HUD show it and keeps
/// the progress in the store "localData". It also offers the way out: cancelling, with a question, and finishing.
class TutorialCtrl final : public RootObject {
public:
    /// Builds the steps and starts at step 0, which sets the account up, and shows step 1.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    /// The handler of `TutorialProperties::BUTTON_CLICKED`, whose parameter is the record {button}.
    void onUserInteraction(Event& event);
    /// Reports a tap on a control, as the event above does.
    void reportClick(FXButton& button);
    void onUserMapInteraction(std::string_view type, const Ref<MapObject>& object);
    void onUserStationInteraction(std::string_view type, int buildingType);
    /// Matches a record with a `button` (a control), an `mo` (a map object) or a `stationid` (a building type as text)
    /// against the current step.
    void checkCondition(const Value& record);
    /// Leaves the current step. In skip mode the step after it by id becomes current, unseen.
    void nextStep(bool skipMode = false);

    /// Asks first; a player without an account is then offered one over the running tutorial.
    void cancelTutorial();
    void finishTutorial();

    /// Null before `init`.
    const Ref<TutorialStep>& currentStep() const { return mCurrentStep; }
    /// The current step's id as a number; -1 before `init`.
    int currentStepNumber() const;
    const std::vector<Ref<TutorialStep>>& steps() const { return mSteps; }
    /// Null before `init`.
    const Ref<TutorialChallenges>& challenges() const { return mChallenges; }

    void dispose() override;

private:
    void onControl(FXButton& button);
    void applyLeavingEffects(const TutorialStep& step);
    void onStepEntered(bool skipMode);
    void startChallenge(const TutorialStep& step);
    void writeTrackingRecord();
    void leaveTutorial();

    Ref<ObjectPool<TutorialStep>> mStepPool;
    std::vector<Ref<TutorialStep>> mSteps;
    Ref<TutorialStep> mCurrentStep;
    Ref<TutorialChallenges> mChallenges;
};
