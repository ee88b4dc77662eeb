#include "manager/core/CoreRoutes.h"

void CoreRoutes::onResourcesChangeRequest(const Value&) {
    // TODO(profile): merge the infos.
}
