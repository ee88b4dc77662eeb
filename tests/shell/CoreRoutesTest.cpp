/*
 * Checks that what reaches the core from outside, whether by the chat's update event, the push
 * socket or the infos of a server answer, arrives at the managers and screens concerned. Each test
 * feeds in one such message, lets the game run and then reads the manager's state or the text
 * shown. The order of delivery counts as well: an open money screen hears of a new amount before
 * the profile takes it over.
 */
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/IMoneyDataScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXScreen.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

using CoreRoutesTest = RunningGameTest;

/// Notes the amount that it is told of, and what the profile holds at that moment.
class Till final : public FXScreen, public IMoneyDataScreen {
public:
    void updateUI(const GameModel& model) override {
        // Reading the profile inside the call is what reveals the order: while the screen is being
        // told, the profile must still hold the old amount.
        told.push_back({model.object["resources"]["0"].toInt(), core()->profileManager()->getMoney()});
    }

    std::vector<std::pair<int, int>> told;
};

TEST_F(CoreRoutesTest, OnlyAnothersInvestmentForOrAgainstTheOwnAssociationIsAnnounced) {
    // The world must hold at least one connected factory, as the result of the search is used
    // directly.
    const auto& [factoryID, factory] = *std::ranges::find_if(
        core()->objectManager()->getFactories(), [](const auto& entry) { return entry.second->isConnected(); });
    const std::string own = core()->corporationManager()->getID();
    const std::string self = core()->profileManager()->getUserID();
    const auto isAnnounced = [&](const std::string& investor, const std::string& winner, const std::string& loser) {
        const Value values = Value::record({{"action", CoreEvents::UPDATE_ACTION_INVESTED},
                                            {"objectID", factoryID},
                                            {"dispatcherUser", investor},
                                            {"newLeader", winner},
                                            {"losingMajority", loser}});
        core()->dispatchEvent(CoreEvents::EVENT_CHATMANAGER_UPDATE, Value::record({{"values", values}}));
        // The factory's name in the message widget serves as the sign of an announcement. When
        // none comes, the check runs for its full 2000 before it gives false.
        const auto namesFactory = [&] {
            return drive::shownText(*core()->smsWidget()).find(factory->getName()) != std::string::npos;
        };
        return driver.waitUntil(namesFactory, 2000);
    };
    // The two silent cases come first, because a message once shown could still name the factory
    // when the next case looks.
    EXPECT_FALSE(isAnnounced(self, own, NIL_GUID));
    EXPECT_FALSE(isAnnounced("other", NIL_GUID, NIL_GUID));
    EXPECT_TRUE(isAnnounced("other", own, NIL_GUID));
}

TEST_F(CoreRoutesTest, TheChatFollowsThePushServerDroppingAndComingBack) {
    const auto becomes = [&](ChatController::State state) {
        return driver.waitUntil([&] { return core()->chatController()->state() == state; }, 40'000);
    };
    ASSERT_TRUE(core()->chatManager()->isOnline());
    driver.world().dropPushConnections();
    // The drop has to be seen before the return. Waiting for CONNECTED alone would succeed at
    // once, with the state from before the drop.
    EXPECT_TRUE(becomes(ChatController::DISCONNECTED));
    EXPECT_TRUE(becomes(ChatController::CONNECTED));
    EXPECT_TRUE(core()->chatManager()->isOnline());
}

TEST_F(CoreRoutesTest, AnOpenMoneyScreenHearsOfNewMoneyBeforeTheProfile) {
    const auto till = make<Till>();
    core()->gameOverlay()->addScreen(till);
    const int money = core()->profileManager()->getMoney();
    const auto answerWithMoney = [&](int amount) {
        answerWithInfos(Value::record({{"Resources", toJson(Value::record({{"0", amount}}))}}));
    };

    // With 1000 in the profile, the first answer tells the screen of 1500 while the profile still
    // says 1000. The second brings no change and is not passed on. The third, 1900, meets a hidden
    // screen and reaches only the profile.
    answerWithMoney(money + 500);
    answerWithMoney(money + 500);
    till->setVisible(false);
    answerWithMoney(money + 900);
    EXPECT_THAT(till->told, testing::ElementsAre(std::pair(money + 500, money))) << "once, and only while shown";
    EXPECT_EQ(core()->profileManager()->getMoney(), money + 900);
    till->dispose();
}

TEST_F(CoreRoutesTest, TheResearchFiguresFollowTheAnswerThatRaisedThem) {
    // The research figures belong to this group of the top bar, so it has to be switched on before
    // their text can be found.
    core()->gameOverlay()->switchTopBarGroup(AbstractGameOverlay::TOP_GROUP_RESEARCH);
    const int points = core()->profileManager()->getResearch() + 1;
    answerWithInfos(Value::record({{"Resources", toJson(Value::record({{"3", points}}))}}));
    player.waitFor("mTextResearch");
    EXPECT_THAT(drive::shownText(*drive::findShown("mTextResearch")),
                testing::StartsWith(std::to_string(points) + "/"));
}

TEST_F(CoreRoutesTest, AKickOverThePushSocketReachesTheKickedPlayer) {
    const auto association = core()->corporationManager();
    // The text names the core event to raise, and the action and user ID tell what happened to
    // whom. With the player's own ID it is this player who is kicked.
    const Value kick = Value::record({{"text", CoreEvents::EVENT_UPDATE_CORPORATION},
                                      {"action", "kick"},
                                      {"userID", core()->profileManager()->getUserID()},
                                      {"user_title", CorporationTitles::NOT}});
    // The sender is taken from the member list, so the association needs at least one member
    // there.
    driver.world().push(Value::record({{"command", "SEND_INFO_OBJECT"},
                                       {"errcode", 0},
                                       {"senderid", association->getMembers(false).front()},
                                       {"context", kick}}));
    driver.settle();
    EXPECT_FALSE(association->hasCorporation());
    EXPECT_THAT(popupText(), HasSubstr("removed from your association"));
}

} // namespace
