#pragma once

#include "screens/base/AbstractTab.h"

#include <optional>

/// Money on hand, the bank's limit, when the limit will be reached at the last hour's profit, and the efficiency.
class TabFinancesBalance final : public AbstractTab {
public:
    explicit TabFinancesBalance(const Ref<Screen>& finances);

    /// Seconds from now, at the local time of day given, until the money reaches the limit: hour by hour, the
    /// association's daily money joining at the turn of the day, then the minutes of the last part hour. At or past
    /// the limit, the time since the start of the current hour.
    static int secondsUntilLimit(int hour, int minute, std::int64_t money, std::int64_t profit, std::int64_t limit,
                                 std::int64_t dailyMoney);

    /// Asks again unless the model tells of the money shown already.
    void updateScreen(const GameModel& model = {}) override;

private:
    void onLoadComplete() override;
    void requestEfficiency();
    void onEfficiency(const DataObject& answer);
    void onEfficiencyFailed(const DataObject& answer);

    /// -1 until the first answer.
    int mMoneyShown = -1;
    std::optional<std::uint32_t> mLimitLabelColor;
};
