/*
 * Plays through the avatar page of the own profile: trying items on, wearing them, and buying them
 * with a voucher or with gold. A tap on a cell changes the dressed items, while the saved outfit
 * changes only when an item is worn or bought, and much here compares the two. Expected lists are
 * worked out from the shop catalogue. Purchases are followed through the dialog, the notices, the
 * server calls and the analytics, and steered answers play the server that refuses.
 */
#include "screens/profile/ProfileTabAvatar.h"

#include "drive/ElementQuery.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/profile/Profile.h"
#include "support/game/RunningGameTest.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>

namespace {

using testing::HasSubstr;

/// A newcomer of the first era, on the avatar page of the own profile.
class ProfileTabAvatarTest : public RunningGameTest {
protected:
    ProfileTabAvatarTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    // Done here and not in the constructor because of the assertion: if it fails in SetUp(), the
    // test body is not run against the wrong page.
    void SetUp() override {
        profile = make<Profile>(core()->profileManager()->getUserID(), Profile::TAB_AVATAR);
        core()->gameOverlay()->addScreen(profile);
        driver.settle();
        player.waitFrames(10);
        ASSERT_TRUE(profile->getCurrentTab().as<ProfileTabAvatar>());
    }

    // Runs after each test, also after one that has disposed the profile itself, so dispose() has
    // to bear a second call.
    void TearDown() override { profile->dispose(); }

    static Ref<FXElement> shown(std::string_view name) { return drive::findShown(name); }
    static ItemManager2& items() { return *core()->itemManager(); }

    /// The items of that type which a first-era player of this gender may choose, worked out from the catalogue.
    static ItemList choosable(int type) {
        // Filters the catalogue itself instead of asking the item manager for its list, so that
        // the page is checked against a second reckoning. The gender is read at each call and
        // follows a change made during a test.
        ItemList found;
        for (const Ref<Item>& item : items().allShopItems()) {
            if (item->gender() == items().gender() && item->type() == type && item->era() == 1)
                found.push_back(item);
        }
        return found;
    }
    // Gives null if the catalogue holds no such item.
    static Ref<Item> firstOf(int type, bool owned) {
        const ItemList all = choosable(type);
        const auto found =
            std::ranges::find_if(all, [&](const Ref<Item>& item) { return items().owns(item) == owned; });
        return found == all.end() ? nullptr : *found;
    }

    /// An owned item of that type that is not worn.
    static Ref<Item> otherOwned(int type) {
        const ItemList all = choosable(type);
        // Requires that an item of this type is worn, as at() throws otherwise.
        const Ref<Item> worn = items().getUserItems().at(type);
        const auto found =
            std::ranges::find_if(all, [&](const Ref<Item>& item) { return items().owns(item) && item != worn; });
        return found == all.end() ? nullptr : *found;
    }

    /// The cell of the item in the list of its type, which must be the shown one.
    std::string cellOf(const Ref<Item>& item) {
        // Rows hold four cells, and both are numbered from 1 in the names: index 5 is cell 2 of
        // row 2. The item must be in the list; an absent one would give a cell behind the last.
        const ItemList listed = items().getAvailableItemsByType(item->type(), 1);
        const auto index = std::ranges::find(listed, item) - listed.begin();
        return "tUIContainerItemRow#" + std::to_string(index / 4 + 1) + ".mCell" + std::to_string(index % 4 + 1);
    }
    void tapItem(const Ref<Item>& item) {
        tap(cellOf(item));
        player.waitFrames(3);
    }
    // Counts what is visible, so unused cells at the end of the last row must be hidden for the
    // number to match that of the items.
    int shownCells() {
        int count = 0;
        for (const Ref<FXElement>& element : drive::shownElements())
            count += element->name().starts_with("mCell") ? 1 : 0;
        return count;
    }
    // The dialog needs its frames to come up before it can be tapped, and the calls that the tap
    // sets off must have settled before a test looks at the result. The gold button is the
    // default.
    void confirmGold(std::string_view button = "MTXDialog.mBtMTX") {
        driver.settle();
        player.waitFrames(30);
        tap(button);
        driver.settle();
        player.waitFrames(10);
    }
    /// The notifications that are shown while that many seconds pass, each once.
    std::vector<std::string> notifications(int seconds) {
        std::vector<std::string> seen;
        // Looks four times a second, every 15 frames. A text is taken when it differs from the
        // last one noted: A, A, B gives A and B, while A, B, A gives three entries.
        for (int second = 0; second < seconds * 4; ++second) {
            const std::string text = drive::shownText(*core()->smsWidget());
            if (!text.empty() && (seen.empty() || seen.back() != text))
                seen.push_back(text);
            player.waitFrames(15);
        }
        return seen;
    }
    /// The gold of each avatar item purchase, as analytics heard of it.
    std::vector<int> goldSpent() {
        // A purchase paid by voucher is in the list as well, with a cost of 0.
        std::vector<int> spent;
        for (const Value& purchase : callsOf("analytics.purchase"))
            if (purchase["item"] == "GOLD_ACCOUNT_ITEM")
                spent.push_back(purchase["cost"].toInt());
        return spent;
    }
    /// As the game hears it in the "Infos" of any answer.
    void setResource(int type, int amount) {
        // Resources travel as JSON text inside the record, not as a nested record. Doubled braces
        // stand for single ones in the format, so type 5 and amount 2 give {"5": 2}.
        answerWithInfos(Value::record({{"Resources", fmt::format("{{\"{}\": {}}}", type, amount)}}));
    }

