/*
 * Drives the signed-in player's state through the test world: the start of the profile, the
 * resources and the levels derived from them, paid accounts that run out, and avatar items that
 * are owned, bought and worn. Answers are planted before a manager starts, pass() lets calls and
 * timers run, and events are gathered after listenTo() and read with takeEvents().
 */
#include "base/Json.h"
#include "base/Numbers.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "localworld/Steering.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/options/OptionTypes.h"
#include "manager/profile/AccountManager.h"
#include "platform/io/LocalStore.h"
#include "support/game/ProfileTest.h"

namespace {

using Events = std::vector<std::string>;

// Wraps the text as the resources of an update, so it takes the profile's own merge path; it must
// be valid JSON.
void mergeResources(std::string_view json) {
    core()->profileManager()->updateProfile({.object = Value::record({{"resources", *parseJson(json)}})});
}

std::vector<std::string> idsOf(const ItemList& items) {
    std::vector<std::string> ids;
    for (const Ref<Item>& item : items)
        ids.push_back(item->rawID());
    return ids;
}

TEST_F(ProfileTest, StartsWithTheRecordBeforeTheResources) {
    LocalStore::open(LocalStore::LOCAL_DATA)->set("LastTutorialStep", Value::record({{"finished", false}}));
    answer("GUI.getInitial", R"({"resources": [{"resourceId": 0, "amount": 12.7}], "isChatMod": "1",
                                 "lastJoinedCorporation": 400, "loginBonuses": {"a": [1], "b": [2]}})");
    // -1 would mean that the callback never ran, 1 that the record was not in yet, and 12 that the
    // resources came first. The 0 expected below shows the record there and the money still to
    // come.
    int moneyWhenReady = -1;
    profile()->init({},
                    Callback<>::unowned([&] { moneyWhenReady = profile()->isChatMod() ? profile()->getMoney() : 1; }));
    pass();
    EXPECT_EQ(moneyWhenReady, 0);
    // The amount is cut, not rounded: 12.7 gives 12.
    EXPECT_EQ(profile()->getMoney(), 12);
    EXPECT_FALSE(LocalStore::open(LocalStore::LOCAL_DATA)->has("LastTutorialStep"));
    // Each call takes one bonus off the list, so after a and b none is left.
    EXPECT_EQ(profile()->getNextMarketingBonus()->id, "a");
    EXPECT_EQ(profile()->getNextMarketingBonus()->id, "b");
    EXPECT_FALSE(profile()->hasMarketingBonus());

    // The age is passed as a negative time, here 47 hours ago. Protection still holds then and is
    // gone one hour later, at 48.
    profile()->setAvatarAge(-47 * SECONDS_PER_HOUR);
    EXPECT_TRUE(profile()->isNoobProtected());
    pass(SECONDS_PER_HOUR * MS_PER_SECOND);
    EXPECT_FALSE(profile()->isNoobProtected());
    // 400 seconds of the one-day wait were over when the record came, and the hour passed above
    // counts too: 86400 - 400 - 3600 = 82400.
    EXPECT_EQ(profile()->getSecondsUntilCorporationApplication(), SECONDS_PER_DAY - 400 - SECONDS_PER_HOUR);
}

TEST_F(ProfileTest, WaitsForAPlayerWithoutAvatarToMakeOne) {
    // The card exists but holds no avatar, which is what makes the start ask for one.
    world->steering().answer("Profile.getVCard", Value::record({{userId, Value::record({{"userName", "Ada"}})}}));
    Callback<> finishAvatar;
    bool isReady = false;
    // Keeps the done callback instead of calling it, so the start is held until the test releases
    // it.
    profile()->setAvatarCreation(
        ProfileManager::AvatarCreation::unowned([&](const Callback<>& done) { finishAvatar = done; }));
    items()->init();
    profile()->init({}, Callback<>::unowned([&] { isReady = true; }));
    pass(2000);
    EXPECT_FALSE(isReady);

    finishAvatar();
    pass(2000);
    EXPECT_TRUE(isReady);
    EXPECT_FALSE(cards()->getVCard(userId)->avatarItems().isNone());
    EXPECT_EQ(callsOf("Character.get").size(), 2u);
}

