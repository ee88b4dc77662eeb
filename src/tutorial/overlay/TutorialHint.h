#pragma once

#include "tutorial/screens/TutorialScreen.h"

#include <array>
#include <optional>

class InterfaceAnimationController;
class SMSWidget;
class TutorialStep;

/// The tutorial's talking layer: the conductor, whom the player can tap, his two speech bubbles (a large one for
/// steps that fill the screen, a small one that the conductor opens and closes) and the "continue" layer that turns a
/// tap anywhere into a tap on the bubble. The HUD keeps it above every other screen.
class TutorialHint final : public TutorialScreen {
public:
    TutorialHint();

    /// Shows the step's text: in the large bubble for a step with a full-screen hint, else in the small one.
    void updateBubble(const TutorialStep& step);
    /// A text of its own in the small bubble, and in the large one before the step's own words while a step fills the
    /// screen: the answer to what the player just did.
    void setBubbleHint(const std::string& textId);
    /// The text id of that answer while the step that it came with stands; empty for none.
    const std::string& answerShown() const { return mAnswer; }
    void showFullscreen();
    void hideFullscreen();
    void toggleBubble();
    void showBubble();
    void hideBubble();
    void showConductor();
    void hideConductor();
    /// Whether he stands on screen: a dialog sends him off while it speaks.
    bool conductorShows() const;
    const Ref<FXElement>& highlightLayer() const { return mHighlightLayer; }
    /// While the screen is dimmed, what the step speaks of (its element by name, found once it shows) stays lit.
    /// Empty for none.
    void setSpotlight(std::string name);
    /// The element that the dim leaves lit now, if any.
    Ref<FXElement> spotlight() const;
    /// On an upright display he stands over the foot of the screens: each scrolling window of the page that reaches
    /// under him ends above his head, so that at rest nothing of the page lies under him, and the page gives way again
    /// whenever he moves. A window too short for that keeps its foot and gets room below its content instead.
    void makeRoomOnPage(FXElement& page);
    /// On an upright display he stands on the lower edge of a page while it shows, lower than over the HUD's bar: on
    /// a page that leaves the corner below its figures free.
    void standOnFloorOf(const Ref<FXElement>& page);
    /// On an upright display he stands above a bar at the foot of a page while it shows.
    void standAbove(const Ref<FXElement>& bar);
    /// On a landscape display the large bubble stands below a dialog's panel in the middle of the screen while it
    /// shows, as far as the screen's foot lets it, so that it covers none of the dialog's buttons.
    void keepBubbleBelow(const Ref<FXElement>& panel);
    /// The window that holds what the arrow points at, such as a row of a list, scrolls it into view; upright, into
    /// the part of the window that gave way to him. With `least`, as little from the window's top as that takes, as
    /// for what the dim leaves lit, which a window that has since grown shows with more of what stands above it.
    void bringIntoView(const FXElement& target, bool least = false) const;
    /// Whether the player has scrolled that window of a page himself since a lesson last scrolled it: it rests where
    /// he left it, not where the lessons stand a line at its edge.
    static bool scrolledByPlayer(const FXElement& window);
    /// Upright, the height of his head on the stage; none in landscape or while he does not show.
    std::optional<double> headHeight() const;
    /// Upright, where the room that he and his words beside him take at the foot of the screen begins, on the stage:
    /// what a page leaves to them. None in landscape or while he does not show.
    std::optional<double> roomTop() const;
    /// Upright, where his small bubble beside him ends on the right at its whole width, on the stage: a building at
    /// the foot of the station turns to what that leaves of the display. None in landscape or while he does not show.
    std::optional<double> wordsRight() const;

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    static void fitToText(FXElement& bubble, FXElement& text);
    /// In landscape the conductor and his bubbles stand beside the panel that a screen opens on the left, whose texts
    /// and buttons he would cover, also while a step dims the screen.
    void keepClearOfSidePanel();
    /// In landscape the large bubble follows him beside the panel, and narrows to keep clear of the map's buttons and
    /// of a notice that shows with it; the x at which that notice stands aside, if it does. Upright it narrows before
    /// the map's buttons beside it.
    std::optional<double> placeLargeBubbleBeside(double shift, const Ref<SMSWidget>& notice);
    double largeBubbleWidth(double available, double narrowest);
    /// Upright, whether one of the map's buttons shows beside the large bubble, at its height and over the map.
    bool standsBesideBubble(const FXElement& buttons) const;
    /// How far a notice that shows with a bubble, and finds no room beside it, rises above it: the small bubble, and
    /// with `large` the large one.
    std::optional<double> noticeRightOfSmallBubble(const Ref<SMSWidget>& notice, double noticeX) const;
    double liftOverBubbles(const Ref<SMSWidget>& notice, bool large) const;
    /// The small bubble with the step's words shows while he does, and goes with him when a dialog sends him off.
    void followConductor();
    /// How far the small bubble stands over its place beside him, in layout units.
    void setBubbleRise(double rise);
    void fitSmallBubbleTo(double width);
    std::vector<double> smallBubbleWidths();
    void keepLargeBubbleBelowPanels();
    /// Over the station, the large bubble rises off the building that its words speak of, where the screen leaves
    /// room above it.
    void keepLargeBubbleOffSpokenBuilding();
    /// In portrait he stands on the floor of a page that shows, or above a bar at its foot, the schedule editor's
    /// among them; while a question stands over the editor, on the foot of the screen below it, stepping aside only
    /// where it leaves him no room there.
    void keepClearOfFeet();
    /// Upright, while a screen hides the HUD's bar, he stands on the foot of the screen rather than over the room that
    /// the bar left, or as low above it as the screen's words and controls that do not scroll leave him and his words
    /// free: above a footer among them. None while no screen shows in the HUD.
    std::optional<double> footOfPages() const;
    /// Upright, the purchase that the schedule editor asks about while it shows over the editor; null for none.
    Ref<FXElement> questionOverEditor() const;
    /// The schedule editor's control beneath that question that the step waits for, such as Depart; null for none.
    Ref<FXElement> controlBeneathQuestion() const;
    /// Where he stands on the page that shows, in stage pixels; none over the HUD's bar.
    std::optional<double> ground() const;
    /// A press on the layer that goes on may also begin a drag of the page beneath, which the player reads meanwhile.
    void scrollBeneath(const FXPointer& pointer);
    /// Whether the pointer has come away from where it pressed the layer that goes on: a drag, not a tap.
    bool hasDraggedSincePress() const;
    /// Lays the dim around the lit element, or over all while none shows.
    void placeSpotlight();
    /// Each page that showed gives way to where he stands, once its windows show: whether a window was measured anew.
    bool giveWayOnPages() const;
    bool giveWayOnPage(const FXElement& page) const;
    /// Each window of the pages that show tells him when the player drags it.
    void watchPlayersScrolls();
    void onWindowPressed(Event& event);
    void onWindowReleased(Event& event);

