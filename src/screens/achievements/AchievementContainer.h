#pragma once

#include "screens/lists/IContainer.h"
#include "system/UI/fxUI/FXElement.h"

class AchievementModel;
class FXScreen;

/// One achievement in the achievements screen: its task, the prestige it pays, and its progress, or the button that
/// collects the prestige once it is reached.
class AchievementContainer final : public FXElement, public IContainer {
public:
    /// The rows of locked achievements are drawn faint.
    static constexpr double LOCKED_ALPHA = 0.5;

    /// Whether an achievement of that type has a progress bar.
    static bool hasProgressBar(int type);
    /// The current amount and the goal, as the bar's label writes them.
    static std::string progressLabel(int current, int goal);

    AchievementContainer(const FXScreen& library, const Ref<AchievementModel>& achievement);

    const Ref<AchievementModel>& achievement() const { return mAchievement; }
    void dispose() override;

private:
    void showProgress();
    void onConditions();

    Ref<AchievementModel> mAchievement;
    Ref<FXElement> mTemplate;
    Ref<FXElement> mProgressBar;
};
