#pragma once

#include "drive/ElementQuery.h"
#include "drive/Lint.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

/// The veteran's game with the loading screen gone. The parameter is whether it runs in portrait.
class HudFixture : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    HudFixture() : RunningGameTest(drive::Start::VETERAN, GetParam()) { driver.wait(1200); }

    static Ref<AbstractGameOverlay> hud() { return core()->gameOverlay(); }
    static bool shows(std::string_view query) { return static_cast<bool>(drive::findShown(query)); }
    static std::string textOf(std::string_view query) {
        return shows(query) ? drive::shownText(*drive::findShown(query)) : "";
    }

    /// Checks that what shows can be read and reached, and keeps a picture of it.
    void inspect(const std::string& name) {
        driver.wait(600);
        EXPECT_EQ(drive::lintInterface(), std::vector<std::string>()) << name;
        saveShot(name + (GetParam() ? "-portrait" : "-landscape"));
    }
};
