#pragma once

#include "manager/interfaces/IMapCover.h"
#include "system/UI/fxUI/FXScreen.h"

#include <functional>
#include <optional>

class AbstractTab;
class TabGroup;

/// Base of every game screen. It joins the layout with a first server answer, slides in and out when the layout asks
/// for "fadein", drops the click that ends a drag, and serves help, pull-to-refresh and one sub-screen. A hint
/// "mHint" that lies over a list names it in "roomIn": while the hint shows, the list ends above it.
///
/// Overrides of `onLoadComplete`, `onButtonClick`, `refresh` and `update` call their base, and `dispose` calls it last.
/// A screen that slides out is still valid, and still gets `update`, for a moment after its `dispose`.
class Screen : public FXScreen {
public:
    static constexpr int ANIMATION_DURATION = 300;

    explicit Screen(bool useBackButton = false) : mUseBackButton(useBackButton) {}

    /// The path of a layout that all scenarios share: "TrainBuy" is "shared/TrainBuy.xml".
    static std::string sharedLayout(std::string_view name);
    /// The same for a layout with a portrait twin: in portrait, "TrainBuy" is "shared/TrainBuyMOB.xml".
    static std::string orientedLayout(std::string_view name);
    static bool isPortrait();
    /// While a game runs, it is told to hide the map when a screen fills a portrait display, and to show it again.
    static void setMapSwitch(const Callback<bool>& showMap);
    /// `setMapSwitch` as the game's main reaches it, for `IMapCover::install`.
    static IMapCover& mapCover();

    /// Whether the back button shows instead of the close button. It can be changed until the screen completes.
    bool useBackButton() const { return mUseBackButton; }
    void setUseBackButton(bool useBackButton) { mUseBackButton = useBackButton; }
    bool screenLoaded() const { return mLoaded; }
    /// True from `dispose` on, also while the screen still slides out.
    bool isClosing() const { return mClosing; }

    /// Replaces the sub-screen. When `parent` is another screen, this one is hidden for as long as the new one lives.
    void addSubScreen(const Ref<Screen>& screen, const Ref<FXScreen>& parent, bool useBackButton = true);

    void onElementClick(FXElement& element) override;
    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void update(double delta = 0) override;
    void onRemoveFromStage() override;
    void dispose() override;
    /// Ends the screen at once, without sliding out.
    void hardDispose();

protected:
    /// Loads the layout and asks the server; `onRequestAndLoadComplete` gets the answer once both are in.
    /// When the call fails, the screen is disposed.
    void requestAndLoad(std::string_view xmlFile, std::string_view interfaceName, std::string_view functionName,
                        const ValueList& parameters);
    virtual void onRequestAndLoadComplete(const DataObject& data);
    void complete() override;
    void onLoadComplete() override;
    void onResize() override;
    /// The list was pulled down far enough. Overrides call this first and then rebuild their content.
    virtual void refresh();
    /// What a pull does on a screen of pages: the press ends for every listener, and the page at that index goes, so
    /// that it puts back what it changed on the map and the HUD, before it is made anew. The caller shows it.
    void renewPage(TabGroup& pages, int index, const std::function<Ref<AbstractTab>()>& makePage);
    /// Whether the screen hides the map in portrait. All do but popup overlays.
    virtual bool coversMap() const;
    /// Opens this layout's help text on top of `host`; the button is disabled until that has closed.
    void showHelp(FXButton& button, FXElement& host);

    /// The pointer has moved too far since it went down for its release to be a click.
    bool isDragging() const { return mIsDragging; }
    Ref<Screen> subScreen() const { return mSubScreen; }

    bool mAllowPullToRefresh = false;

private:
    void onRequestAnswered(const DataObject& data);
    void completeWhenReady();
    void onAnyScreenDisposed();
    void onSubScreenDisposed();
    void animate();
    void slideOut();
    void setCoveringMap(bool covering);

    void onPointerMove(Event& event);
    void endPress();
    void pullToRefresh(double pointerY);
    Ref<FXElement> shownScrollArea() const;
    void placeRefreshMarker(double pulled);
    void makeRoomForHint();

    bool mUseBackButton;
    bool mLoaded = false;
    bool mRequested = true;
    std::optional<DataObject> mRequestData;

    bool mClosing = false;
    bool mEnded = false;
    bool mIsCoveringMap = false;
    /// When the running animation began.
    std::optional<std::int64_t> mStartTime;

    Point mDragOrigin;
    std::optional<double> mPullOrigin;
    bool mIsDragging = false;

    /// The parent screen whose swipe-to-close is off for as long as this screen is open.
    Weak<FXScreen> mParentUseSwypeClose;
    Ref<Screen> mSubScreen;
    bool mIsHiddenForSubScreen = false;

    /// A hint over a list, and the list's own bottom margin.
    struct HintRoom {
        Ref<FXElement> hint;
        Ref<FXElement> list;
        double marginBottom = 0;
        bool isMade = false;
    };
    std::optional<HintRoom> mHintRoom;
};
