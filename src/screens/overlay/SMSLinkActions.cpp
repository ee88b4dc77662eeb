/*
 * Maps the type of a notification to the function that a tap on it runs. A caller gets that
 * function from forType and calls it with the same type and the notification's parameters. Each
 * action picks the ids it needs by position, looks up the object or opens the screen through the
 * HUD, and keeps no state of its own. The position of an id differs from action to action, so a
 * type must be paired with an action that reads its parameters in the right order.
 */
#include "screens/overlay/SMSLinkActions.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"

namespace SMSLinkActions {

namespace {

// These numbers are passed on as the tab to open, so they have to agree with the numbering that
// the association screen uses.
enum AssociationTab { TAB_HEADQUARTERS = 0, TAB_MEMBERS = 1, TAB_WORKERS = 4 };

std::string idAt(const ValueList& parameters, std::size_t index) {
    // A list that is too short gives an empty string instead of reading past its end; the callers
    // then test for it or let the lookup decide.
    return index < parameters.size() ? parameters[index].toString() : std::string();
}

void open(const Ref<FXScreen>& screen) {
    core()->gameOverlay()->addScreen(screen);
}

/// False when there is no such object.
bool scrollTo(const Ref<MapObject>& object) {
    if (object)
        core()->region2D()->centerOnObject(object, false, true);
    return static_cast<bool>(object);
}

} // namespace

void openCityScreen(int, const ValueList& parameters) {
    // The condition does part of the work: scrollTo moves the map to the city and reports whether
    // there is one, and only then is the screen opened on top. The id is the third parameter.
    if (const std::string id = idAt(parameters, 2); scrollTo(core()->objectManager()->getCity(id)))
        open(FeatureScreens::city(id));
}

void openFactoryScreen(int, const ValueList& parameters) {
    // Works like openCityScreen, but here the id is the second parameter.
    if (const std::string id = idAt(parameters, 1); scrollTo(core()->objectManager()->getFactory(id)))
        open(FeatureScreens::factory(id));
}

void centerOnCity(int, const ValueList& parameters) {
    // The id comes first in these notifications. The result of scrollTo is not needed, as no
    // screen follows.
    scrollTo(core()->objectManager()->getCity(idAt(parameters, 0)));
}

void centerOnTrack(int, const ValueList& parameters) {
    const Ref<TrackManager> tracks = core()->trackManager();
    // The first two parameters identify the connection. Without a track manager, or without such a
    // connection, the pointer is null and the map stays where it is.
    if (const Ref<TrackList> track = tracks ? tracks->getConnection(idAt(parameters, 0), idAt(parameters, 1)) : nullptr)
        core()->region2D()->setPos(track->getPosOnTrack(0.5));
}

void openStation(int, const ValueList&) {
    // Leads to the player's own station whatever the parameters say.
    core()->gameOverlay()->showStationScreen(core()->profileManager()->getUserID(), AbstractGameOverlay::OWN_STATION);
}

void openTechtree(int, const ValueList&) {
    core()->gameOverlay()->showTechtreeScreen();
}

void openProfileScreen(int type, const ValueList& parameters) {
    // This is the one action that looks at the type. For the three types listed the id is at index
    // 1, for the others at index 0. A new type that is sent here with its id in second place has
    // to be added to this condition as well as to the table.
    const bool nameComesFirst = type == SMSData::NOTIFICATION_USER_ONLINE ||
                                type == SMSData::NOTIFICATION_USER_OFFLINE ||
                                type == SMSData::NOTIFICATION_FRIEND_INVITATION_RECEIVED;
    if (const std::string id = idAt(parameters, nameComesFirst ? 1 : 0); !id.empty())
        open(FeatureScreens::profile(id));
}

void openLicenceScreen(int, const ValueList&) {
    open(FeatureScreens::licences());
}

void openWorkerAuctionScreen(int, const ValueList&) {
    open(FeatureScreens::association(TAB_WORKERS));
}

void openOurAssociationScreen(int, const ValueList&) {
    open(FeatureScreens::association(TAB_MEMBERS));
}

void openHeadquarterScreen(int, const ValueList&) {
    open(FeatureScreens::association(TAB_HEADQUARTERS));
}

void openAnyAssociationScreen(int, const ValueList& parameters) {
    // The id is the second parameter, and it is tested here because no lookup on the map stands
    // between it and the screen.
    if (const std::string id = idAt(parameters, 1); !id.empty())
        open(FeatureScreens::associationMembers(id));
}

void openConversationScreen(int, const ValueList& parameters) {
    // The HUD is asked about the sitter last, so a notification without an id ends before that
    // question is put.
    if (const std::string id = idAt(parameters, 1);
        !id.empty() && !core()->gameOverlay()->refusesSitter("mBtMessenger"))
        open(FeatureScreens::conversation(id));
}

void openVehiclesScreen(int, const ValueList&) {
    open(FeatureScreens::vehicles());
}

void openBuyTrainScreen(int, const ValueList&) {
    core()->gameOverlay()->addTrainBuyScreen();
}

void openAchievementScreen(int, const ValueList&) {
    open(FeatureScreens::achievements());
}

void openMinigameSearchOverview(int, const ValueList&) {
    // Through the controller, which loads the prize list's library when no seasonal screen has it in.
    if (const auto screens = core()->eventScreenController())
        screens->openScreen("MinigameSearchRedeemPrize", EventScreenCtrl::SEASON_LIBRARY,
                            &FeatureScreens::searchPrizes);
}

// A type that is not in the table gives null, so the result has to be tested before it is called.
LinkAction forType(int type) {
    struct Link {
        int type;
        LinkAction action;
    };
    // One row is enough to link a further type, provided the action reads the parameters where
    // that type puts them. The two city actions, for example, are not interchangeable:
    // openCityScreen takes the id from index 2 and centerOnCity from index 0.
    static constexpr Link LINKS[] = {
        {SMSData::NOTIFICATION_CITY_LEVEL_UP, openCityScreen},
        {SMSData::NOTIFICATION_CITY_LEVEL_UP_2, openCityScreen},
        {SMSData::NOTIFICATION_ENDGAME_WARE, openCityScreen},
        {SMSData::NOTIFICATION_ENDGAME_WARE_2, openCityScreen},
        {SMSData::NOTIFICATION_FACTORY_LEVEL_UP, openFactoryScreen},
        {SMSData::NOTIFICATION_MAJORITY_WON, openFactoryScreen},
        {SMSData::NOTIFICATION_MAJORITY_LOST, openFactoryScreen},
        {SMSData::NOTIFICATION_MAJORITY_WON_FRIEND, openFactoryScreen},
        {SMSData::NOTIFICATION_MAJORITY_LOST_FRIEND, openFactoryScreen},
        {SMSData::NOTIFICATION_MAJORITY_LOST_RIVAL, openFactoryScreen},
        {SMSData::NOTIFICATION_MAJORITY_WON_RIVAL, openFactoryScreen},
        {SMSData::SMS_BUILDING, openStation},
        {SMSData::SMS_LEISURE, openStation},
        {SMSData::NOTIFICATION_BONUS_COLLECTED, openProfileScreen},
        {SMSData::SMS_RESEARCH, openTechtree},
        {SMSData::SMS_BID, centerOnCity},
        {SMSData::SMS_CITY_COMPETITION, centerOnCity},
        {SMSData::SMS_LICENCE, openLicenceScreen},
        {SMSData::NOTIFICATION_LICENCE_WON, openLicenceScreen},
        {SMSData::NOTIFICATION_LICENCE_LOST, openLicenceScreen},
        {SMSData::SMS_PERSONALITY_NEW, openWorkerAuctionScreen},
        {SMSData::SMS_PERSONALITY_OFFER, openWorkerAuctionScreen},
        {SMSData::SMS_PERSONALITY_WON, openWorkerAuctionScreen},
        {SMSData::SMS_PERSONALITY_LOST, openWorkerAuctionScreen},
        {SMSData::SYSTEM_MAIL_TEXT_9, openProfileScreen},
        {SMSData::SYSTEM_MAIL_TEXT_85, openProfileScreen},
        {SMSData::SYSTEM_MAIL_TEXT_84, openProfileScreen},
        {SMSData::NOTIFICATION_BONUS_TRAIN, openProfileScreen},
        {SMSData::NOTIFICATION_TRACK_FINISHED, centerOnTrack},
        {SMSData::NOTIFICATION_CITY_CONNECTED, openCityScreen},
        {SMSData::NOTIFICATION_ADDED_TO_ASSOCIATION, openOurAssociationScreen},
        {SMSData::NOTIFICATION_HEADQUARTERS_DONATION, openHeadquarterScreen},
        {SMSData::NOTIFICATION_HEADQUARTERS_LEVEL_UP, openHeadquarterScreen},
        {SMSData::NOTIFICATION_USER_ONLINE, openProfileScreen},
        {SMSData::NOTIFICATION_USER_OFFLINE, openProfileScreen},
        {SMSData::NOTIFICATION_BONUS_COLLECTABLE, openStation},
        {SMSData::SMS_MESSAGE, openConversationScreen},
        {SMSData::NOTIFICATION_TRAIN_CONDITION, openVehiclesScreen},
        {SMSData::NOTIFICATION_FREE_ENGINE_SLOT, openBuyTrainScreen},
        {SMSData::NOTIFICATION_ACHIEVEMENT_COMPLETED, openAchievementScreen},
        {SMSData::NOTIFICATION_ASSOCIATION_INVITATION_RECEIVED, openAnyAssociationScreen},
        {SMSData::NOTIFICATION_FRIEND_INVITATION_RECEIVED, openProfileScreen},
        {SMSData::NOTIFICATION_UPGRADE_RESEARCHED, openVehiclesScreen},
        {SMSData::NOTIFICATION_MINIGAME_PRIZE_REDEEMED, openMinigameSearchOverview},
    };
    // The search runs from the top and stops at the first match, so a second row for the same type
    // would have no effect.
    for (const Link& link : LINKS)
        if (link.type == type)
            return link.action;
    return nullptr;
}

} // namespace SMSLinkActions
