/*
 * Turns the lottery's reward tables, one for each lottery level, into texts and icons. For a
 * ticket, `prizeParams` looks up the id in one table, reduces the reward to a kind and lets
 * `lookOfPrize` fill in the display. For the prize list, `fullWinningList` collects the kinds of
 * all levels, checks each against what the player holds, sorts them and merges those that look
 * alike. Nothing is cached: tables, building level and holdings are read from the managers on
 * `Core` at each call, so these have to be in place first.
 */
#include "manager/lottery/LotteryPrizeData.h"

#include "manager/association/CorporationData.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/MemberData.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

using Kind = LotteryPrizeData;

// These three are function names, not kinds. They stand in for the kind when a reward has no
// parameters, and `shownKind` maps them to one that has a display.
constexpr std::string_view WIN_JACKPOT = "MTX.WinJackpot";
constexpr std::string_view ADD_GOODS_TRAIN = "Train.AddLotteryTrain";
constexpr std::string_view ADD_PASSENGER_TRAIN = "Train.AddLotteryTrainPassenger";

// Both texts receive the amount as their parameter; which one is used depends on whether a ticket
// or the prize list is shown.
struct PrizeDisplay {
    std::string_view kind;
    const char* ticketText;
    const char* listText;
    const char* icon;
};

// No icon may appear twice here, because `prizeCodeByImage` finds the kind by its icon and
// `fullWinningList` merges rows that share one.
constexpr PrizeDisplay PRIZE_DISPLAYS[] = {
    {Kind::MONEY, "IDS_CURRENCY", "IDS_TT_LOTTERY_WIN_MONEY", "Icons/IcoMoney-64"},
    {Kind::PAYMENT, "IDS_LOTT_WIN_GOLD", "IDS_TT_LOTTERY_WIN_GOLD", "Icons/IcoGold-64"},
    {Kind::PLUS, "IDS_LOTT_WIN_PLUS", "IDS_TT_LOTTERY_WIN_PLUS", "Icons/IcoGoldPlus-64"},
    {Kind::COUPON_ITEM, "IDS_LOTT_WIN_CLOTH", "IDS_TT_LOTTERY_WIN_CLOTH", "Icons/IcoClothes-64"},
    {Kind::RESEARCH, "IDS_TT_LOTTERY_WIN_RESEARCH_POINTS_1", "IDS_TT_LOTTERY_WIN_RESEARCH_POINTS_1",
     "Icons/IcoResearch-64"},
    {Kind::LOTTERY_TRAIN, "IDS_LOTT_WIN_LOTTERY_TRAIN", "IDS_TT_LOTTERY_WIN_LOTTERY_TRAIN", "Icons/IcoBonustrain1-64"},
    {Kind::LOTTERY, "IDS_LOTT_WIN_LOTTERY", "IDS_TT_LOTTERY_WIN_LOTTERY", "Icons/IcoLotteryticket-64"},
    {Kind::COUPON_WAGGON, "IDS_TT_LOTTERY_WIN_WAGGON_1", "IDS_TT_LOTTERY_WIN_WAGGON_1", "Icons/IcoWaggons-64"},
    {Kind::COUPON_BOOST, "IDS_LOTT_WIN_BOOST", "IDS_TT_LOTTERY_WIN_BOOST", "Icons/IcoBoost-64"},
    {Kind::COUPON_TRAIN, "IDS_LOTT_WIN_TRAIN", "IDS_TT_LOTTERY_WIN_TRAIN", "Icons/IcoTrain-64"},
    {Kind::UPGRADE_COUPON, "IDS_LOTT_WIN_UPGRADE_COUPON", "IDS_TT_LOTTERY_WIN_UPGRADE_COUPON", "Icons/IcoUpgrade-64"},
    {Kind::COUPON_BUILDING_PRICE_REDUCTION, "IDS_LOTT_WIN_COUPON_BUILDING_PRICE_REDUCTION",
     "IDS_TT_LOTTERY_WIN_COUPON_BUILDING_PRICE_REDUCTION", "Icons/IcoBuildingCheap-64"},
    {Kind::COUPON_FREE_BUILDING, "IDS_LOTT_WIN_COUPON_FREE_BUILDING", "IDS_TT_LOTTERY_WIN_COUPON_FREE_BUILDING",
     "Icons/IcoBuildingUpgrade-64"},
    {Kind::TOKEN_1, "IDS_LOTT_WIN_TOKEN", "IDS_TT_LOTTERY_WIN_TOKEN", "Icons/IcoToken01-64"},
    {Kind::TOKEN_2, "IDS_LOTT_WIN_TOKEN", "IDS_TT_LOTTERY_WIN_TOKEN", "Icons/IcoToken02-64"},
    {Kind::TOKEN_3, "IDS_LOTT_WIN_TOKEN", "IDS_TT_LOTTERY_WIN_TOKEN", "Icons/IcoToken03-64"},
    {Kind::COUPON_CORPORATION_DONATION, "IDS_LOTT_WIN_COUPON_CORPORATION_DONATION",
     "IDS_TT_LOTTERY_WIN_COUPON_CORPORATION_DONATION", "Icons/IcoLotteryInvestCorp-64"},
    {Kind::COUPON_LICENCE, "IDS_LOTT_WIN_COUPON_LICENCE", "IDS_TT_LOTTERY_WIN_COUPON_LICENCE", "Icons/IcoLicenses-64"},
    {Kind::COUPON_INVESTMENT, "IDS_LOTT_WIN_COUPON_INVESTMENT", "IDS_TT_LOTTERY_WIN_COUPON_INVESTMENT",
     "Icons/IcoInvestWin-64"},
    {Kind::COUPON_MECHANIC, "IDS_LOTT_WIN_COUPON_MECHANIC", "IDS_TT_LOTTERY_WIN_COUPON_MECHANIC",
     "Icons/IcoMechanic-64"},
    {Kind::COUPON_RAIL, "IDS_LOTT_WIN_COUPON_RAIL", "IDS_TT_LOTTERY_WIN_COUPON_RAIL",
     "Icons/IcoEffectCheaperRoutes-64"},
    {Kind::COUPON_SKIN, "IDS_LOTT_WIN_SKIN", "IDS_LOTT_WIN_SKIN", "Icons/IcoSkins-64"},
    {Kind::JACKPOT, "IDS_JACKPOT", "IDS_TT_JACKPOT_WON", "Icons/IcoJackpotGoldrush-64"},
    {Kind::COUPON_INSTANT_LOADING, "IDS_TT_LOTTERY_WIN_COUPON_INSTANT_LOADING",
     "IDS_TT_LOTTERY_WIN_COUPON_INSTANT_LOADING", "Icons/IcoInstantLoading-64"},
};