TEST_F(ProfileTest, StartsWithoutAvatarCreationWhenItsOwnCardIsLost) {
    // A null card does not show that the player lacks an avatar, so the start must go on without
    // offering to make one.
    answer("Profile.getVCard", "null");
    bool isAsked = false;
    bool isReady = false;
    profile()->setAvatarCreation(ProfileManager::AvatarCreation::unowned([&](const Callback<>&) { isAsked = true; }));
    items()->init();
    profile()->init({}, Callback<>::unowned([&] { isReady = true; }));
    pass(2000);
    EXPECT_TRUE(isReady);
    EXPECT_FALSE(isAsked);
}

TEST_F(ProfileTest, MergesResourcesAndDerivesLevels) {
    startProfile();
    listenTo({CoreEvents::EVENT_RECOURCES_UPDATE});
    mergeResources(R"({"0": 500, "1": 120, "73": 20, "interfaceName": "Train"})");
    EXPECT_EQ(takeEvents().size(), 1u);
    // The text "500" equals the number already held, so nothing changes and no event goes out.
    mergeResources(R"({"0": "500", "functionName": "buy"})");
    EXPECT_EQ(takeEvents(), Events());
    // The 20 under key 73 are taken off the 120 under key 1, which leaves 100.
    EXPECT_EQ(profile()->getMTXTransferable(), 100);
    EXPECT_FALSE(profile()->hasMoneyChanged(Value::record({{0, 500}})));
    // A record without key 0 counts as a change, although the money held is still 500.
    EXPECT_TRUE(profile()->hasMoneyChanged(Value::record()));

    // Each row holds prestige, level and lottery level, and most sit at an edge: 599 is still
    // level 2 while 600 is level 3, where the start package ends.
    for (const auto& [prestige, level, lottery] :
         {std::array{0, 1, 1}, {599, 2, 1}, {600, 3, 1}, {1000, 4, 2}, {99999, 25, 5}, {100000, 26, 5}}) {
        mergeResources("{\"2\": " + std::to_string(prestige) + "}");
        EXPECT_EQ(cards()->getVCard(userId)->getPrestige(), prestige);
        EXPECT_EQ(profile()->getPlayerLevel(), level);
        EXPECT_EQ(profile()->getLotteryLevelByPlayerLevel(), lottery);
        EXPECT_EQ(profile()->isStartPackageAvailable(), level < 3);
    }
}

TEST_F(ProfileTest, RemembersThatThereIsNoRegistrationBonus) {
    core()->optionsManager()->setBoolOption(OptionTypes::LANGUAGE, "en-GB");
    // Starts as text, so that finding none afterwards proves the callback ran with an empty value.
    Value bonus = "not called";
    profile()->getRegistrationBonus(Callback<const Value&>::unowned([&](const Value& found) { bonus = found; }));
    pass();
    EXPECT_TRUE(bonus.isNone());
    EXPECT_EQ(core()->optionsManager()->getOption(OptionTypes::HAS_ADD_CODE_BONUS), 0);
}

