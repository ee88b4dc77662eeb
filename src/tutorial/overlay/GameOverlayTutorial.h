#pragma once

#include "screens/overlay/AbstractGameOverlay.h"
#include "tutorial/overlay/ArrowPlacement.h"

class InterfaceAnimationController;
class MapObject;
class TutorialHint;
class TutorialStation;
class TutorialStationLottery;
class TutorialStep;
class TutorialTechTree;
class TutorialTabTrainScheduleDialog;
class TutorialTrainDetails;

/// The HUD of the tutorial: the game's HUD on the local account, with the bars' buttons switched on step by step,
/// the conductor's hint on top of every screen, and the arrow that points at what the current step waits for. It
/// reports each tap on its own buttons to the step machine, which drives it in turn.
class GameOverlayTutorial final : public AbstractGameOverlay {
public:
    /// An element that holds this flag is read as its pictures are, such as a ticket with its prize: the arrow leaves
    /// it free unless it holds what the arrow points at.
    static constexpr PropertyKey ARROW_KEEPS_CLEAR = "tutorialArrowKeepsClear";

    GameOverlayTutorial();

    /// Enables and disables buttons by a ":"-separated list; "HIDE_" before a name disables it.
    void revealButton(const std::string& names);
    /// Clears the highlights, shows the step's text and highlight and acts on its screen id.
    void updateTutorialScreen(const TutorialStep& step);
    /// Closes the station, the research tree and the feature screen, and shows the map.
    void showMap();
    /// The map glides to a place that lies outside what the player sees of it; upright, with its name above the
    /// conductor and his words.
    void bringPlaceIntoView(const MapObject& place);
    /// The map glides once in a step, as soon as the marker or place that the step's words speak of shows, to where
    /// it stands whole in view above the conductor and his words; the player may move it away again. A train that
    /// they speak of it follows while it runs, until the player moves the map or the step that named it is left.
    void keepSpokenMarkerClear();
    /// Every frame: the map follows a train that the step's words speak of while it runs, and while a step that fills
    /// the screen speaks and a track is being built, it glides along with its clock.
    void keepSpokenInView();
    /// Closes the screens and dialogs over the map, and opens the research tree below the HUD unless it is open.
    void showTutorialTechscreen();
    /// Null while the research tree is not open.
    const Ref<TutorialTechTree>& techScreen() const { return mTechScreen; }
    /// Points the arrow at an element; `headsUp` puts it below, pointing up.
    void setHighlightArrow(const Ref<FXElement>& target, bool headsUp = false);
    /// Points the arrow at a place on the map.
    void setHighlightArrowOnMap(const std::string& placeID);
    /// Over the buy icon of the track for sale.
    void setHighlightArrowOnTrackIcon();
    /// The player leaves the tutorial: the arrow goes, and no screen that opens meanwhile brings it back.
    void stopPointing();
    /// A tap on a building of the station screen, whose data holds its type as "id": opens what the step allows and
    /// reports the tap.
    void stationBuildingClick(const FXElement& building);
    /// Copies the account into the status bar.
    void updateAccountInfo();
    /// Opens the station below the HUD, unless it is open.
    void showTutorialStationScreen();
    /// The open station, or null.
    const Ref<TutorialStation>& tutorialStation() const { return mStation; }

    const Ref<TutorialHint>& tutorialHint() const { return mTutorialHint; }
    const Ref<FXElement>& highlightLayer() const { return mHighlightLayer; }
    const Ref<FXElement>& highlightArrow() const { return mHighlightArrow; }
    /// What the arrow looks for at a step: a control by its name, or a place on the map by its GUID. Neither where the
    /// player ends the step with a tap on the conductor's words, or where it ends by itself.
    struct ArrowGoal {
        std::string control;
        std::string place;

