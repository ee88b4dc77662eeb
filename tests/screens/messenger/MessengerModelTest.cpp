/*
 * Checks that notification switches belong to one game's messenger model: within a game the same
 * instance comes back, while sitting for the owner brings another model, in which the switch has
 * no stored value and counts as on.
 */
#include "screens/messenger/MessengerModel.h"
#include "support/game/RunningGameTest.h"

namespace {

class MessengerModelTest : public RunningGameTest {};

TEST_F(MessengerModelTest, EachGameHasItsOwnSwitchesSoAnotherAccountNeverSavesThem) {
    const Ref<MessengerModel> first = MessengerModel::getInstance();
    first->setNotificationValue("forum", false);
    EXPECT_EQ(MessengerModel::getInstance().get(), first.get());
    EXPECT_FALSE(first->isSwitchedOn("forum"));

    sitForTheOwner();
    const Ref<MessengerModel> second = MessengerModel::getInstance();
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(second->getNotificationValue("forum").isNone());
    EXPECT_TRUE(second->isSwitchedOn("forum"));
}

} // namespace
