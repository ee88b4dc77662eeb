#include "base/Teardown.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<void (*)()> sPendingResets;

} // namespace

void atTeardown(void (*reset)()) {
    if (std::ranges::find(sPendingResets, reset) == sPendingResets.end())
        sPendingResets.push_back(reset);
}

void tearDown() {
    Object::collect();
    while (!sPendingResets.empty()) {
        const auto reset = sPendingResets.back();
        sPendingResets.pop_back();
        reset();
        // At once, so that textures and the like go before the older singletons that they depend on.
        Object::collect();
    }
}
