#pragma once

#include "tutorial/screens/TutorialScreen.h"

class GameOverlayTutorial;
class TabGroup;
class TutorialTrain;
class TutorialTabTrainUpgrades;

/// The tutorial's train screen: the game's train details with their details, schedule and upgrades pages, on one of
/// the tutorial's trains. The lessons unlock its pages; while it is open the HUD knows it and hides its tab bar.
class TutorialTrainDetails final : public TutorialScreen {
public:
    enum State { STATE_TRAIN_DETAILS, STATE_TRAIN_SCHEDULE, STATE_TRAIN_CALCULATOR, STATE_TRAIN_UPGRADES };
    /// The update that the pages get when the screen turns to the other train; its object is {id}.
    static constexpr const char* TRAIN_CHANGE = "TRAIN_CHANGE";
    /// The tutorial's trains, which the step buttons swap.
    static constexpr const char* FIRST_TRAIN = "train1";
    static constexpr const char* SECOND_TRAIN = "train2";

    /// The train that the lesson at that step asks the player to open, or null where any will do. Opening another
    /// does not move that lesson on; turning the details to the asked train does.
    static const char* lessonTrain(int step);

    /// `vehicles` is the fleet screen that opened the details, if one did.
    explicit TutorialTrainDetails(int initialState = STATE_TRAIN_DETAILS, std::string trainID = {},
                                  const Ref<Screen>& vehicles = {});

    /// Opens the details of that train on the HUD, on their details page, as every way into them does.
    static void open(const std::string& trainID);
    /// The other one of the tutorial's two trains; any other id stays.
    static std::string otherTrain(const std::string& trainID);
    /// The train of that id on the tutorial's account; null for none.
    static Ref<TutorialTrain> trainOf(const std::string& trainID);
    /// The tutorial's HUD while it runs.
    static Ref<GameOverlayTutorial> tutorialHud();
    /// A question's buttons exist only once it has loaded.
    static constexpr int CONFIRMATION_ARROW_DELAY_MS = 50;
    /// Points the HUD's arrow up at the confirm button of the open question.
    static void pointAtConfirmation();
    /// Puts the conductor's layer back over a dialog that has just opened.
    static void raiseHint();
    /// Hands the step machine a tap on a control of that name, as if the player had made it.
    static void reportTap(std::string_view buttonName);

    const std::string& trainID() const { return mTrainID; }
    Ref<Screen> vehicles() const { return mVehicles.lock(); }
    /// Null before the layout has loaded.
    const Ref<TutorialTabTrainUpgrades>& tabUpgrade() const { return mTabUpgrades; }

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void init();
    void changeTrain();

    int mTabState;
    std::string mTrainID;
    Weak<Screen> mVehicles;
    bool mLoaded = false;
    Ref<TabGroup> mTabGroup;
    Ref<TutorialTabTrainUpgrades> mTabUpgrades;
};