    Ref<FXElement> mFullscreen;
    Ref<FXElement> mTooltip;
    Ref<FXElement> mBubbleFullscreen;
    Ref<FXElement> mBubbleText;
    Ref<FXElement> mBubbleSmall;
    Ref<FXElement> mBubbleSmallText;
    Ref<FXElement> mHighlightLayer;
    Ref<FXElement> mConductor;
    /// The dim over the whole screen, and the four pieces that frame a lit element instead: above, below, left, right.
    Ref<FXElement> mDim;
    std::array<Ref<FXElement>, 4> mDimAround;
    std::optional<Point> mContinuePressedAt;
    std::string mSpotlightName;
    Weak<FXElement> mSpotlight;
    /// Where the layout puts the conductor, and how far he stands aside now.
    double mConductorX = 0;
    double mBubbleFullscreenX = 0;
    double mBubbleFullscreenWidth = 0;
    /// How far the large bubble stands lower than the layout puts it, below a dialog's panel.
    double mBubbleDrop = 0;
    /// How far the large bubble stands higher than it would, off the station's building that its words speak of.
    double mOffBuildingRise = 0;
    double mSidePanelShift = 0;
    double mFootLift = 0;
    /// How far his bubbles stand higher than the layout puts them, as they follow him.
    double mBubbleLift = 0;
    std::vector<Weak<FXElement>> mFloors;
    std::vector<Weak<FXElement>> mBars;
    /// Where he stands on the foot of the screens that show, looked at again every tenth frame.
    std::optional<double> mPageFoot;
    int mFootCheckFrames = 0;
    std::vector<Weak<FXElement>> mPanelsAbove;
    Weak<FXElement> mMapButtons;
    /// The pages that give way to him, again each time he moves.
    std::vector<Weak<FXElement>> mPages;
    /// The small bubble holds what the current step asks of the player, and shows while he does.
    bool mHoldsInstruction = false;
    /// The words of the last step that filled the screen, which a tap on him brings back.
    std::string mLastExplanation;
    std::string mAnswer;
    /// A window gave way to him in the last frame.
    bool mWindowsMeasured = false;
    /// Frames left in which new words in that bubble look every frame at what they stand over.
    int mFreshWordsFrames = 0;
    /// Frames since it was last looked at what that bubble stands over.
    int mCoverCheckFrames = 0;
    double mBubbleRise = 0;
    /// Where the station's scene stood at the last look at what that bubble stands over, while it shows.
    std::optional<double> mSceneXAtLastLook;
    /// The small bubble's width in the layout, which it narrows from only where that does not fit.
    double mBubbleSmallWidth = 0;
    /// The widths that its words were last wrapped for, and the words and whole width they were found for.
    std::vector<double> mWrapWidths;
    std::string mWrappedWords;
    double mWrappedAt = 0;
    /// The same for the large bubble: the width that its words take, and the words and the room they were found for.
    double mLargeWrapWidth = 0;
    std::string mLargeWrappedWords;
    double mLargeWrappedAt = 0;
    bool mConductorShown = true;
    bool mConductorAside = false;
    Ref<InterfaceAnimationController> mAnimationCtrl;
};
