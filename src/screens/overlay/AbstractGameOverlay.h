#pragma once

#include "manager/core/GameModel.h"
#include "manager/interfaces/IGameHud.h"
#include "screens/base/Screen.h"
#include "screens/overlay/ScreenClass.h"

class Chat;
class City;
class EventList;
class FilterScreen;
class HudIndicators;
class HudNotices;
class HudStatus;
class HudStatusBar;
class HudTicker;
class HudWatchMode;
class IStation;
class Preloader;
class QuestBubbleCtrl;
class Techtree;

/// The HUD: status bar, tab bar and map buttons over the map, and the host of the one active feature screen. It also
/// owns the two full views that lie under it in the UI's root, the station and the research tree.
///
/// The frame (screens, bars, spinner) needs no server: a HUD for local data overrides `onLoadComplete` and calls
/// `initFrame` alone. Managers and the map reach it as their `IGameHud`.
class AbstractGameOverlay : public Screen, public IGameHud {
public:
    /// Dispatched on the HUD by `addScreen`.
    static constexpr const char* ADDITIONAL_SCREEN_IS_SET = "additionalScreenIsSet";
    static constexpr int TOP_GROUP_MONEY = 0;
    static constexpr int TOP_GROUP_RESEARCH = 1;
    static constexpr int OWN_STATION = 0;
    static constexpr int FOREIGN_STATION = 1;

    /// Called once, when the HUD has loaded.
    Callback<> coreInitializationCb;
    /// The loading screen has gone.
    bool mAppLoaded = false;

    // Feature screens.

    /// Closes every closeable screen and the active one, and makes `screen` the active one at once. Null does nothing.
    virtual void addScreen(const Ref<FXScreen>& screen, bool fullscreen = false);
    /// Leaves no feature screen or dialog over the map.
    void killActiveScreen() override;
    Ref<FXScreen> activeScreen() const { return mActiveScreen; }
    /// Opens the screen of a button such as "mBtGold", without marking the button.
    void fakeButtonClick(std::string_view buttonName);
    /// True, after telling the player so, when that button is closed to a sitter.
    bool refusesSitter(std::string_view buttonName) const;
    /// Works out again whether tab bar and chat show.
    virtual void updateScreens();
    void disposeScreenForSmartphone();
    void showScreenForSmartphone(bool show);
    /// The engine purchase, on top of everything; it does not become the active screen.
    void addTrainBuyScreen(bool next = false);
    void openJackpotWinSelf(int amount) override;
    void openJackpotWinOther(int amount, const std::string& userID) override;
    void openJackpotLimit(int amount);

    // The station and the research tree.

    void showStationScreen(const std::string& userID, int userStatus, int openScreen = -1) override;
    void hideStationScreen(bool setMapBtnAsSelected = false) override;
    /// Without a user, or with the null GUID: the player's own.
    void openStationScreen(const std::string& userID = {}, int userStatus = -1, int openScreen = -1);
    void disposeStation();
    /// Null while none is open.
    IStation* getStation() const;
    Ref<FXScreen> stationView() const { return mStation; }
    /// -1 is the current era.
    virtual void showTechtreeScreen(int era = -1);
    void hideTechtreeScreen();
    void disposeTechtree();
    Ref<Techtree> getTechtree() const { return Ref<Techtree>::known(mTechtree); }

    // Bars and buttons.

    void showChat(bool show = true, bool ignoreMinimap = false) override;
    virtual void showTabBar(bool show = true);
    void showStatusBar(bool show = true);
    /// A HUD whose toolbar stays shown overrides this.
    virtual void showToolbar(bool show = true);
    /// Shows or hides the player's own tab bar.
    void scheduleMode(bool show = true);
    void showCenterPositionButton(bool show = true);
    bool isCenterButtonVisible() const;
    void showEvents(bool show);
    /// Every button in `element` (null: the HUD) but the centre button and those of the active screen.
    void setButtonsAvailability(bool enable, const Ref<FXElement>& element = {});
    void switchTopBarGroup(int groupIdx);

    Ref<EventList> getEventList() const { return mEvents; }
    /// The zoom buttons and the way back to the own station, which lie on the map.
    const Ref<FXElement>& mapButtons() const { return mMapButtons; }
    Ref<FXElement> getTabBar() const { return mTabBar; }
    virtual Ref<FXElement> getTopStatusBar() const { return mStatusBar; }
    Ref<FXElement> viewpoint() const { return mView; }
    Ref<Chat> chat() const { return mChat; }
    Ref<QuestBubbleCtrl> questBubbleCtrl() const { return mQuestBtnCtrl; }

    // The busy spinner.

    void addPreloaderToUI();
    /// Shows nothing without an active screen.
    void addPreloaderToActiveScreen() override;
    void removePreloaderFromActiveScreen() override;
    Ref<Preloader> preloader();

    // Figures, badges and notices.