/// By `PrizeEntry::name`.
constexpr std::string_view PRIZE_ORDER[] = {WIN_JACKPOT,
                                            ADD_GOODS_TRAIN,
                                            ADD_PASSENGER_TRAIN,
                                            Kind::COUPON_TRAIN,
                                            Kind::TOKEN_1,
                                            Kind::TOKEN_2,
                                            Kind::TOKEN_3,
                                            Kind::RESEARCH,
                                            Kind::PAYMENT,
                                            Kind::COUPON_CORPORATION_DONATION,
                                            Kind::PLUS,
                                            Kind::MONEY,
                                            Kind::COUPON_BUILDING_PRICE_REDUCTION,
                                            Kind::COUPON_INSTANT_LOADING,
                                            Kind::COUPON_RAIL,
                                            Kind::COUPON_LICENCE,
                                            Kind::COUPON_MECHANIC,
                                            Kind::COUPON_BOOST,
                                            Kind::UPGRADE_COUPON,
                                            Kind::COUPON_FREE_BUILDING,
                                            Kind::COUPON_WAGGON,
                                            Kind::COUPON_INVESTMENT,
                                            Kind::COUPON_SKIN,
                                            Kind::COUPON_ITEM};

struct PrizeEntry {
    /// The kind or, for a reward without parameters, its function.
    std::string name;
    int amount = 0;
    // The first level whose table holds the kind, as `prizeEntries` walks the levels upwards.
    int lowestLevel = 0;
    bool available = false;
};