        bool isEmpty() const { return control.empty() && place.empty(); }
    };
    static ArrowGoal arrowGoal(const TutorialStep& step);
    /// What of an area the windows that hold an element leave in view, in stage pixels.
    static Rect clippedByWindows(const FXElement& element, const Rect& area);
    /// Where the arrow points, on the stage: the middle of what shows of its control, or the place on the map that it
    /// stands over. None while there is no arrow or it does not show.
    std::optional<Point> arrowAim() const;
    /// The control that the arrow points at, a marker on the map among them; null for a place on the map.
    Ref<FXElement> arrowTargetElement() const;
    /// Over a place on the map: the lowest point that the arrow's tip reaches as it bobs, and the top of what it points
    /// at there, the marker that stands on the place or else the place's picture as it shows, in stage pixels.
    struct ArrowOverPlace {
        Point tip;
        double aim = 0;
    };
    std::optional<ArrowOverPlace> arrowOverPlace() const;
    /// What the arrow over the interface covers as it bobs, its shaft and its head, in stage pixels; empty while it
    /// points at nothing there.
    std::vector<Rect> arrowCover() const;
    /// The arrow over the interface looks at once whether its place still leaves the words beside it free, as when
    /// the conductor's words have just taken theirs under it, and moves off them.
    void lookAgainAtArrowsPlace();
    /// Where the arrow lies beside its target on its right, as far as it bobs, in stage pixels; none while it points
    /// otherwise or lies within its target.
    std::optional<Rect> arrowBesideBox() const;
    /// The room that the arrow over the interface takes at half its size above or below its target, on the side it
    /// prefers, as far as it bobs, in stage pixels: what the conductor's words leave free where they can. None while
    /// it points at nothing there or lies beside its target.
    std::optional<Rect> arrowRoom() const;
    /// The open train details and schedule editor register here while they are open; null while none is.
    Ref<TutorialTrainDetails> trainDetails() const;
    void setTrainDetails(const Ref<TutorialTrainDetails>& details);
    Ref<TutorialTabTrainScheduleDialog> trainScheduleDialog() const;
    void setTrainScheduleDialog(const Ref<TutorialTabTrainScheduleDialog>& dialog);
    /// The visible screen that stands as a panel at the left in landscape: the schedule editor, or the feature screen.
    Ref<FXElement> sidePanel() const;
    /// In stage pixels, where the map shows free of the side panel on the left and the status bar above.
    Point mapFreeTopLeft() const;
    /// What the bars, a panel on the left and he and his words at the foot of the screen leave of the map, in stage
    /// pixels.
    Rect spokenRoom() const;
    /// Whether two things that the step's words speak of, in stage pixels, fit together in that room, clear of its
    /// edges.
    bool fitTogether(const Rect& one, const Rect& other) const;

