/*
 * Answers questions about prize kinds from one constant table that is searched by name. A new kind
 * needs a row there, and also a branch in getPrizeLabel if its amount is to be shown. Unknown
 * names lead to empty strings and not to an error.
 */
#include "manager/event/AdventCalPrizeData.h"

#include "system/lang/Locale.h"

#include <algorithm>

namespace {

// The members point at constant text, so rows and copies of them own nothing. The long text is an
// id for the translation and not the text itself.
struct PrizeKind {
    std::string_view name;
    const char* longText;
    const char* image;
};

// The first row with a matching name wins, so a second row for the same name would not be reached.
// Pictures may repeat: the clothes icon serves both COUPON_ITEM and AVATAR_ITEM.
constexpr PrizeKind PRIZE_KINDS[] = {
    {AdventCalPrizeData::MONEY, "IDS_TT_LOTTERY_WIN_MONEY", "Icons/IcoMoney-64"},
    {AdventCalPrizeData::PAYMENT, "IDS_TT_LOTTERY_WIN_GOLD", "Icons/IcoGold-64"},
    {AdventCalPrizeData::PLUS, "IDS_TT_LOTTERY_WIN_PLUS", "Icons/IcoGoldPlus-64"},
    {AdventCalPrizeData::COUPON_ITEM, "IDS_TT_LOTTERY_WIN_CLOTH", "Icons/IcoClothes-64"},
    {AdventCalPrizeData::RESEARCH, "IDS_TT_LOTTERY_WIN_RESEARCH_POINTS_1", "Icons/IcoResearch-64"},
    {AdventCalPrizeData::LOTTERY_TRAIN, "IDS_TT_LOTTERY_WIN_LOTTERY_TRAIN", "Icons/IcoBonustrain1-64"},
    {AdventCalPrizeData::LOTTERY, "IDS_TT_LOTTERY_WIN_LOTTERY", "Icons/IcoLotteryticket-64"},
    {AdventCalPrizeData::PERCENT, "IDS_TT_PLUS_PERCENT", "Icons/IcoGoldPercent-64"},
    {AdventCalPrizeData::COUPON_WAGGON, "IDS_TT_LOTTERY_WIN_WAGGON_1", "Icons/IcoWaggons-64"},
    {AdventCalPrizeData::COUPON_BOOST, "IDS_TT_LOTTERY_WIN_BOOST", "Icons/IcoBoost-64"},
    {AdventCalPrizeData::COUPON_TRAIN, "IDS_TT_LOTTERY_WIN_TRAIN", "Icons/IcoTrain-64"},
    {AdventCalPrizeData::UPGRADE_COUPON, "IDS_TT_LOTTERY_WIN_UPGRADE_COUPON", "Icons/IcoUpgrade-64"},
    {AdventCalPrizeData::COUPON_BUILDING_PRICE_REDUCTION, "IDS_TT_LOTTERY_WIN_COUPON_BUILDING_PRICE_REDUCTION",
     "Icons/IcoBuildingCheap-64"},
    {AdventCalPrizeData::COUPON_FREE_BUILDING, "IDS_TT_LOTTERY_WIN_COUPON_FREE_BUILDING",
     "Icons/IcoBuildingUpgrade-64"},
    {AdventCalPrizeData::COUPON_CORPORATION_DONATION, "IDS_TT_LOTTERY_WIN_COUPON_CORPORATION_DONATION",
     "Icons/IcoLotteryInvestCorp-64"},
    {AdventCalPrizeData::COUPON_LICENCE, "IDS_TT_LOTTERY_WIN_COUPON_LICENCE", "Icons/IcoLicenses-64"},
    {AdventCalPrizeData::COUPON_INVESTMENT, "IDS_TT_LOTTERY_WIN_COUPON_INVESTMENT", "Icons/IcoInvestWin-64"},
    {AdventCalPrizeData::COUPON_MECHANIC, "IDS_TT_LOTTERY_WIN_COUPON_MECHANIC", "Icons/IcoMechanic-64"},
    {AdventCalPrizeData::COUPON_RAIL, "IDS_TT_LOTTERY_WIN_COUPON_RAIL", "Icons/IcoEffectCheaperRoutes-64"},
    {AdventCalPrizeData::COUPON_SKIN, "IDS_LOTT_WIN_SKIN", "Icons/IcoSkins-64"},
    {AdventCalPrizeData::COUPON_INSTANT_LOADING, "IDS_TT_LOTTERY_WIN_COUPON_INSTANT_LOADING",
     "Icons/IcoInstantLoading-64"},
    {AdventCalPrizeData::AVATAR_ITEM, "IDS_LOTT_WIN_AVATAR_ITEM", "Icons/IcoClothes-64"},
};

// Compares the names by content and case. The result points into the constant table, so it stays
// valid for the whole run and must not be freed; it is null for an unknown name.
const PrizeKind* kindOf(std::string_view name) {
    const auto* found = std::ranges::find(PRIZE_KINDS, name, &PrizeKind::name);
    return found == std::end(PRIZE_KINDS) ? nullptr : found;
}

} // namespace

std::string AdventCalPrizeData::getImage(std::string_view name) {
    const PrizeKind* kind = kindOf(name);
    return kind ? kind->image : "";
}

// Gives the id untranslated, so that the caller can translate it with parameters of its own, as
// getPrizeLabel does for research points.
std::string AdventCalPrizeData::getLongText(std::string_view name) {
    const PrizeKind* kind = kindOf(name);
    return kind ? kind->longText : "";
}

// Three kinds use the amount and give finished text: money as currency, PAYMENT as a plain number,
// and research inside its translated sentence. For the others the amount is ignored and the id is
// returned, so PLUS gives "IDS_TT_LOTTERY_WIN_PLUS" whatever the amount is.
std::string AdventCalPrizeData::getPrizeLabel(std::string_view name, double amount) {
    if (name == MONEY)
        return Locale::currency(amount);
    if (name == PAYMENT)
        return Locale::number(amount);
    if (name == RESEARCH)
        return Locale::translate(getLongText(name), {amount});
    return getLongText(name);
}
