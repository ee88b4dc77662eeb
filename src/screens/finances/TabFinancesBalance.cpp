/*
 * Shows the player's money against its limit and estimates when that limit will be reached.
 * Loading the tab stores the limit label's layout colour and sends the first request; the answer
 * fills the texts and records the money shown. Later model updates send a new request only when
 * their money is absent or differs from that record. The stored colour doubles as the sign that
 * loading is done, so it has to be set before an answer is handled.
 */
#include "screens/finances/TabFinancesBalance.h"

#include "base/Clock.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/ColorUtils.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"
#include "utils/Utils.h"

#include <ctime>

namespace {

constexpr int BALANCE_SECONDS_PER_HOUR = 3600;
constexpr int BALANCE_SECONDS_PER_MINUTE = 60;
constexpr int LAST_HOUR_OF_DAY = 23;
constexpr int BALANCE_PLUS_ACCOUNT = 0;

std::tm localNow() {
    const auto seconds = static_cast<std::time_t>(wallNowMs() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// What the association's worker of that kind adds to the player's money each day.
std::int64_t dailyMoneyOfAssociation() {
    const auto workers = core()->personalityManager();
    if (!workers || !workers->hasPersonalityByType(PersonalityTypes::DAILY_RESSOURCE_FOR_USER))
        return 0;
    // Clamped at 0 so that the daily sum can't pull the money back while secondsUntilLimit steps
    // towards the limit.
    return std::max(0, workers->getPersonalityEffectByType(PersonalityTypes::DAILY_RESSOURCE_FOR_USER, 0));
}

} // namespace

TabFinancesBalance::TabFinancesBalance(const Ref<Screen>& finances)
    : AbstractTab(finances, sharedLayout("FinancesTabBalance")) {}

// With money 1000, profit 100, limit 1250 and no daily money, two whole hours bring 1200 and the
// missing 50 take 60 * 50 / 100 = 30 minutes, which makes 9000 seconds.
int TabFinancesBalance::secondsUntilLimit(int hour, int minute, std::int64_t money, std::int64_t profit,
                                          std::int64_t limit, std::int64_t dailyMoney) {
    std::int64_t seconds = 0;
    std::int64_t sum = money;
    // Only a positive profit may enter the loop, since it is what brings the sum to the limit and
    // ends the loop.
    if (sum + profit < limit && profit > 0) {
        while (sum < limit && sum + profit < limit) {
            if (hour == LAST_HOUR_OF_DAY)
                sum += dailyMoney;
            hour = (hour + 1) % 24;
            seconds += BALANCE_SECONDS_PER_HOUR;
            sum += profit;
        }
    }
    // The division drops fractions, so the last part counts in whole minutes. The other branch
    // also serves daily money that crosses the limit at midnight: at 23:15 with money 1000, profit
    // 100, limit 1500 and daily money 600, it gives 3600 - 900 = 2700 seconds.
    if (sum < limit && profit > 0)
        seconds += BALANCE_SECONDS_PER_MINUTE * (BALANCE_SECONDS_PER_MINUTE * (limit - sum) / profit);
    else
        seconds -= BALANCE_SECONDS_PER_MINUTE * minute;
    return static_cast<int>(seconds);
}

void TabFinancesBalance::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // Read before the first request, because onEfficiency may paint the label red and needs this
    // colour to undo it.
    mLimitLabelColor = require("mTextLabelLine02")->color();
    requestEfficiency();
}

void TabFinancesBalance::requestEfficiency() {
    if (const auto overlay = core()->gameOverlay())
        overlay->addPreloaderToActiveScreen();
    core()->profileManager()->getEfficiency({this, &TabFinancesBalance::onEfficiency},
                                            {this, &TabFinancesBalance::onEfficiencyFailed});
}

void TabFinancesBalance::updateScreen(const GameModel& model) {
    if (!mLimitLabelColor)
        return;
    const Value money = model.object["money"];
    if (money.isNone() || money.toInt() != mMoneyShown)
        requestEfficiency();
}

void TabFinancesBalance::onEfficiency(const DataObject& answer) {
    if (isClosing())
        return;
    const int money = core()->profileManager()->getMoney();
    mMoneyShown = money;
    const int efficiency = answer.value["efficiency"].toInt();
    const int profit = answer.value["profitLastHour"].toInt();
    const int limit = core()->effectManager()->getEffect(EffectTypes::MAX_MONEY);

    require("mTextLine01")->setText(Locale::currency(money));
    require("mTextLine02")->setText(Locale::currency(limit));
    require("mTextLabelLine02")->setColor(money >= limit ? ColorUtils::COLOR_RED : *mLimitLabelColor);
    if (profit > 0) {
        const std::tm now = localNow();
        const int seconds = secondsUntilLimit(now.tm_hour, now.tm_min, money, profit, limit, dailyMoneyOfAssociation());
        // At or past the limit the seconds are zero or negative, so they are shown as 0.
        require("mTextLine03")->setText(Utils::formatTime(std::max(0, seconds), false, true));
    } else {
        require("mTextLine03")->setText("-");
    }
    require("mTextLine04")->setText(Locale::percentage(efficiency));
    if (!core()->accountManager()->hasMtxAccount(BALANCE_PLUS_ACCOUNT)) {
        const Ref<FXElement> plus = require("mTextPlusAccount");
        plus->setVisible(false);
        plus->setHeight(0);
    }
    invalidate();
    if (const auto overlay = core()->gameOverlay())
        overlay->removePreloaderFromActiveScreen();
}

// Leaves the texts and mMoneyShown as they were, so a later update with other money asks again.
void TabFinancesBalance::onEfficiencyFailed(const DataObject&) {
    if (const auto overlay = core()->gameOverlay())
        overlay->removePreloaderFromActiveScreen();
}
