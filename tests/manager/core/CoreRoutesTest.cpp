/*
 * Checks two ways in which news from outside reaches the player of a running game: an investment
 * reported by the chat manager, which shows up in the SMS widget, and the loss and return of the
 * push connection, which the chat's state follows. Both take effect after a while, so the tests
 * wait for a condition with a time limit.
 */
#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/RunningGameTest.h"

namespace {

using CoreRoutesTest = RunningGameTest;

TEST_F(CoreRoutesTest, OnlyAnothersInvestmentForOrAgainstTheOwnAssociationIsAnnounced) {
    // The test needs a connected factory in the game it runs on, since its name is what the
    // message is recognised by.
    const auto& [factoryID, factory] = *std::ranges::find_if(
        core()->objectManager()->getFactories(), [](const auto& entry) { return entry.second->isConnected(); });
    const std::string own = core()->corporationManager()->getID();
    const std::string self = core()->profileManager()->getUserID();
    // Sends the update and waits up to two seconds for the factory's name in the widget. A name
    // already on show would count as well, so the case that is announced has to come last.
    const auto isAnnounced = [&](const std::string& investor, const std::string& winner, const std::string& loser) {
        const Value values = Value::record({{"action", CoreEvents::UPDATE_ACTION_INVESTED},
                                            {"objectID", factoryID},
                                            {"dispatcherUser", investor},
                                            {"newLeader", winner},
                                            {"losingMajority", loser}});
        core()->dispatchEvent(CoreEvents::EVENT_CHATMANAGER_UPDATE, Value::record({{"values", values}}));
        const auto namesFactory = [&] {
            return drive::shownText(*core()->smsWidget()).find(factory->getName()) != std::string::npos;
        };
        return driver.waitUntil(namesFactory, 2000);
    };
    EXPECT_FALSE(isAnnounced(self, own, NIL_GUID));
    EXPECT_FALSE(isAnnounced("other", NIL_GUID, NIL_GUID));
    EXPECT_TRUE(isAnnounced("other", own, NIL_GUID));
}

TEST_F(CoreRoutesTest, TheChatFollowsThePushServerDroppingAndComingBack) {
    // Waiting for DISCONNECTED first matters: before the drop is noticed, the old connection would
    // pass for the new one.
    const auto becomes = [&](ChatController::State state) {
        return driver.waitUntil([&] { return core()->chatController()->state() == state; }, 40'000);
    };
    ASSERT_TRUE(core()->chatManager()->isOnline());
    driver.world().dropPushConnections();
    EXPECT_TRUE(becomes(ChatController::DISCONNECTED));
    EXPECT_TRUE(becomes(ChatController::CONNECTED));
    EXPECT_TRUE(core()->chatManager()->isOnline());
}

} // namespace