    void showTabBar(bool show = true) override;
    void showToolbar(bool) override {}
    void updateScreens() override {}
    void showTechtreeScreen(int era = -1) override;
    Ref<FXElement> getTopStatusBar() const override { return mStatusBar; }

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& radio) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    /// What the arrow follows: an element, or nothing for a place on the map, which moves the arrow with it.
    struct ArrowTarget {
        Weak<FXElement> target;
        /// The place on the map that it stands over.
        std::string place;
        double left = 0;
        double top = 0;
        bool onMap = false;
        /// Over a place, it stands on the marker there rather than on the place's picture.
        bool onMarker = false;
        /// Over a place, where it rests and how far it bobs towards the place, in the map's overlay.
        double restY = 0;
        double mapBob = 0;
        bool headsUp = false;
        ArrowPlacement::Placement placed;
        /// How far it bobs, in stage pixels.
        double bob = 0;
        /// Where the notice slid and the conductor's small bubble stood when it was placed.
        Rect notice;
        Rect bubble;
    };

    void onLoadComplete() override;
    void onHintLoaded();
    void showTutorialMap();
    void trimStatusBar();
    bool onGameButton(FXButton& button) override;
    void onBarSwyping(Event& event) override;
    void reportClick(FXElement& button);
    void selectToolbarRadio(std::string_view name);
    void disposeTechScreen();
    void onTechScreenDisposed();
    void releaseResearchButton();
    void showMapControls(bool show);
    /// The arrow goes on what the research tree's page waits for once that page has loaded.
    void pointAtResearchTarget(int generation);

    /// What the arrow points at for a step that waits for a control or a place: an element, or the GUID of a place.
    struct Aim {
        Ref<FXElement> element;
        std::string place;
        bool headsUp = false;
        /// What comes before the awaited control.
        bool isDetour = false;

        bool isEmpty() const { return !element && place.empty(); }
    };

    void disableHighlight();
    /// Where the track being built stands, in map pixels, while the map glides along with it.
    std::optional<Point> followedConstruction() const;
    void followSpokenTrain();
    void keepConstructionInView();
    /// The arrow goes on what the step waits for, unless it points there already.
    void pointAtAwaited(const TutorialStep& step);
    Aim awaitedAim(const TutorialStep& step) const;
    /// The question that stands over the target and must be answered first: its confirmation.
    Ref<FXElement> questionOver(const Ref<FXElement>& target) const;
    /// The place whose stop the schedule editor takes next, while its confirmation waits for one; empty otherwise.
    std::string pendingStop() const;
    Ref<FXElement> highlightTarget(const std::string& name, const TutorialStep& step) const;
    void handleScreenId(const TutorialStep& step);
    void openDialog(const std::string& type, const std::string& textId, const TutorialStep& step);
    Ref<FXElement> makeArrow();
    void removeArrow();
    void placeArrow(const Ref<FXElement>& target, bool headsUp, double uiScale);
    ArrowPlacement::Placement arrowPlacement(const Ref<FXElement>& target, bool headsUp, double uiScale);
    /// Where the arrow's top rests over a place, in the map's overlay: over the marker on it without the top of its
    /// picture, in the map's units.
    double mapArrowTop(const MapObject& place, std::optional<double> pictureTop) const;
    void onHighlightedDisposed(Event& event);
    void closeStation();
    void onStationDisposed();
    void releaseViewButton(std::string_view name);
    Ref<FXElement> stationTarget(const TutorialStep& step) const;

    std::optional<Ref<FXElement>> trainScreenTarget(const std::string& name, int step) const;

    /// The arrow lies on its side, beside its target.
    bool mArrowBeside = false;
    Ref<TutorialHint> mTutorialHint;
    Ref<TutorialStation> mStation;
    Weak<TutorialStationLottery> mLottery;
    Weak<TutorialTrainDetails> mTrainDetails;
    Weak<TutorialTabTrainScheduleDialog> mTrainScheduleDialog;
    Ref<FXElement> mHighlightLayer;
    Ref<FXElement> mStatusBar;
    Ref<FXElement> mMoney;
    Ref<FXElement> mPrestige;
    Ref<FXElement> mRank;
    Ref<FXElement> mGold;
    Ref<TutorialTechTree> mTechScreen;
    std::string mLastScreenType;
    Ref<FXElement> mHighlightArrow;
    Ref<InterfaceAnimationController> mArrowAnimCtrl;
    std::optional<ArrowTarget> mArrowTarget;
    /// The arrow that a pending placement is for.
    int mArrowGeneration = 0;
    /// Frames since the arrow's place was last looked at again.
    int mArrowFrames = 0;
    /// Frames since what the step waits for was last looked for.
    int mSearchFrames = 0;
    /// The arrow points at what comes before the awaited control.
    bool mArrowDetour = false;
    /// The tutorial is being left, so what its step waits for is no longer pointed at.
    bool mStopsPointing = false;
    /// The step whose words' marker was brought clear of the conductor.
    int mSpokenMarkerStep = -1;
    /// The train that the map follows as the step's words speak of it.
    Weak<MapObject> mFollowedTrain;
    /// Where the map was left as it followed the train; elsewhere, the player has moved it.
    std::optional<Point> mFollowedAt;
};
