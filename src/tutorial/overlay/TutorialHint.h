#pragma once

#include "tutorial/screens/TutorialScreen.h"

class InterfaceAnimationController;
class TutorialStep;

/// The tutorial's talking layer: the conductor, whom the player can tap, his two speech bubbles (a large one for
/// steps that fill the screen, a small one that the conductor opens and closes) and the "continue" layer that turns a
/// tap anywhere into a tap on the bubble. The HUD keeps it above every other screen.
class TutorialHint final : public TutorialScreen {
public:
    TutorialHint();

    /// Shows the step's text, for a step with a full-screen hint.
    void updateBubble(const TutorialStep& step);
    /// A text of its own in the small bubble.
    void setBubbleHint(const std::string& textId);
    void showFullscreen();
    void hideFullscreen();
    void toggleBubble();
    void showBubble();
    void hideBubble();
    void showConductor();
    void hideConductor();
    const Ref<FXElement>& highlightLayer() const { return mHighlightLayer; }
    /// On an upright display he stands over the foot of the screens: a scrolling page gets as much room below its
    /// content as he covers of its window, so that the player can scroll each line clear of him.
    void makeRoomOnPage(const FXElement& page) const;

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    static void fitToText(FXElement& bubble, FXElement& text);
    /// In landscape the conductor and his small bubble stand beside the panel that a screen opens on the left, whose
    /// buttons he would cover.
    void keepClearOfSidePanel();
    /// In portrait the schedule editor's bar covers the HUD at the bottom, where he stands: he stands above it, and
    /// steps aside while a question stands over the editor.
    void keepClearOfEditorBar();

    Ref<FXElement> mFullscreen;
    Ref<FXElement> mTooltip;
    Ref<FXElement> mBubbleFullscreen;
    Ref<FXElement> mBubbleText;
    Ref<FXElement> mBubbleSmall;
    Ref<FXElement> mBubbleSmallText;
    Ref<FXElement> mHighlightLayer;
    Ref<FXElement> mConductor;
    /// Where the layout puts the conductor, and how far he stands aside now.
    double mConductorX = 0;
    double mSidePanelShift = 0;
    double mEditorLift = 0;
    bool mConductorShown = true;
    bool mConductorAside = false;
    Ref<InterfaceAnimationController> mAnimationCtrl;
};
