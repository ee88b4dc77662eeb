#pragma once

#include "system/basic/RootObject.h"

#include <initializer_list>

/// Hands the events on `Core`, and the "Infos" of every answer, to the HUD, the open screen and the managers, in a
/// fixed order, for as long as a game runs. The receivers are in RouteTargets.h.
class CoreRoutes final : public RootObject {
public:
    void init();
    void dispose() override;

private:
    void route(void (*handler)(const Event&), std::initializer_list<const char*> events);
    void routeGameState();
    /// The association, other players, messages and the push socket.
    void routePeople();
    void onResourcesChangeRequest(const Value& infos);
};
