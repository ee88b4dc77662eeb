/*
 * Turns reward records into what a row shows. Advantages of a code are told apart by number,
 * grants of a bonus by function or resource name, and the result is a RewardLook with texts and an
 * atlas picture or an engine id. grantsToShow selects and sorts the grants beforehand, and
 * showPicture applies the picture at the end. Some looks depend on the player's state, such as
 * owned engines, era and lottery building, so they hold for the moment at which they are made.
 */
#include "screens/overlay/warnings/RewardLook.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/options/OptionsManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TrainManager.h"
#include "screens/overlay/warnings/ConvertCodeContainer.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* AVATAR_ITEM_GRANT = "Character.AddItem";
// Shown in place of the portrait when the player already has the engine, and also used as the
// overlay of a code's bonus engine.
constexpr const char* OWNED_BONUS_ENGINE = "Icons/IcoBonustrain1-64";

// clang-format off
constexpr std::string_view GRANT_ORDER[] = {
    "Train.AddLotteryTrain", "Train.AddTrain", "PAYMENT", "MTX.GiveFreeStarterPackage", "MTX.AddAccount", "MTX.AddSkin",
    "LOTTERY", AVATAR_ITEM_GRANT, "MONEY", "COUPON_SKIN", "COUPON_TRAIN", "UPGRADE_COUPON", "COUPON_WAGGON",
    "COUPON_BOOST", "COUPON_BUILDING_PRICE_REDUCTION", "COUPON_FREE_BUILDING", "COUPON_CORPORATION_DONATION",
    "COUPON_LICENCE", "COUPON_RAIL", "COUPON_INVESTMENT", "COUPON_MECHANIC", "COUPON_ITEM"};
// clang-format on

/// A resource whose row tells how many there are. Without a headline it has the one that is named after it.
struct CountedResource {
    std::string_view name;
    const char* picture;
    const char* headline = nullptr;
};

// Matched by exact name, ahead of the special cases in lookOfResource. The amounts of these
// resources are shown unscaled.
constexpr CountedResource COUNTED_RESOURCES[] = {
    {"UPGRADE_COUPON", "Icons/IcoUpgrade-64", "IDS_MARKETING_UPGRADE_COUPON"},
    {"COUPON_LICENCE", "Icons/IcoLicenses-64"},
    {"LOTTERY", "Icons/IcoLotteryticket-64"},
    {"COUPON_TRAIN", "Icons/IcoTrain-64", "IDS_LOTT_WIN_TRAIN"},
    {"COUPON_INVESTMENT", "Icons/IcoInvestWin-64"},
    {"COUPON_RAIL", "Icons/IcoTracks-64"},
    {"COUPON_MECHANIC", "Icons/IcoBoostMechanic-64"},
    {"COUPON_BOOST", "Icons/IcoBoostTrain-64", "IDS_TT_LOTTERY_WIN_BOOST"},
    {"COUPON_CORPORATION_DONATION", "Icons/IcoLotteryInvestCorp-64"},
    {"COUPON_FREE_BUILDING", "Icons/IcoBuildingUpgrade-64"},
    {"COUPON_SKIN", "Icons/IcoSkins-64"},
    {"COUPON_ITEM", "Icons/IcoClothes-64", "IDS_TT_LOTTERY_WIN_CLOTH"},
};

// MONEY becomes "IDS_TT_LOTTERY_WIN_MONEY" if the locale has that text. Otherwise the bare name is
// returned, so that a resource without a text still has a headline.
std::string defaultHeadline(const std::string& name) {
    const std::string id = "IDS_TT_LOTTERY_WIN_" + name;
    return Locale::exists(id) ? id : name;
}

std::string withNumber(std::string_view textId, int number) {
    return Locale::translate(textId, {Locale::number(number)});
}

/// Waggons and research points grow with the player's lottery building.
int scaledByLottery(int amount) {
    // The level counts as at least 1, so that level 0 does not wipe out the reward: an amount of 5
    // stays 5 at level 0 and becomes 15 at level 3.
    return amount * std::max(1, core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY));
}

