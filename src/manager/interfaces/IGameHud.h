#pragma once

#include "base/Callback.h"

#include <string>

class Factory;
class FXElement;
class FXScreen;
class QuestData;
class TenderingData;
class Train;

/// What managers and the map ask of the HUD: its state, the station, the busy spinner, and the screens that a tap on
/// the map or a prize opens. The HUD implements it, and `Core::hud` is null while there is none.
class IGameHud {
public:
    /// Whether the player is looking at another player's game, where the map only shows.
    virtual bool isWoPMode() const = 0;
    /// Whether the loading screen has gone.
    virtual bool isAppLoaded() const = 0;
    /// Whether the station or the research tree lies over the map.
    virtual bool stationOrResearchShown() const = 0;
    /// The strip of timed events; null while there is none.
    virtual Ref<FXElement> eventStrip() const = 0;

    virtual void showChat(bool show = true, bool ignoreMinimap = false) = 0;
    /// Whether the chat is open at its full height.
    virtual bool chatExtended() const = 0;
    /// The filter of the zoomed-out map with `good` chosen, placed below the HUD; an `IMinimapFilter`.
    virtual Ref<FXScreen> openMinimapFilter(bool withGoods, int good) = 0;
    virtual void showStationScreen(const std::string& userID, int userStatus, int openScreen = -1) = 0;
    virtual void hideStationScreen(bool setMapBtnAsSelected = false) = 0;
    /// Leaves no feature screen or dialog over the map.
    virtual void killActiveScreen() = 0;
    /// Shows nothing without an active screen.
    virtual void addPreloaderToActiveScreen() = 0;
    virtual void removePreloaderFromActiveScreen() = 0;
    virtual void openJackpotWinSelf(int amount) = 0;
    virtual void openJackpotWinOther(int amount, const std::string& userID) = 0;
    /// Tells the quest button that a step is solved.
    virtual void onQuestSolved(const Ref<QuestData>& step) = 0;

    // What a tap on the map opens. Those named "show" leave the object's screen as it is when it is open already.

    virtual void showCity(const std::string& cityID) = 0;
    /// The city's screen on the page of a good (-1: the first); returned, so that the caller can tell when it closes.
    virtual Ref<FXScreen> openCityGood(const std::string& cityID, int resource) = 0;
    virtual void openCityForum(const std::string& cityID) = 0;
    virtual void showFactory(const Ref<Factory>& factory) = 0;
    virtual void showTrain(const std::string& trainID) = 0;
    /// The running competition of that record, on its own.
    virtual void openCompetition(const Ref<TenderingData>& record) = 0;
    virtual void openRailPurchase(const std::string& origin, const std::string& destination,
                                  bool underConstruction) = 0;
    virtual void openMapOptions() = 0;
    /// Asks whether to pay gold to end a train's wait of `countdown` seconds; `onPaid` gets the price.
    virtual void offerToEndWait(const Ref<Train>& train, int countdown, const Callback<int>& onPaid) = 0;

protected:
    ~IGameHud() = default;
};
