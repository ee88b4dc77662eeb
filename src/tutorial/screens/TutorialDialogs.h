#pragma once

#include "tutorial/screens/TutorialScreen.h"

/// A text of the tutorial between two hints. Its close button counts as "mBtOK" and leaves the dialog open: it goes
/// with the next change of screen.
class TutorialSteps final : public TutorialScreen {
public:
    explicit TutorialSteps(std::string text);

    void onButtonClick(FXButton& button) override;
    /// The back key counts as the close button, and so leaves the dialog open.
    void onBack() override;

private:
    void onLoadComplete() override;

    std::string mText;
};

/// The end of a chapter. Its "mBtSteps" shows the second text again in a text dialog; the final one has no such
/// button, and its "mBtOK" ends the tutorial.
class TutorialResult final : public TutorialScreen {
public:
    TutorialResult(std::string text, std::string secondText, bool isFinal = false);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    std::string mText;
    std::string mSecondText;
    bool mFinal;
};

/// A challenge that ran out: try again or go on without its reward. Any button closes it.
class TutorialChallengeFail final : public TutorialScreen {
public:
    TutorialChallengeFail(std::string text, std::string secondText, const Callback<>& onRetry, const Callback<>& onSkip,
                          bool useBackButton = false);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    std::string mText;
    Callback<> mOnRetry;
    Callback<> mOnSkip;
};