TEST_F(ProfileTest, PlusBringsTheScientistAndEvenALongAccountExpires) {
    constexpr int WEEK = 7 * SECONDS_PER_DAY;
    const auto accounts = make<AccountManager>();
    core()->registerAndInit(CtrlTypes::ACCOUNT_MANAGER, accounts,
                            *parseJson(R"({"paymentAccounts": [{"type": 1, "endTime": "3600"}]})"));
    listenTo({CoreEvents::EVENT_ACCOUNT_BOUGHT, CoreEvents::EVENT_ACCOUNT_EXPIRED});
    // -1 is the answer for an account that the player does not have.
    EXPECT_EQ(accounts->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS), -1);
    accounts->buyAccount(PaymentAccountTypes::PLUS);
    pass();
    EXPECT_EQ(takeEvents(), Events{CoreEvents::EVENT_ACCOUNT_BOUGHT});
    EXPECT_NEAR(accounts->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS), WEEK, 2);
    // The bought week is added to the hour the scientist had left: 604800 + 3600 = 608400 seconds.
    EXPECT_NEAR(accounts->getRemainingMtxAccountTime(PaymentAccountTypes::SCIENTIST), WEEK + 3600, 2);

    accounts->addAccount(Value::record({{"type", PaymentAccountTypes::PLUS}, {"endTime", 5 * WEEK}}));
    // Four weeks are 2419200000 milliseconds, more than a 32-bit int holds, so the product is
    // widened first. That outlasts the scientist but not the five weeks of PLUS, hence one expiry.
    pass(std::int64_t{4} * WEEK * MS_PER_SECOND);
    EXPECT_EQ(takeEvents(), Events{CoreEvents::EVENT_ACCOUNT_EXPIRED});
    EXPECT_TRUE(accounts->hasMtxAccount(PaymentAccountTypes::SCIENTIST));
    // PLUS covers for the expired scientist above; false asks for the scientist's own account
    // alone.
    EXPECT_FALSE(accounts->hasMtxAccount(PaymentAccountTypes::SCIENTIST, false));
    pass(WEEK * MS_PER_SECOND);
    EXPECT_FALSE(accounts->hasMtxAccount(PaymentAccountTypes::PLUS));
}

TEST_F(ProfileTest, ANewAccountOwnsTheFreeItems) {
    answer("Character.getShop", R"({"ownItems": [], "releasedItems": [
        {"ID": "1103001", "price": 0, "available": 1}, {"ID": "1303002", "price": 5, "available": 1},
        {"ID": "1103003", "price": 0, "available": 0}, {"ID": "2103001", "price": 0, "available": 1}]})");
    // An ID that the shop does not list must neither stop the start nor appear among the owned
    // items.
    answer("Character.get", R"([{"item_id": "unknown"}])");
    items()->init();
    pass();
    EXPECT_TRUE(items()->ready());
    EXPECT_EQ(items()->gender(), 0);
    // Price 0 is enough to be owned, even for 1103003, which is not available; 1303002 costs 5 and
    // stays out.
    EXPECT_EQ(idsOf(items()->ownItems()), Events({"2103001", "1103003", "1103001"}));
    items()->setGender(Item::GENDER_FEMALE);
    EXPECT_EQ(idsOf(items()->getAvailableItemsByType(Item::TYPE_HAIR)), Events({"1103001", "1303002", "1103003"}));
    EXPECT_EQ(idsOf(items()->getShopItemsByType(Item::TYPE_HAIR, 2)), Events({"1103001"}));
}

TEST_F(ProfileTest, AnItemIsWornOnlyOnceItIsPaidFor) {
    startProfile();
    const Ref<Item> topHat = items()->getItemByID("2103100");
    const int gold = profile()->getMTX();
    int saves = 0;
    items()->addEventListener(ItemManager2::SAVE, Listener::unowned([&] { ++saves; }));
    // Dressing works without a purchase, but the save that follows does not go through while the
    // hat is unpaid.
    items()->dress(topHat);
    items()->save();
    pass(2000);
    EXPECT_EQ(saves, 0);

    items()->buy(topHat);
    pass(2000);
    items()->save();
    pass(2000);
    EXPECT_EQ(saves, 1);
    // Reads items and profile from the server again, so the checks below see what the world has
    // kept, not just local changes.
    items()->load();
    profile()->update();
    pass(2000);
    EXPECT_EQ(items()->getUserItems().at(Item::TYPE_HAIR)->rawID(), topHat->rawID());
    EXPECT_TRUE(items()->owns(items()->getItemByID(topHat->rawID())));
    EXPECT_EQ(profile()->getMTX(), gold - topHat->price());
}

} // namespace
