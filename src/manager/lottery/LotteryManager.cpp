/*
 * Runs the lottery's ticket cycle of play, redeem and refresh, one asynchronous server call per
 * step. `mLottoPhase` changes when such a call goes out and again once its answer is handled, and
 * the guards of the play and redeem methods read it to turn down steps that come out of turn. A
 * played prize waits in `mLottoPrize` until `onRedeemed` takes it out and asks for fresh figures;
 * `finishRedeem` then updates the managers that the prize affects. News of other players' jackpots
 * takes a separate path, which a per-world store keeps from repeating.
 */
#include "manager/lottery/LotteryManager.h"

#include "base/Numbers.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/lottery/LotteryPrizeData.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "platform/io/LocalStore.h"
#include "rules/StationRules.h"
#include "utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* LAST_WON_TIMER = "lastWonTimer";
/// Reports of a win whose times lie this close together mean the same win.
constexpr double SAME_WIN_MS = 10'000;
constexpr int PRESTIGE_AFTER_LAST_LEVEL = 100'000;

/// The name comes from the server; `DataFolder` escapes it.
Ref<LocalStore> storeOfWorld() {
    std::string name = core()->propertyManager()->getProperty("worldName").toString();
    std::erase_if(name, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return LocalStore::open(name);
}

} // namespace

void LotteryManager::init(const Value&, const Callback<>& onReady) {
    // The id has to be read first, because `updateInfo` sends it with its request.
    mUserID = core()->profileManager()->getUserID();
    updateInfo(onReady);
}

void LotteryManager::updateInfo(const Callback<>& callback) {
    mLottoPhase = LOTTO_SEND_SCREEN;
    const auto onAnswer = [this, callback](const DataObject& answer) {
        if (answer.value) {
            mFreeLotto = answer.value["freeUsages"].toInt();
            setPrize(answer.value["win"] ? answer.value["win"].toString() : "");
            core()->dispatchEvent(CoreEvents::UPDATE_LOTTO);
        }
        // The callback runs even when the answer carries no value, so `finishRedeem` still gets to
        // end the redeem.
        if (callback)
            callback();
        else
            mLottoPhase = LOTTO_GET_PLAY;
    };
    serverCall("Lottery", "getScreen", {mUserID}, {this, onAnswer});
}

void LotteryManager::setPrize(std::string prize) {
    mLottoPrize = std::move(prize);
    const int level = core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY);
    // An id without a look leaves the earlier text and icon in place, so only `mLottoPrize` tells
    // whether a ticket is pending.
    if (const auto look = LotteryPrizeData::prizeParams(mLottoPrize, level)) {
        mPrizeText = look->text;
        mPrizeImg = look->icon;
    }
}

void LotteryManager::playFreeLotto() {
    if (mayPlay())
        play("play", true);
}

void LotteryManager::playPaidLotto(int gold) {
    if (!mayPlay())
        return;
    play("play", false, TrackingEvents::GOLD_LOTTERY_TICKET, gold);
}

void LotteryManager::playThreeLotto(int gold) {
    if (!mayPlay())
        return;
    play("playThree", false, TrackingEvents::GOLD_LOTTERY_TICKET_THREE, gold);
}

// `goldItem` is captured as a view and read when the answer arrives, so callers have to pass text
// that lives that long.
void LotteryManager::play(std::string_view function, bool freeTicket, std::string_view goldItem, int gold) {
    mLottoPhase = LOTTO_SEND_PLAY;
    // A pending ticket is handed out again, and costs no free ticket.
    const bool spendsFreeTicket = freeTicket && mLottoPrize.empty();
    const auto onAnswer = [this, spendsFreeTicket, goldItem, gold](const DataObject& answer) {
        if (answer.value && spendsFreeTicket)
            mFreeLotto = std::max(0, mFreeLotto - 1);
        // Only a ticket that the server has sold is a purchase.
        if (answer.value && !goldItem.empty())
            core()->trackPurchase(goldItem, gold);
        onPlayed(answer);
    };
    serverCall("Lottery", function, {}, {this, onAnswer});
}

