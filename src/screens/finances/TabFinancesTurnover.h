#pragma once

#include "screens/base/AbstractTab.h"
#include "screens/finances/DataPlanningOfficeTurnoverDTO.h"

class ScreenLoader;

/// The revenue of the current hour and of up to 24 before it, one bar an hour.
class TabFinancesTurnover final : public AbstractTab {
public:
    static constexpr int HOURS_BACK = 24;

    explicit TabFinancesTurnover(const Ref<Screen>& finances);
    ~TabFinancesTurnover() override;

    /// The current hour first, then each earlier hour that has a record; the first record of an hour counts.
    static std::vector<DataPlanningOfficeTurnoverDTO> bars(const Value& answer);
    /// The text id that labels the bar of that hour (0 or negative), and the hours back that it names.
    static std::pair<const char*, int> hourLabel(int hour);

    void dispose() override;

private:
    void onLoadComplete() override;
    void onTurnover(const DataObject& answer);

    Ref<ScreenLoader> mScreenLoader;
};
