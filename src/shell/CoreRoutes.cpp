/*
 * Turns the events raised on `Core` into calls on the HUD, the open screens and other managers.
 * `init` sets the callback for the "Infos" of answers and then registers the handlers, each tied
 * to its events through `route`. A handler that serves several events tells them apart by
 * `event.type()` and wraps what the receivers need in a `GameModel`. The handlers keep no state of
 * their own: they look their receivers up at each event, since a manager or the HUD may come late
 * or go with a restart.
 */
#include "shell/CoreRoutes.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/event/MinigameSearchController.h"
#include "manager/game/SitterData.h"
#include "manager/interfaces/IStartFlowCtrl.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/AccountManager.h"
#include "manager/station/IStation.h"
#include "region/Region2D.h"
#include "region/tracks/TrackList.h"
#include "region/trains/FXRegion.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/welcome/ExtraActionCtrl.h"
#include "screens/welcome/FirstGoldRewardManager.h"
#include "screens/welcome/StartScreenManager.h"
#include "shell/RouteTargets.h"
#include "system/network/DataObject.h"
#include "system/network/Request.h"

namespace {

using namespace CoreEvents;

/// After the map has started, as the player takes in the map and the greetings.
constexpr int PREPARE_PICTURES_AFTER_MS = 2000;

// The delayed call captures a plain pointer because its callback is already tied to the HUD; a
// `Ref` in the lambda would let the HUD's own pending call keep it alive.
void onMapStarted(const Event&) {
    // Neither is checked for null: `CoreInitialization` registers the one when the HUD is complete
    // and the other in its first batch, and the map starts after both.
    core()->extraActionCtrl()->init();
    core()->firstGoldRewardManager()->onGameOverlayReady();
    // The screens whose first opening would make large pictures find them made; a restart drops the HUD and them.
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->delayCall(PREPARE_PICTURES_AFTER_MS, {hud, [hud = hud.get()] { FeatureScreens::preparePictures(hud); }});
}

// The greeting waits for the competitions because one of its screens warns about them. Called
// without an argument, it doesn't ask for the welcome state.
void onCompetitionsLoaded(const Event&) {
    StartScreenManager::getInstance()->showWelcomeScreen();
}

void onPlayerStartLocation(const Event& event) {
    routeTo::hud({event.type()});
    // `true` stands for opening the list; `onUpdateEvents` takes the same choice from the event's
    // "openEventList".
    routeTo::rebuildEventList(true);
    routeTo::eventMarkers();
}

// Null while there is no HUD or no open station. The caller doesn't own the pointer and should use
// it at once, not keep it beyond the event.
IStation* openStation() {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    return hud ? hud->getStation() : nullptr;
}

void onEffectManagerHandle(const Event& event) {
    GameModel model{event.type()};
    if (model.type == BUILDING_FINISHED)
        model.object = Value::record({{"buildingType", event.getParam()["buildingType"]}});
    routeTo::hud(model);
    // The two harvest events stop at the HUD. BUILDING_FINISHED goes furthest: to the HUD with its
    // "buildingType", to the event list and to the open station, if there is one.
    if (model.type == UPDATE_EFFECTMANAGER || model.type == BUILDING_FINISHED)
        routeTo::eventList(model);
    if (IStation* station = openStation(); station && model.type == BUILDING_FINISHED)
        station->updateStation();
}

void onHandleLotto(const Event& event) {
    routeTo::hud({event.type()});
    if (IStation* station = openStation())
        station->updateTicket();
}

void onTenderingManagerHandle(const Event& event) {
    const GameModel model{event.type()};
    // The object manager isn't told of a finish, while the HUD and the competitions hear of all
    // three events.
    if (model.type != EVENT_TENDERING_FINISH)
        routeTo::objectManager(model);
    routeTo::hud(model);
    routeTo::competitions(model);
}

void onTrackManagerHandle(const Event& event) {
    // The second branch stands for EVENT_TRACK_BUILDING_FINISHED, the only other event routed
    // here. If its parameter is no `TrackList`, there is no notification.
    if (event.type() == EVENT_UPDATE_DEPOT) {
        if (const auto competitions = core()->tenderingManager())
            competitions->updateAllTenderings();
    } else if (const auto track = event.getParam().as<TrackList>()) {
        routeTo::notification(SMSData::NOTIFICATION_TRACK_FINISHED, {track->getOrigin(), track->getDestination()});
    }
}

void onWaggonManagerHandle(const Event& event) {
    routeTo::vehicles({event.type()});
}

void onTrainManagerHandle(const Event& event) {
    const GameModel model{event.type()};
    if (const auto map = core()->region2D())
        map->updateTrains();
    routeTo::vehicles(model);
    routeTo::hud(model);
}

void onLicenceManagerHandle(const Event& event) {
    const GameModel model{event.type()};
    routeTo::licences(model);
    // The HUD hears of three of the eight licence events. A new bidder, for example, or a change
    // to the player's own licences goes to `routeTo::licences` alone.
    if (model.type == EVENT_LICENCE_AUCTIONS_UPDATE || model.type == EVENT_LICENCE_AUCTION_STARTED ||
        model.type == EVENT_LICENCE_AUCTION_RESULT)
        routeTo::hud(model);
}

void onAchievementCtrlHandle(const Event& event) {
    routeTo::achievements({event.type()});
    routeTo::hud({event.type()});
}

void onUpdateAccounts(const Event& event) {
    // Accounts are registered late in the start; until then there is nothing to tell.
    const auto accounts = core()->accountManager();
    if (!accounts)
        return;
    const GameModel model{
        event.type(), Value::record({{"hasPlusAccount", accounts->hasMtxAccount(PaymentAccountTypes::PLUS)},
                                     {"hasScientistAccount", accounts->hasMtxAccount(PaymentAccountTypes::SCIENTIST)},
                                     {"remainingMtxAccountTime",
                                      accounts->getRemainingMtxAccountTime(PaymentAccountTypes::SCIENTIST)}})};
    // EVENT_UPDATE_ACCOUNTS thus reaches the event list and the HUD, EVENT_ACCOUNT_EXPIRED the
    // vehicles and the HUD, and EVENT_ACCOUNT_BOUGHT all three.
    if (model.type != EVENT_ACCOUNT_EXPIRED)
        routeTo::eventList(model);
    if (model.type != EVENT_UPDATE_ACCOUNTS)
        routeTo::vehicles(model);
    routeTo::hud(model);
}

void onUpdateEvents(const Event& event) {
    routeTo::eventMarkers();
    routeTo::rebuildEventList(event.getParam()["openEventList"].toBool());
    routeTo::eventScreen({event.type()});
}

void onSittersUpdated(const Event& event) {
    Value relations = Value::list();
    // The raw entries become `SitterData` here, so the receivers needn't parse them. If there are
    // no entries, an empty list still goes out.
    for (const Value& entry : event.getParam()["data"].items())
        relations.push(make<SitterData>(entry));
    routeTo::sitters({event.type(), Value::record({{"sitterDataArray", relations}})});
}

void onGameManager(const Event& event) {
    const std::string& type = event.type();
    // The first two events carry a parameter meant for one receiver. The era and language events
    // fall through to the last branch and go out by type alone, and both have the start flow set
    // its rating labels again.
    if (type == EVENT_FACTORY_ACTIVATED) {
        routeTo::objectManager({type, Value::record({{"resource", event.getParam()}})});
    } else if (type == EVENT_CAPITALS_UDPATED) {
        routeTo::scenario({type, event.getParam()});
    } else {
        routeTo::hud({type});
        routeTo::objectManager({type});
        if (const auto startFlow = core()->startFlowCtrl())
            startFlow->setApplicationRaterLabels();
    }
}

void onEndgameStarted(const Event&) {
    if (const auto hud = core()->gameOverlay())
        hud->startEndgame();
}

void onEndgameFinished(const Event&) {
    if (const auto hud = core()->gameOverlay())
        hud->finishEndgame();
}

void onEndgameUpdated(const Event& event) {
    if (const auto hud = core()->gameOverlay())
        hud->updateEndgame();
    // The map can exist without its `FXRegion`, so both are checked. The scenario is told even
    // when there is neither a HUD nor a map.
    if (const auto map = core()->region2D(); map && map->getFX())
        map->getFX()->updateEndgame();
    routeTo::scenario({event.type()});
}

void onHandleMinigame(const Event& event) {
    routeTo::eventMarkers();
    const GameModel model{event.type(), Value::record({{"minigame", event.getParam()}})};
    // These two events refresh the markers and nothing else. Of the others, MINIGAME_SEARCH_START
    // goes to the event list only, MINIGAME_SEARCH_ENDED to the HUD and the list, and the finds
    // and MINIGAME_SEARCH_REDEEM to the HUD only.
    if (model.type == MINIGAME_SEARCH_UPDATE || model.type == MINIGAME_SEARCH_REDEEM_LAST_ITEM)
        return;
    if (model.type != MINIGAME_SEARCH_START)
        routeTo::hud(model);
    if (model.type == MINIGAME_SEARCH_START || model.type == MINIGAME_SEARCH_ENDED)
        routeTo::eventList(model);
}

void onInviteBoniUpdate(const Event& event) {
    // `unbox` gives null unless "data" holds a `DataObject`; the event is then dropped, and the
    // screen keeps what it shows.
    if (const auto* answer = event.getParam()["data"].unbox<DataObject>())
        routeTo::inviteFriends({event.type(), Value::record({{"boni", answer->value}})});
}

void onHandleAdventCalendar(const Event& event) {
    const GameModel model{event.type()};
    routeTo::eventList(model);
    routeTo::hud(model);
    if (const auto searchGames = core()->minigameSearchController())
        searchGames->handleCoreEvent(model);
}

} // namespace