// The first parameter is the kind, and the function name steps in when it is missing. A reward
// with the parameters "MONEY" and 500 is named "MONEY"; one that has only the function
// "MTX.WinJackpot" keeps that name.
std::string rewardName(const Value& prize) {
    const Value kind = prize["reward"]["params"][0];
    return (kind ? kind : prize["reward"]["func"]).toString();
}

// The result may be a view of the argument, so it must not outlive the text that was passed in.
std::string_view shownKind(std::string_view name) {
    if (name == ADD_GOODS_TRAIN || name == ADD_PASSENGER_TRAIN)
        return Kind::LOTTERY_TRAIN;
    return name == WIN_JACKPOT ? Kind::JACKPOT : name;
}

Value prizeTable(int level) {
    return core()->propertyManager()->getProperty("const_lottery_" + std::to_string(level));
}

int ownLotteryLevel() {
    return core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY);
}

std::string bonusTrainIcon() {
    const Ref<GameManager> game = core()->gameManager();
    // The icons count from 1 and the eras from 0, so era 2 shows `IcoBonustrain3-64`; the endgame
    // has the fixed number 7.
    return game->isEndgame() ? "Icons/IcoBonustrain7-64"
                             : "Icons/IcoBonustrain" + std::to_string(game->getEra() + 1) + "-64";
}

std::optional<Kind::Look> lookOfPrize(std::string_view kind, int amount, bool onTicket) {
    const PrizeDisplay* display = std::ranges::find(PRIZE_DISPLAYS, kind, &PrizeDisplay::kind);
    if (display == std::end(PRIZE_DISPLAYS))
        return {};
    Kind::Look look{onTicket ? Locale::translate(display->ticketText, {Locale::number(amount)})
                             : Locale::translate(display->listText, {Locale::number(amount)}),
                    kind == Kind::LOTTERY_TRAIN ? bonusTrainIcon() : display->icon};
    if (kind == Kind::RESEARCH) {
        // Research points grow with the player's own lottery level: an amount of 5 at level 3 is
        // shown as 15. Level 0 counts as 1, so the text does not promise 0 points. This text
        // replaces the one from the display table, on tickets and in the list alike.
        const int points = amount * std::max(1, ownLotteryLevel());
        look.text = points == 1 ? Locale::translate("IDS_LOTT_WIN_RESEARCH_POINTS_1")
                                : Locale::translate("IDS_LOTT_WIN_RESEARCH_POINTS_MULTI", {Locale::number(points)});
    }
    return look;
}

/// The first prize of each kind in the tables. The three coins count as one kind.
std::vector<PrizeEntry> prizeEntries() {
    std::vector<PrizeEntry> entries;
    for (int level = 1; level <= Kind::MAX_LOTTERY_LEVEL; ++level) {
        for (const Value& prize : prizeTable(level).items()) {
            const std::string name = rewardName(prize);
            const auto isSameKind = [&name](const PrizeEntry& entry) {
                return entry.name == name || (Kind::isCoin(entry.name) && Kind::isCoin(name));
            };
            // Later finds of a kind are skipped, so the amount is that of the lowest level. A kind
            // in the tables of levels 2 and 4 yields one entry, with the amount and `lowestLevel`
            // of level 2.
            if (std::ranges::none_of(entries, isSameKind))
                entries.push_back({name, prize["reward"]["params"][1].toInt(1), level});
        }
    }
    return entries;
}

// The order of the checks matters, as the member is looked up in the corporation's data only once
// there is a corporation. A player who is not listed as a member counts as unable to donate.
bool mayStillDonate() {
    const Ref<CorporationManager> association = core()->corporationManager();
    if (!association->hasCorporation() || association->getLevel() == 0)
        return false;
    const Ref<MemberData> member = association->getCorporationData()->getMember(core()->profileManager()->getUserID());
    return member && !member->hasInvested();
}

