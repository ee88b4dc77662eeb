#pragma once

#include "screens/base/AbstractTab.h"
#include "screens/finances/PlanningOfficeFinanceDTO.h"

#include <array>
#include <optional>

class FilterScreen;
class ScreenLoader;

/// Income, expenses or result by category, for today, yesterday or the whole playing time.
class TabFinancesOverview final : public AbstractTab {
public:
    static constexpr int STATE_FILTER_TODAY = 0;
    static constexpr int STATE_FILTER_YESTERDAY = 1;
    static constexpr int STATE_FILTER_ALLTIME = 2;
    static constexpr int FILTER_INCOME = 3;
    static constexpr int FILTER_EXPENSES = 4;
    static constexpr int FILTER_RESULT = 5;

    /// A line of the list: a category, or a good or train line beneath one.
    struct Row {
        bool isCategory = true;
        /// A text id.
        std::string label;
        int amount = 0;
        /// Categories only; a sub-row keeps its template's colour.
        std::optional<std::uint32_t> color;
    };

    explicit TabFinancesOverview(const Ref<Screen>& finances);
    ~TabFinancesOverview() override;

    /// The lines in their order, the goods lines only `withGoods` (a Plus account).
    static std::vector<Row> rows(const std::vector<PlanningOfficeFinanceDTO>& records, bool withGoods, int column);
    /// The result of every record, whatever the column.
    static int total(const std::vector<PlanningOfficeFinanceDTO>& records);

    /// The money has changed: the figures of the period shown are asked for again, so that the result keeps up.
    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void request(int period);
    void onBalance(const DataObject& answer);
    void fillRows();
    void selectColumn(FXButton& button);
    void openFilter();
    void onEntryChosen(Event& event);
    void onFilterDisposed(Event& event);
    void releaseFilter();

    int mPeriod = -1;
    int mColumn = FILTER_RESULT;
    Weak<FXButton> mColumnButton;
    std::array<std::vector<PlanningOfficeFinanceDTO>, 3> mRecords;
    ValueList mPeriodEntries;
    Ref<ScreenLoader> mScreenLoader;
    Ref<FilterScreen> mFilterScreen;
};
