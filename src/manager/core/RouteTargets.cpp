#include "manager/core/RouteTargets.h"

#include "manager/core/Core.h"

namespace routeTo {

void hud(const GameModel&) {
    // TODO(hud): updateUI.
}

void eventList(const GameModel&) {
    // TODO(goals): updateScreen of the HUD's event list.
}

void rebuildEventList(bool) {
    // TODO(goals): updateList of the HUD's event list.
}

void eventMarkers() {
    // TODO(objects): updateEventIndicators of the map's events layer.
}

void chatCorporation(const GameModel&) {
    // TODO(comm): handleCorporation of the HUD's chat.
}

void objectManager(const GameModel&) {
    // TODO(objects): handleData.
}

void messageController(const GameModel&) {
    // TODO(comm): handleData.
}

void chatController(const GameModel&) {
    // TODO(comm): handleData.
}

void personalityManager(const GameModel&) {
    // TODO(assoc): handleData.
}

void achievements(const GameModel&) {
    // TODO(achievements): updateActive<Achievements>(model).
}

void association(const GameModel&) {
    // TODO(association): updateActive<Association>(model).
}

void competitions(const GameModel&) {
    // TODO(competitions): updateActive<Competitions>(model), or updateScreen of an active CompetitionsTabActive.
}

void factoryDetails(const GameModel&) {
    // TODO(city): updateActive<FactoryDetails>(model).
}

void licences(const GameModel&) {
    // TODO(licences): updateActive<Licences>(model).
}

void messenger(const GameModel&) {
    // TODO(messenger): updateActive<Messenger>(model).
}

void profile(const GameModel&) {
    // TODO(profile screen): updateActive<Profile>(model).
}

void scenario(const GameModel&) {
    // TODO(scenario): updateActive<Scenario>(model).
}

void support(const GameModel&) {
    // TODO(support): updateActive<Support>(model).
}

void vehicles(const GameModel&) {
    // TODO(fleet): updateActive<Vehicles>(model).
}

} // namespace routeTo