void CoreRoutes::init() {
    Request::setInfoObjectCallback({this, &CoreRoutes::onResourcesChangeRequest});
    routeGameState();
    routePeople();
}

// Takes a plain function pointer, so a handler can't capture anything. Each event gets a listener
// of its own, bound to this object so that it ends with the run.
void CoreRoutes::route(void (*handler)(const Event&), std::initializer_list<const char*> events) {
    for (const char* event : events)
        registerEventListener(core(), event, {this, handler});
}

// An event reaches a handler only through its row here. Before adding one to a row, look at the
// handler's last branch: `onTrackManagerHandle` takes whatever isn't EVENT_UPDATE_DEPOT for a
// finished track, and `onGameManager` sends unknown types to the HUD and the object manager.
void CoreRoutes::routeGameState() {
    route(onPlayerStartLocation, {PLAYER_START_LOCATION});
    route(onMapStarted, {MAP_STARTED});
    route(onCompetitionsLoaded, {COMPETITIONS_LOADED});
    route(onEffectManagerHandle,
          {UPDATE_EFFECTMANAGER, BUILDING_FINISHED, BUILDING_READY_FOR_HARVEST, BUILDING_FOR_HARVESTED});
    route(onHandleLotto, {UPDATE_LOTTO});
    route(onTenderingManagerHandle, {EVENT_TENDERING_UPDATE_ALL, EVENT_TENDERING_START, EVENT_TENDERING_FINISH});
    route(onTrackManagerHandle, {EVENT_UPDATE_DEPOT, EVENT_TRACK_BUILDING_FINISHED});
    route(onWaggonManagerHandle, {EVENT_WAGGON_BOUGHT, EVENT_WAGGON_SOLD});
    route(onTrainManagerHandle, {GLOBAL_TRAIN_UPDATE});
    route(onLicenceManagerHandle,
          {EVENT_LICENCE_AUCTIONS_UPDATE, EVENT_LICENCE_AUCTION_STARTED, EVENT_LICENCE_AUCTION_RESULT,
           EVENT_LICENCE_AUCTION_NEW_BIDDER, EVENT_LICENCES_OWN_UPDATE, EVENT_LICENCE_OWN_FINISHED,
           EVENT_LICENCE_OWN_DELETED, EVENT_LICENCE_FAKED});
    route(onAchievementCtrlHandle, {EVENT_ACHIEVEMENTS_UPDATE});
    route(onUpdateAccounts, {EVENT_UPDATE_ACCOUNTS, EVENT_ACCOUNT_BOUGHT, EVENT_ACCOUNT_EXPIRED});
    route(onUpdateEvents, {EVENT_UPDATE_EVENTS});
    route(onGameManager, {EVENT_UPDATE_ERA, CHANGE_LANGUAGE, EVENT_FACTORY_ACTIVATED, EVENT_CAPITALS_UDPATED});
    route(onSittersUpdated, {EVENT_SITTERS_UPDATED});
    route(onInviteBoniUpdate, {EVENT_INVITE_BONI_UPDATE});
    route(onEndgameStarted, {EVENT_ENDGAME_STARTED});
    route(onEndgameFinished, {EVENT_ENDGAME_FINISHED});
    route(onEndgameUpdated, {EVENT_ENDGAME_UPDATE});
    route(onHandleMinigame, {MINIGAME_SEARCH_START, MINIGAME_SEARCH_UPDATE, MINIGAME_SEARCH_ENDED, MINIGAME_SEARCH_FIND,
                             MINIGAME_SEARCH_FIND_LAST_NORMAL, MINIGAME_SEARCH_FIND_SPECIAL, MINIGAME_SEARCH_REDEEM,
                             MINIGAME_SEARCH_REDEEM_LAST_ITEM});
    route(onHandleAdventCalendar, {ADVENT_CALENDAR_OPEN_DOOR, ADVENT_CALENDAR_OPEN_LAST_DOOR, ADVENT_CALENDAR_UPDATE});
}

void CoreRoutes::dispose() {
    // `Request` holds this callback in one shared place, apart from the listeners on `Core`, so it
    // is cleared by hand before the base class disposes of the rest.
    Request::setInfoObjectCallback({});
    RootObject::dispose();
}