    void updateUI(const GameModel& model);
    void updateLicencesIndicator();
    void updateAchievementInidicator();
    void updateStationIndicator();
    void updateVehiclesIndicator();
    void updateResearchIndicator();
    void updateMoreIndicator();
    void updateTenderingIndicator(bool hideIndicator);
    void startEndgame();
    void finishEndgame();
    void updateEndgame();
    /// Whether one of the HUD's own notices, such as the endgame's, is open; the greetings wait for it.
    bool isShowingNotice() const;

    // Looking at another player's game.

    void watchOtherPlayer(const std::string& userID, bool openStation = true);
    bool isWoPMode() const override;

    // What managers and the map ask besides (AbstractGameOverlayOpeners.cpp).

    bool isAppLoaded() const override { return mAppLoaded; }
    bool stationOrResearchShown() const override;
    bool chatExtended() const override;
    Ref<FXScreen> openMinimapFilter(bool withGoods, int good) override;
    Ref<FXElement> eventStrip() const override;
    void onQuestSolved(const Ref<QuestData>& step) override;
    void showCity(const std::string& cityID) override;
    Ref<FXScreen> openCityGood(const std::string& cityID, int resource) override;
    void openCityForum(const std::string& cityID) override;
    void showFactory(const Ref<Factory>& factory) override;
    void showTrain(const std::string& trainID) override;
    void openCompetition(const Ref<TenderingData>& record) override;
    void openRailPurchase(const std::string& origin, const std::string& destination, bool underConstruction) override;
    void openMapOptions() override;
    void offerToEndWait(const Ref<Train>& train, int countdown, const Callback<int>& onPaid) override;

    void onButtonClick(FXButton& button) override;
    void onButtonClickLong(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& radio) override;
    void update(double delta = 0) override;
    void dispose() override;

protected:
    /// Starts loading the HUD's layout from a scenario's folder.
    void loadLayout(const std::string& scenarioPath);
    void onLoadComplete() override;
    /// Takes the containers and bars from the layout.
    void initFrame();
    void initListener();
    virtual void onBarSwyping(Event& event);
    bool coversMap() const override { return false; }
    /// The buttons that act on the running game's map and managers. True when the button was one of them.
    virtual bool onGameButton(FXButton& button);

    Ref<FXElement> mView;
    Ref<FXElement> mViewFullscreen;
    Ref<FXElement> mTabBar;
    Ref<FXElement> mCurrentTabBar;
    std::optional<double> mTabBarTargetPosY;
    std::optional<double> mStatusBarTargetPosY;
    std::vector<ScreenButton> mScreenMap;
    Ref<HudStatusBar> mStatusPages;

private:
    friend class HudWatchMode;

    void disposeActiveScreen();
    void onScreenLoaded();
    void onScreenClosing(Event& event);
    void onScreenClosed(Event& event);
    void onAnyScreenClosed();
    void showPreloaderOn(const Ref<FXElement>& host);

    /// Null for a name that opens nothing.
    ScreenButton* findScreenButton(std::string_view name);
    /// A button of the HUD's own bars, and never a namesake in a screen that it hosts.
    Ref<FXButton> barButton(std::string_view name) const;
    static void markButton(FXButton& button, bool marked);
    void openScreenOf(ScreenButton& entry);
    void onFeatureButton(FXButton& button);

    // AbstractGameOverlayBars.cpp
    void arrangeButtons();
    void showMoreMenu(bool show);
    void slideTabBar(double delta);
    void slideStatusBar(double delta);

    // AbstractGameOverlayViews.cpp
    void showMapView();
    void insertUnderHud(const Ref<FXScreen>& view);
    void openView(Ref<FXScreen>& slot, const Ref<FXScreen>& view);
    void closeView(Ref<FXScreen>& slot);
    void onViewDisposed(Event& event);
    void afterViewClosed(bool selectMap);
    void selectViewRadio(std::string_view name);

    // AbstractGameOverlayGame.cpp: all that needs the managers of a running game.
    void initGame();
    void updateProfile(const Value& figures);
    void takeProfile(const Value& figures);
    void showTakenProfile();
    void onLanguageChanged();
    void onCenterButton();
    void showCityList(const std::vector<Ref<City>>& cities);
    void onCityChosen(Event& event);
    void tellEndgame(void (HudNotices::*news)());

    Ref<FXScreen> mActiveScreen;
    Ref<FXScreen> mStation;
    Ref<FXScreen> mTechtree;
    Ref<Preloader> mPreloader;
    Ref<FXElement> mStatusBar;
    Ref<FXElement> mToolbar;
    Ref<FXElement> mMoreMenu;
    Ref<FXElement> mMapButtons;
    Ref<Chat> mChat;
    Ref<EventList> mEvents;
    Ref<QuestBubbleCtrl> mQuestBtnCtrl;
    Ref<FilterScreen> mCityFilter;
    std::optional<std::int64_t> mLastCenterTap;

    Ref<HudStatus> mStatus;
    Ref<HudIndicators> mIndicators;
    Ref<HudTicker> mTicker;
    Ref<HudNotices> mNotices;
    /// The endgame's news that came while the layout was loading.
    std::vector<void (HudNotices::*)()> mEarlyEndgameNews;
    /// The language whose texts the HUD shows.
    std::string mLanguage;
    Ref<HudWatchMode> mWatchMode;
};
