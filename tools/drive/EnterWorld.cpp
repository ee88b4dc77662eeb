#include "drive/EnterWorld.h"

#include "drive/Driver.h"
#include "drive/InterfacePlayer.h"
#include "screens/overlay/AbstractGameOverlay.h"

#include <fmt/core.h>

namespace drive {
namespace {

/// The start menu's sign-in button, the button of the filled-in form, and the row of the world played last.
constexpr const char* WAY_TO_THE_MAP[] = {"mBtSignIn", "mBtnSignUp", "mLbResume"};
/// A button that every HUD has.
constexpr const char* HUD_BUTTON = "mBtMoney";
constexpr double ENTERING_LIMIT_MS = 20'000;

} // namespace

/// The loading screen lies over the HUD until the map is complete. A welcome notice may lie over it afterwards.
bool standsOnMap() {
    const Ref<FXElement> button = findShown(HUD_BUTTON);
    return button && button->ancestor<AbstractGameOverlay>()->mAppLoaded;
}

void enterWorld(Driver& driver) {
    InterfacePlayer player([&] { driver.runFrame(); });
    for (const char* element : WAY_TO_THE_MAP) {
        if (!driver.waitUntil([&] { return findShown(element) || standsOnMap(); }, ENTERING_LIMIT_MS))
            throw std::runtime_error(fmt::format("on the way to the map, {} does not show", element));
        if (standsOnMap())
            return;
        player.waitFor(element);
        player.tapAt(player.reach(element));
    }
    if (!driver.waitUntil(standsOnMap, ENTERING_LIMIT_MS))
        throw std::runtime_error("the map does not show");
}

} // namespace drive