// Tries the table first, then the resources with a wording of their own. A name that matches
// nothing gets a headline without picture or value.
RewardLook lookOfResource(const std::string& name, int amount) {
    if (const auto* counted = std::ranges::find(COUNTED_RESOURCES, name, &CountedResource::name);
        counted != std::end(COUNTED_RESOURCES))
        return {counted->picture, counted->headline ? counted->headline : defaultHeadline(name),
                withNumber("IDS_MARKETING_NUMBER", amount)};
    if (name == "MONEY")
        return {"Icons/IcoMoney-64", defaultHeadline(name), Locale::currency(amount)};
    if (name == "PAYMENT")
        return {"Icons/IcoGold-64", "IDS_TT_LOTTERY_WIN_GOLD", Locale::number(amount)};
    // The last character of the name picks the picture: TOKEN_2 gives "Icons/IcoToken02-64". The
    // amount is not shown.
    if (name == "TOKEN_1" || name == "TOKEN_2" || name == "TOKEN_3")
        return {std::string("Icons/IcoToken0") + name.back() + "-64", "IDS_TT_LOTTERY_WIN_TOKEN"};
    if (name == "COUPON_BUILDING_PRICE_REDUCTION")
        return {"Icons/IcoBuildingCheap-64", "IDS_LOTT_WIN_COUPON_BUILDING_PRICE_REDUCTION",
                withNumber("IDS_MARKETING_BUILDING_CHEAPER_SECOND", amount)};

    // The singular or plural is chosen by the scaled number, not by the amount: 1 waggon at
    // lottery level 2 reads as 2 waggons.
    const int scaled = scaledByLottery(amount);
    const bool isOne = scaled == 1;
    if (name == "COUPON_WAGGON")
        return {isOne ? "Icons/IcoWaggon-64" : "Icons/IcoWaggons-64",
                isOne ? "IDS_TT_LOTTERY_WIN_WAGGON_1" : "IDS_TT_LOTTERY_WIN_WAGGON_MULTI",
                withNumber("IDS_MARKETING_NUMBER", scaled)};
    // The number is part of the headline here, so the value stays empty.
    if (name == "RESEARCH")
        return {"Icons/IcoBoostScientist-64", isOne ? "IDS_TT_LOTTERY_WIN_RESEARCH_POINTS_1"
                                                    : withNumber("IDS_TT_LOTTERY_WIN_RESEARCH_POINTS_MULTI", scaled)};
    return {.headline = defaultHeadline(name)};
}

// Ownership is checked for bonus engines only, by their era. An owned one gets engine 0, which
// makes showPicture fall back to the atlas picture.
RewardLook lookOfEngine(int id) {
    const bool isBonus = ItemIDUtil::isBonusTrain(id);
    const bool isOwned = isBonus && core()->trainManager()->hasBonusTrain(ItemIDUtil::getEra(id));
    return {OWNED_BONUS_ENGINE, isBonus ? "IDS_MARKETING_BONUS_TRAIN_FREIGHT" : "IDS_LOCO",
            "IDS_TECH_NAME_" + std::to_string(id), isOwned ? 0 : id};
}

// The id follows from the current era, which counts from 0: era 2 gives the number 3 and the id
// 300100 + 3 * 10000 = 330100.
RewardLook lookOfLotteryEngine() {
    constexpr int LOTTERY_ENGINE_BASE = 300'100;
    constexpr int IDS_PER_ERA = 10'000;
    const int eraNumber = core()->gameManager()->getEra() + 1;
    const int id = LOTTERY_ENGINE_BASE + eraNumber * IDS_PER_ERA;
    // Translated first, as the name is filled into another text below.
    const std::string name = Locale::translate("IDS_TECH_NAME_" + std::to_string(id));
    return {OWNED_BONUS_ENGINE, "IDS_MARKETING_BONUS_TRAIN_PASSENGER",
            Locale::translate("IDS_MARKETING_BONUS_TRAIN_SECOND", {name, eraNumber}),
            core()->trainManager()->hasBonusTrain() ? 0 : id};
}

bool isResourceGrant(const Value& grant) {
    return grant["func"].toString().find("Resources.AddResource") != std::string::npos;
}

} // namespace

// An engine id takes precedence over the atlas picture. With neither, the image is left as it was.
void RewardLook::showPicture(FXImage& image) const {
    if (engine != 0) {
        image.setPng(core()->appURL() + "trains/256/" + std::to_string(engine) + ".atf");
        // A portrait is shown twice as wide as it is high, so an image 64 high becomes 128 wide.
        image.setWidth(2 * image.height());
    } else if (!picture.empty()) {
        image.setImage(picture);
    }
}