bool canWinPrize(const PrizeEntry& entry) {
    const std::string& name = entry.name;
    const ValueList offered = prizeTable(ownLotteryLevel()).items();
    // A prize that only other levels offer cannot be won now, whatever the player holds.
    if (std::ranges::none_of(offered, [&name](const Value& prize) { return rewardName(prize) == name; }))
        return false;
    // Goods and passenger trains are checked separately, each for the current era, so owning one
    // does not rule out the other.
    if (shownKind(name) == Kind::LOTTERY_TRAIN)
        return !core()->trainManager()->hasBonusTrain(core()->gameManager()->getEra(), name == ADD_PASSENGER_TRAIN);

    const double held = core()->profileManager()->getResource(ResourceTypes::getResourceTypeByName(name));
    // With a maximum of 100 and a prize of 10, a player holding 90 can still win, and one holding
    // 95 cannot. Someone with no points can win even a prize above the maximum.
    if (name == Kind::RESEARCH)
        return held == 0 || held + entry.amount <= core()->effectManager()->getEffect(EffectTypes::MAX_RESEARCH);
    if (name == Kind::COUPON_CORPORATION_DONATION)
        return held == 0 && mayStillDonate();
    if (name == Kind::COUPON_TRAIN || name == Kind::COUPON_SKIN || name == Kind::COUPON_ITEM || Kind::isCoin(name))
        return held <= entry.amount;
    return true;
}

/// A kind that the order lacks comes first.
std::pair<bool, std::ptrdiff_t> placeInPrizeList(const PrizeEntry& entry) {
    // The pairs compare by their first part, and false sorts before true, so a winnable `TOKEN_1`
    // with {false, 4} precedes a jackpot out of reach with {true, 0}. The place in the order
    // decides only within each half.
    const std::string_view* place = std::ranges::find(PRIZE_ORDER, entry.name);
    return {!entry.available, place == std::end(PRIZE_ORDER) ? 0 : place - PRIZE_ORDER};
}

} // namespace

std::optional<LotteryPrizeData::Look> LotteryPrizeData::prizeParams(std::string_view prize, int lotteryLevel) {
    const int level = std::max(1, lotteryLevel);
    // The lottery engines are in no table of the first level, which stands in while the level is not known.
    const std::string name = prize.starts_with(LOTTERY_TRAIN) ? LOTTERY_TRAIN : rewardName(prizeTable(level)[prize]);
    return lookOfPrize(shownKind(name), BuildingManager::getLotteryRewardAmount(level, prize), true);
}

std::vector<LotteryPrizeData::Row> LotteryPrizeData::fullWinningList() {
    std::vector<PrizeEntry> entries = prizeEntries();
    for (PrizeEntry& entry : entries)
        entry.available = canWinPrize(entry);
    // Sorting has to come before merging: the first entry with an icon sets the row's text and
    // availability, so a winnable one must lead. Being stable, the sort leaves entries of equal
    // place in table order.
    std::ranges::stable_sort(entries, {}, placeInPrizeList);

    std::vector<Row> rows;
    for (const PrizeEntry& entry : entries) {
        // The merged coin entry may bear the name of any of the three coins, so the third one's
        // icon stands for all of them.
        const auto look = lookOfPrize(isCoin(entry.name) ? TOKEN_3 : shownKind(entry.name), entry.amount, false);
        if (!look)
            continue;
        // Goods and passenger trains share an icon and end up in one row. The later entry raises
        // the amount only if the player's level reaches its `lowestLevel`: 1 and 3 become 3 at
        // that level and stay 1 below it.
        const auto earlier = std::ranges::find(rows, look->icon, [](const Row& row) { return row.look.icon; });
        if (earlier == rows.end())
            rows.push_back({*look, entry.amount, entry.lowestLevel, entry.available});
        else if (ownLotteryLevel() >= entry.lowestLevel)
            earlier->amount = std::max(earlier->amount, entry.amount);
    }
    return rows;
}

std::string LotteryPrizeData::prizeCodeByImage(std::string_view icon) {
    const PrizeDisplay* display = std::ranges::find(PRIZE_DISPLAYS, icon, &PrizeDisplay::icon);
    return std::string(display == std::end(PRIZE_DISPLAYS) ? "" : display->kind);
}