void LotteryManager::onPlayed(const DataObject& answer) {
    if (!answer.value)
        return;
    setPrize(answer.value.toString());
    setJackpot(mJackpot);
    // `mayPlay` lets a second play go out while the first still waits, so this answer can arrive
    // after a redeem was sent. Overwriting that phase would let another redeem start.
    if (mLottoPhase != LOTTO_SEND_REDEEM)
        mLottoPhase = LOTTO_GET_PLAY;
    core()->dispatchEvent(CoreEvents::PLAY_LOTTO);
}

void LotteryManager::redeemLotto() {
    // A refresh also ends in this phase; without a played ticket the server could only refuse, and the refusal would
    // count a free ticket that is not there.
    if (mLottoPhase != LOTTO_GET_PLAY || mLottoPrize.empty())
        return;
    mLottoPhase = LOTTO_SEND_REDEEM;
    serverCall("Lottery", "redeem", {}, {this, &LotteryManager::onRedeemed}, {this, [this] { ++mFreeLotto; }});
}

void LotteryManager::onRedeemed(const DataObject& answer) {
    if (!answer.value)
        return;
    core()->zarventhalSoundSystem()->playFX("los");
    // The pending ticket is emptied before the refresh, which may bring in another win; the copy
    // travels on to `finishRedeem`.
    const std::string prize = std::exchange(mLottoPrize, {});
    if (prize == LotteryPrizeData::JACKPOT)
        core()->requireHud().openJackpotWinSelf(mWinJackpot);
    updateInfo({this, [this, prize] { finishRedeem(prize); }});
}

void LotteryManager::finishRedeem(const std::string& prize) {
    if (prize.starts_with(LotteryPrizeData::LOTTERY_TRAIN))
        core()->trainManager()->updateAll();
    else if (prize == LotteryPrizeData::PLUS)
        core()->accountManager()->updateAccounts();
    mLottoPhase = LOTTO_GET_REDEEM;
    core()->dispatchEvent(CoreEvents::REDEEM_LOTTO);
}

void LotteryManager::redeemCoins(int resourceType, const Callback<>& onFailed) {
    serverCall("Lottery", "exchangeCoins", {resourceType},
               {this, [] { core()->dispatchEvent(CoreEvents::REDEEM_COINS); }}, {this, [onFailed] { onFailed(); }});
}

void LotteryManager::setJackpot(int gold) {
    // The start value never reaches `mWinJackpot`. With a start value of 1000, amounts of 4000 and
    // then 1000 leave `mJackpot` at 1000 but `mWinJackpot` at 4000, the sum that was won.
    if (gold != core()->propertyManager()->getConstProperty("jackpot_start_value").toInt())
        mWinJackpot = gold;
    mJackpot = gold;
}

void LotteryManager::updateJackpot(const std::vector<std::string>& news) {
    IGameHud* const hud = core()->hud();
    const Ref<RootObject> screen = mTicketScreen.lock();
    // News dropped here does not store its time, so a later report of the same win can still be
    // shown.
    if (news.size() < 3 || !hud || !hud->isAppLoaded() || !screen || screen->isDisposed())
        return;
    const std::string& winner = news[0];
    // The age is turned into a point in time so that repeated reports can be compared. A report of
    // 30 seconds and one of 33 that comes 4 seconds later give times 1 second apart, which counts
    // as the same win.
    const double wonAt =
        Utils::getCurrentTime() - std::abs(static_cast<double>(Value(news[1]).toInt())) * MS_PER_SECOND;
    const Ref<LocalStore> store = storeOfWorld();
    if (winner == mUserID || std::abs(wonAt - store->get(LAST_WON_TIMER).toDouble()) <= SAME_WIN_MS)
        return;
    hud->openJackpotWinOther(Value(news[2]).toInt(), winner);
    store->set(LAST_WON_TIMER, wonAt);
}

// Takes the first entry with that lottery level; a level that no entry has gives
// `PRESTIGE_AFTER_LAST_LEVEL`.
int LotteryManager::getLottoPrestige(int lotteryLevel) {
    for (const auto& level : StationRules::playerLevels(core()->propertyManager()->getProperty("const_level")))
        if (level.lottery == lotteryLevel)
            return level.prestige;
    return PRESTIGE_AFTER_LAST_LEVEL;
}

void LotteryManager::dispose() {
    mUserID.clear();
    mPrizeText.clear();
    mPrizeImg.clear();
    mTicketScreen = nullptr;
    RootObject::dispose();
}