// Bonus engines and the starter package normally leave the picture empty, so that only their
// overlay is drawn; when they are refused, a main picture appears beneath it.
RewardLook lookOfAdvantage(const Value& advantage) {
    using Kind = ConvertCodeContainer;
    constexpr const char* REFUSED_PICTURE = "Icons/IcoTrain-64";
    // A negative number wraps to a huge one and so ends in the default case, an empty look.
    const auto kind = static_cast<unsigned>(advantage["bonusID"].toInt());
    const int quality = advantage["quality"].toInt();
    if (kind >= Kind::BONUS_TRAIN_ERA1 && kind <= Kind::BONUS_TRAIN_ENDGAME) {
        // The era is the distance from the first bonus engine: 5 gives era 0, 10 gives era 5, and
        // the endgame's 11 gives 6.
        const bool isOwned = core()->trainManager()->hasBonusTrain(static_cast<int>(kind - Kind::BONUS_TRAIN_ERA1));
        return {.picture = isOwned ? REFUSED_PICTURE : "",
                .headline =
                    isOwned ? "IDS_CONVERT_CODE_BONUS_TRAIN_NOT_POSSIBLE" : "IDS_CONVERT_CODE_BONUS_TRAIN_ERA_1",
                .overlay = OWNED_BONUS_ENGINE,
                .isRefused = isOwned};
    }
    switch (kind) {
    case Kind::RESOURCE_MONEY:
        return {"Icons/IcoMoney-64", Locale::currency(quality)};
    case Kind::RESOURCE_GOLD:
        return {"Icons/IcoGold-64", Locale::translate("IDS_LOTT_WIN_7", {quality})};
    case Kind::RESOURCE_PRESTIGE:
        return {"Icons/IcoPrestige-64", Locale::translate("IDS_LOTT_WIN_6", {quality})};
    case Kind::RESOURCE_LOTTERY:
        return {"Icons/IcoGoldPercent-64", "IDS_FREE_TICKET"};
    case Kind::STARTER_PACKET: {
        const bool isUsed = core()->optionsManager()->getOption(OptionTypes::STARTER_PACKAGE_USED).toInt() == 1;
        return {.picture = isUsed ? REFUSED_PICTURE : "",
                .headline =
                    isUsed ? "IDS_CONVERT_CODE_STARTER_PACKAGE_NOT_POSSIBLE" : "IDS_CONVERT_CODE_STARTER_PACKAGE",
                .overlay = "Icons/IcoStarterpack-64",
                .isRefused = isUsed};
    }
    case Kind::PLUS_ACCOUNT:
        return {"Icons/IcoGoldPlus-64", "IDS_PLUS_ACCOUNT"};
    case Kind::SKIN:
        // The skin's id serves as the engine id, so showPicture loads its portrait in the same
        // way.
        return {.headline = "IDS_SKIN_NAME_" + std::to_string(quality), .engine = quality};
    default:
        return {};
    }
}

// The function "Resources.AddResource" with the parameters "MONEY" and 500 is of the kind "MONEY",
// while "Train.AddTrain" is its own kind.
std::string kindOfGrant(const Value& grant) {
    return (isResourceGrant(grant) ? grant["parameter"][0] : grant["func"]).toString();
}

RewardLook lookOfGrant(const Value& grant) {
    constexpr int HOURS_PER_DAY = 24;
    const std::string kind = kindOfGrant(grant);
    // What the first parameter means depends on the function: a resource's name, an engine's id,
    // an account type or a skin's id.
    const Value item = grant["parameter"][0];
    const int amount = grant["parameter"][1].toInt();
    if (isResourceGrant(grant))
        return lookOfResource(kind, amount);
    if (kind == "Train.AddTrain")
        return lookOfEngine(item.toInt());
    if (kind == "Train.AddLotteryTrain")
        return lookOfLotteryEngine();
    if (kind == "MTX.AddAccount" && item.textView() == "PLUS") {
        // The amount is in hours, and only whole days count: 72 gives 3 days, while 30 gives 1 and
        // with it the singular text.
        const int days = amount / HOURS_PER_DAY;
        return {"Icons/IcoGoldPlus-64", "IDS_PLUS_ACCOUNT",
                withNumber(days == 1 ? "IDS_MARKETING_PLUS_ACCOUNT_ONE" : "IDS_MARKETING_PLUS_ACCOUNT_MORE", days)};
    }
    if (kind == "MTX.AddSkin")
        return {.headline = "IDS_SKIN", .value = "IDS_SKIN_NAME_" + item.toString(), .engine = item.toInt()};
    if (kind == AVATAR_ITEM_GRANT)
        return {"Icons/IcoClothes-64", "IDS_PROMOTION_AVATAR_ITEM"};
    if (kind == "MTX.GiveFreeStarterPackage")
        return {"Icons/IcoStarterpack-64", "IDS_MARKETING_STARTER_PACKAGE", "IDS_MARKETING_STARTER_PACKAGE_SECOND"};
    // Also reached by accounts other than PLUS; the first parameter then provides the headline.
    return {.headline = defaultHeadline(item.toString())};
}

// Keys each grant by its index in GRANT_ORDER, so the map both sorts the grants and keeps one per
// place. A later grant of the same kind replaces the earlier one, and their amounts are not added
// up. Kinds absent from the list get the index past its end and share that last place, so a new
// kind needs an entry there to have a row of its own.
ValueList grantsToShow(const Value& grants) {
    std::map<std::ptrdiff_t, Value> byPlace;
    for (const Value& grant : grants.items())
        byPlace[std::ranges::find(GRANT_ORDER, kindOfGrant(grant)) - std::begin(GRANT_ORDER)] = grant;
    ValueList shown;
    for (const auto& [place, grant] : byPlace)
        shown.push_back(grant);
    return shown;
}
