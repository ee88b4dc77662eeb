#pragma once

#include "tutorial/screens/train/TutorialTrainTab.h"

/// The first page of the tutorial's train details: the engine's picture and figures, the train's condition, and its
/// service, which is free on the tutorial's account.
class TutorialTabTrainDetails final : public TutorialTrainTab {
public:
    /// What a service costs for each point of condition missing.
    static constexpr int SERVICE_COST_PER_POINT = 150;

    TutorialTabTrainDetails(const Ref<Screen>& screenContainer, std::string trainID);

    /// What servicing a train in that condition costs, as it is shown.
    static int serviceCost(int reliability);

    /// The model of a change of train carries the new train's id.
    void updateScreen(const GameModel& model = {}) override;
    void showTab(bool show) override;
    void onButtonClick(FXButton& button) override;
    /// Keeps the condition, the service's price and the earnings as the train runs.
    void update(double delta = 0) override;

private:
    void onLoadComplete() override;
    void showView();
    void showFigures();
    void showCondition();
    void openService();
    void onServiced();

    int mRepairCost = 0;
    /// What the page shows, to redraw it when the running train changes it.
    int mShownReliability = -1;
    int mShownEarnings = -1;
};
