#include "screens/overlay/SMSLinkActions.h"

#include "manager/core/Core.h"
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
#include "screens/overlay/SMSData.h"

namespace SMSLinkActions {

namespace {

enum AssociationTab { TAB_HEADQUARTERS = 0, TAB_MEMBERS = 1, TAB_WORKERS = 4 };

std::string idAt(const ValueList& parameters, std::size_t index) {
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
    if (const std::string id = idAt(parameters, 2); scrollTo(core()->objectManager()->getCity(id)))
        open(FeatureScreens::city(id));
}

void openFactoryScreen(int, const ValueList& parameters) {
    if (const std::string id = idAt(parameters, 1); scrollTo(core()->objectManager()->getFactory(id)))
        open(FeatureScreens::factory(id));
}

void centerOnCity(int, const ValueList& parameters) {
    scrollTo(core()->objectManager()->getCity(idAt(parameters, 0)));
}

void centerOnTrack(int, const ValueList& parameters) {
    const Ref<TrackManager> tracks = core()->trackManager();
    if (const Ref<TrackList> track = tracks ? tracks->getConnection(idAt(parameters, 0), idAt(parameters, 1)) : nullptr)
        core()->region2D()->setPos(track->getPosOnTrack(0.5));
}

void openStation(int, const ValueList&) {
    core()->gameOverlay()->showStationScreen(core()->profileManager()->getUserID(), AbstractGameOverlay::OWN_STATION);
}

void openTechtree(int, const ValueList&) {
    core()->gameOverlay()->showTechtreeScreen();
}

void openProfileScreen(int type, const ValueList& parameters) {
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
    if (const std::string id = idAt(parameters, 1); !id.empty())
        open(FeatureScreens::associationMembers(id));
}

void openConversationScreen(int, const ValueList& parameters) {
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

} // namespace SMSLinkActions
