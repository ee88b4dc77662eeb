#pragma once

#include "tutorial/screens/TutorialScreen.h"

/// Opens a chapter of the tutorial: its text over the tutorial's picture, the chapters with those to come locked,
/// and the way to leave the tutorial.
class TutorialCampaigns final : public TutorialScreen {
public:
    explicit TutorialCampaigns(std::string textId);

    void onButtonClick(FXButton& button) override;
    /// The back key asks to leave, as the close button does, and the dialog stays.
    void onBack() override;

private:
    void onLoadComplete() override;
    void showChapters(int chapter);
    void askToLeave();

    std::string mTextId;
};

class TutorialCtrl;
class TutorialStep;

/// Introduces a challenge: the task in the step's words and what winning it brings.
class TutorialChallengeIntro final : public TutorialScreen {
public:
    TutorialChallengeIntro(std::string headline, std::string upperText, std::string lowerText);

    /// What winning the challenge that the lesson from `step` leads to brings, as the reward box shows it: its money,
    /// and its prestige when it grants some. Without such a challenge, the first challenge's money.
    static std::string rewardText(const TutorialCtrl& lessons, const TutorialStep& step);

private:
    void onLoadComplete() override;

    std::string mHeadline;
    std::string mUpperText;
    std::string mLowerText;
};