    Ref<Profile> profile;
};

TEST_F(ProfileTabAvatarTest, OpensOnTheHairOfItsEraAndTakesOffWhatWasOnlyTriedOn) {
    // Kept to compare against later: trying things on must leave this outfit as it is, and the
    // page has to return to it.
    const Outfit saved = items().getUserItems();
    ASSERT_TRUE(saved.contains(Item::TYPE_HAIR));
    EXPECT_EQ(shownCells(), static_cast<int>(choosable(Item::TYPE_HAIR).size()));
    EXPECT_FALSE(shown("mBtUse")->enabled());
    EXPECT_FALSE(shown("mBtBuy"));

    const Ref<Item> unowned = firstOf(Item::TYPE_HAIR, false);
    ASSERT_TRUE(unowned);
    tapItem(unowned);
    // An unowned item can be worn on trial; what changes then is the offer, a price in place of
    // the button for wearing.
    EXPECT_EQ(items().dressedItems().at(Item::TYPE_HAIR), unowned);
    EXPECT_FALSE(shown("mBtUse"));
    EXPECT_EQ(drive::shownText(*shown("mBtBuy.mValue")), std::to_string(static_cast<int>(unowned->adjustedPrice())));

    tapItem(firstOf(Item::TYPE_HAIR, true));
    EXPECT_TRUE(shown("mBtUse")->enabled());
    EXPECT_FALSE(shown("mBtBuy"));

    // A drag that ends on the item where it began dresses nothing.
    tapItem(firstOf(Item::TYPE_HAIR, true));
    const Ref<Item> dressed = items().dressedItems().at(Item::TYPE_HAIR);
    const Point middle = player.reach(cellOf(unowned));
    // Begins 20 above the middle of the cell and ends 20 below it, so both ends lie on the same
    // item. Taken for a tap, it would dress the unowned hair in place of the owned one.
    player.drag({middle.x, middle.y - 20}, {middle.x, middle.y + 20}, 10);
    player.waitFrames(3);
    EXPECT_EQ(items().dressedItems().at(Item::TYPE_HAIR), dressed);

    // Another type puts the saved hair back and forgets the pick.
    tapItem(unowned);
    tap("mBtNeck");
    player.waitFrames(3);
    EXPECT_EQ(items().dressedItems().at(Item::TYPE_HAIR), saved.at(Item::TYPE_HAIR));
    EXPECT_EQ(shownCells(), static_cast<int>(choosable(Item::TYPE_NECK).size()));
    EXPECT_FALSE(shown("mBtUse")->enabled());

    // So does closing the profile.
    tapItem(otherOwned(Item::TYPE_NECK));
    EXPECT_NE(items().dressedItems().at(Item::TYPE_NECK), saved.at(Item::TYPE_NECK));
    profile->dispose();
    // Compares the whole outfit, so the neck item has gone and no other type was left changed.
    EXPECT_EQ(items().dressedItems(), saved);
}

TEST_F(ProfileTabAvatarTest, AnotherGenderListsItsOwnItemsAndNamesTheFourthTypeForIt) {
    EXPECT_EQ(shown("mBtBeards.mIcon")->image(), "Icons/IcoBeards-56x48");
    // One button serves both genders as the fourth type: beards for one, earrings for the other.
    // The open hair list has to follow the change without being chosen again.
    items().setGender(Item::GENDER_FEMALE);
    player.waitFrames(3);
    EXPECT_EQ(shown("mBtBeards.mIcon")->image(), "Icons/IcoEar-56x48");
    EXPECT_EQ(shownCells(), static_cast<int>(choosable(Item::TYPE_HAIR).size()));
    tap("mBtBeards");
    player.waitFrames(3);
    EXPECT_EQ(shownCells(), static_cast<int>(choosable(Item::TYPE_EARRINGS).size()));
}

TEST_F(ProfileTabAvatarTest, WearingAnOwnedItemSavesItAndAnUnchangedOutfitIsConfirmedAtOnce) {
    const Ref<Item> worn = items().getUserItems().at(Item::TYPE_HAIR);
    tapItem(worn);
    tap("mBtUse");
    // The item is already worn, so there is nothing to save and no call is made, yet the player
    // gets the same notice as after a real change.
    EXPECT_EQ(callCount("Character.useItem"), 0);
    EXPECT_THAT(notifications(2), testing::ElementsAre(HasSubstr("new look")));

    const Ref<Item> other = otherOwned(Item::TYPE_HAIR);
    tapItem(other);
    tap("mBtUse");
    driver.settle();
    EXPECT_EQ(callCount("Character.useItem"), 1);
    EXPECT_EQ(items().getUserItems().at(Item::TYPE_HAIR), other);
}

TEST_F(ProfileTabAvatarTest, TheCouponPaysForTheFirstItemAndGoldForTheNext) {
    const int gold = core()->profileManager()->getMTX();
    // The test rests on exactly one voucher: it pays for the first item and is then used up.
    ASSERT_EQ(core()->profileManager()->getCouponItem(), 1);
    // Fixed before anything is bought, so the second entry remains the second item although the
    // first will be owned by then.
    const ItemList forSale = [] {
        ItemList unowned = choosable(Item::TYPE_HAIR);
        std::erase_if(unowned, [](const Ref<Item>& item) { return items().owns(item); });
        return unowned;
    }();
    ASSERT_GE(forSale.size(), 2U);

    tapItem(forSale[0]);
    EXPECT_EQ(drive::shownText(*shown("mBtBuy.mCoupon")), "1");
    const std::string price = drive::shownText(*shown("mBtBuy.mValue"));
    tap("mBtBuy");
    driver.settle();
    player.waitFrames(30);
    // While a voucher is at hand the dialog does not offer the gold button, which is why the
    // confirmation below names another one.
    EXPECT_FALSE(shown("MTXDialog.mBtMTX"));
    // The question and the button agree: the voucher pays the price that the button shows.
    EXPECT_THAT(drive::shownText(*shown("MTXDialog.mTextInfo")), HasSubstr("voucher instead of " + price + " gold"));
    confirmGold("MTXDialog.mBtMTXCoupon");
    EXPECT_TRUE(items().owns(forSale[0]));
    EXPECT_EQ(items().getUserItems().at(Item::TYPE_HAIR), forSale[0]);
    EXPECT_EQ(core()->profileManager()->getMTX(), gold);
    EXPECT_FALSE(shown(cellOf(forSale[0]) + ".mIcoLocked"));
    EXPECT_FALSE(shown("mBtBuy"));
    // Buying also puts the item on and saves it, so there is nothing left to wear. The two notices
    // come in that order: bought, then the new look.
    EXPECT_FALSE(shown("mBtUse")->enabled());
    EXPECT_THAT(notifications(10), testing::ElementsAre(HasSubstr("Bought"), HasSubstr("new look")));

    tapItem(forSale[1]);
    EXPECT_FALSE(shown("mBtBuy.mCoupon"));
    tap("mBtBuy");
    confirmGold();
    EXPECT_TRUE(items().owns(forSale[1]));
    EXPECT_LT(core()->profileManager()->getMTX(), gold);
    // The voucher purchase is reported at 0 and the second at its full price.
    EXPECT_THAT(goldSpent(), testing::ElementsAre(0, static_cast<int>(forSale[1]->adjustedPrice())));
}

TEST_F(ProfileTabAvatarTest, WithoutEnoughGoldTheShopIsOfferedAndNothingIsBought) {
    // Without this the voucher would pay and the lack of gold would never come up.
    setResource(ResourceTypes::COUPON_ITEM, 0);
    setResource(ResourceTypes::PAYMENT, 2);
    const Ref<Item> item = firstOf(Item::TYPE_HAIR, false);
    tapItem(item);
    tap("mBtBuy");
    confirmGold();
    EXPECT_THAT(popupText(), HasSubstr("enough gold"));
    // The refusal comes before any request to the server. The item stays on for trial, unlike
    // after a purchase that the server turns down.
    EXPECT_EQ(callCount("Character.buyItem"), 0);
    EXPECT_FALSE(items().owns(item));
    EXPECT_EQ(items().dressedItems().at(Item::TYPE_HAIR), item);
}

TEST_F(ProfileTabAvatarTest, AnAnswerThatIsNoYesBuysNothingAndSaysSo) {
    setResource(ResourceTypes::COUPON_ITEM, 0);
    const Ref<Item> item = firstOf(Item::TYPE_HAIR, false);
    const Ref<Item> worn = items().getUserItems().at(Item::TYPE_HAIR);
    const int gold = core()->profileManager()->getMTX();
    // None of null, a text, false and an empty record counts as a yes.
    for (const Value& answer : {Value(nullptr), Value("wrong"), Value(false), Value::record()}) {
        driver.world().steering().answer("Character.buyItem", answer);
        // Picked again in each round, because a failed purchase puts the worn item back on.
        tapItem(item);
        tap("mBtBuy");
        confirmGold();
        EXPECT_THAT(popupText(), HasSubstr("went wrong")) << answer.toString();
        EXPECT_FALSE(items().owns(item));
        EXPECT_EQ(items().dressedItems().at(Item::TYPE_HAIR), worn);
        EXPECT_TRUE(shown("mBtBuy"));
        // Closes the message, so that the next round reads its own and not this one.
        tap("Popup.mBtConfirm");
        player.waitFrames(10);
    }
    EXPECT_EQ(callCount("Character.useItem"), 0);
    EXPECT_EQ(core()->profileManager()->getMTX(), gold);
    EXPECT_THAT(goldSpent(), testing::IsEmpty()) << "nothing was sold";

    // A server may say yes with a record of what it sold.
    driver.world().steering().answer("Character.buyItem", Value::record({{"ID", item->rawID()}}));
    // The buy button is still there from the last failed round, so the item need not be tapped
    // again.
    tap("mBtBuy");
    confirmGold();
    EXPECT_TRUE(items().owns(item));
    EXPECT_FALSE(shown("mBtBuy"));
    EXPECT_THAT(goldSpent(), testing::ElementsAre(static_cast<int>(item->adjustedPrice())));
}

TEST_F(ProfileTabAvatarTest, AnEndedWorldSellsNothingButStillDresses) {
    const std::string city = "leader";
    const int goal = core()->propertyManager()->getConstProperty("count_wares_endgame").toInt();
    // The leader is reported as a name and a count with a comma between, so a goal of 50 would
    // give "leader,50". Reaching the goal is what ends the world.
    answerWithInfos(Value::record({{"Resources", "{}"}, {"LeadingCapital", fmt::format("{},{}", city, goal)}}));
    ASSERT_TRUE(core()->gameManager()->isGameOver());
    // The end of the endgame is told first.
    player.waitFrames(10);
    // Must be out of the way before the page can be used; the message need not be up, hence the
    // check.
    if (shown("mBtContinuePlaying"))
        tap("mBtContinuePlaying");
    player.waitFrames(10);

    tapItem(firstOf(Item::TYPE_HAIR, false));
    EXPECT_FALSE(shown("mBtBuy")->enabled());
    // It is not enough that the button looks disabled: a touch on its middle must not open the
    // dialog either.
    player.tapAt(shown("mBtBuy")->getAbsoluteBounds().center());
    player.waitFrames(10);
    EXPECT_FALSE(shown("MTXDialog"));

    tapItem(firstOf(Item::TYPE_HAIR, true));
    EXPECT_TRUE(shown("mBtUse")->enabled());
}

/// The veteran, sitting for another account.
class AvatarPageOfASitterTest : public RunningGameTest {};

// Uses a fixture without the set-up above, which insists on the avatar page that a sitter does not
// get. The sitting has to begin before the profile is made.
TEST_F(AvatarPageOfASitterTest, TheProfileOpenedOnTheAvatarPageTellsTheSitterAndShowsTheProfilePage) {
    sitForTheOwner();
    const auto profile = make<Profile>(core()->profileManager()->getUserID(), Profile::TAB_AVATAR);
    core()->gameOverlay()->addScreen(profile);
    driver.settle();
    player.waitFrames(10);
    EXPECT_THAT(popupText(), HasSubstr("Only the owner"));
    EXPECT_FALSE(profile->getCurrentTab().as<ProfileTabAvatar>());
    // The check before this would also hold with no page at all, so the test asks that there is
    // one.
    EXPECT_TRUE(profile->getCurrentTab());
    profile->dispose();
}

} // namespace
