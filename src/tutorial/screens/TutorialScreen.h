#pragma once

#include "screens/base/AbstractTab.h"

/// Base of the tutorial's screens and dialogs: each tap is reported to the step machine before the screen's own
/// handling, and the current step is at hand for the gates of the concrete screens.
///
/// A concrete screen handles its own buttons and then calls `onButtonClick` of this base, which reports and then
/// closes on "mBtClose".
class TutorialScreen : public Screen {
public:
    explicit TutorialScreen(bool useBackButton = false) : Screen(useBackButton) {}

    /// Disposes the element and takes it off its parent; nothing for none.
    static void removeUnused(const Ref<FXElement>& element);
    /// A layout of the tutorial's own folder, in its portrait form on a portrait display.
    static std::string tutorialLayout(std::string_view name);
    /// Reports a tap to the tutorial's step machine, while it runs.
    static void reportToTutorial(FXButton& button);
    /// Points the HUD's arrow at the control of `screen` that the current step waits for or highlights, if it holds
    /// one: a step shown while its screen was still loading found nothing to point at.
    static void pointAtAwaitedControl(const FXElement& screen);
    /// Lets the scrolling page take each of its lines out from under the conductor.
    static void makeRoomForConductor(FXElement& page);
    /// Upright, the conductor stands on the lower edge of the page while it shows.
    static void standConductorOnFloorOf(const Ref<FXElement>& page);
    /// Upright, the conductor stands above a bar at the foot of a page while it shows.
    static void standConductorAbove(const Ref<FXElement>& bar);
    /// In landscape, the conductor's large bubble stands below the panel of a dialog in the middle while it shows.
    static void keepConductorBubbleBelow(const Ref<FXElement>& panel);
    /// Whether the screen's close button is there and disabled.
    static bool hasDisabledCloseButton(const FXElement& screen);
    /// The back key on a screen whose close is locked: the screen stays the one that the key closes, and nothing
    /// happens.
    static void ignoreBackKey(Screen& screen);

    void onButtonClick(FXButton& button) override;
    /// The back key is the close button's other way: while the close is locked, the back key does nothing.
    void onBack() override;

protected:
    void onLoadComplete() override;
    /// Whether the lessons keep the screen open now: neither its close button nor the back key closes it. By
    /// default, while its close button is disabled.
    virtual bool isCloseLocked() const;
    /// Keeps the current step's id; the last one stays when there is no step.
    void updateCurrentStep();
    /// The current step's id, or the one kept last when there is no step.
    int currentStep() const;
    virtual void updateScreen(const Value& /*data*/ = {}) {}

    int mCurrentStep = 0;
};

/// Base of the pages of the tutorial's tabbed screens, with the hint line that a page's action bar holds.
class TutorialTab : public AbstractTab {
public:
    TutorialTab(const Ref<Screen>& owner, std::string layoutFile, std::string marker = DEFAULT_MARKER)
        : AbstractTab(owner, std::move(layoutFile), std::move(marker)) {}

    void onButtonClick(FXButton& button) override;
    /// A page shown on its own, such as the schedule editor, obeys its close button's lock as a screen does.
    void onBack() override;
    /// Shows or hides the hint line, with that text.
    void updateHint(bool show, const std::string& textId = {}, const ValueList& parameters = {});

protected:
    void onLoadComplete() override;
    /// As for a tutorial screen: while its close button is disabled.
    virtual bool isCloseLocked() const;
    void updateCurrentStep();

    int mCurrentStep = 0;
    Ref<FXElement> mHint;
};
