#pragma once

#include "drive/DrivenWorld.h"
#include "support/platform/TestClock.h"

#include <gtest/gtest.h>

#include <optional>

/// For managers without screens: the built content, English texts, a virtual clock, and the veteran signed in to a
/// local world. Of the managers only the property manager is registered.
class SignedInTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs one frame that much later; every answer due before and after it arrives.
    void pass(std::int64_t ms = 0);
    /// The parameters of each call of that name so far, such as "Era.getEraInfos".
    ValueList callsOf(const std::string& name);
    /// From now on these events of `Core` are noted, for `takeEvents`.
    void listenTo(std::initializer_list<const char*> events);
    std::vector<std::string> takeEvents() { return std::exchange(mEvents, {}); }

    TestClock clock;
    std::optional<drive::DrivenWorld> world;
    std::string userId;

private:
    std::vector<std::string> mEvents;
};
