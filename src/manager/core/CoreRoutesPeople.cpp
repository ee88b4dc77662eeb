#include "manager/core/CoreRoutes.h"

void CoreRoutes::routePeople() {
    // TODO(comm): the routes of association, players, messages and push events.
}
