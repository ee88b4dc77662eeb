/*
 * Draws one bar for each hour of revenue, scaled to the largest hour. The tab asks the server
 * once, when it has loaded; the answer is put in order by bars(), named by hourLabel() and drawn
 * row by row. An answer that is empty or not a list leaves the list untouched.
 */
#include "screens/finances/TabFinancesTurnover.h"

#include "screens/overlay/ScreenLoader.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"

#include <algorithm>

namespace {

constexpr const char* RED_BAR = "SpriteUIMeterStandardRed";

} // namespace

TabFinancesTurnover::TabFinancesTurnover(const Ref<Screen>& finances)
    : AbstractTab(finances, sharedLayout("FinancesTabTurnover")) {}

TabFinancesTurnover::~TabFinancesTurnover() = default;

// Looks up hours 0, -1 and so on to -24 in turn, whatever the order of the answer. Records for
// hours 0, -2 and -30 give two bars, 0 and -2.
std::vector<DataPlanningOfficeTurnoverDTO> TabFinancesTurnover::bars(const Value& answer) {
    std::vector<DataPlanningOfficeTurnoverDTO> records;
    for (const Value& entry : answer.items())
        records.emplace_back(entry);
    std::vector<DataPlanningOfficeTurnoverDTO> bars;
    for (int back = 0; back <= HOURS_BACK; ++back) {
        const auto found = std::ranges::find(records, -back, &DataPlanningOfficeTurnoverDTO::getHour);
        if (found != records.end())
            bars.push_back(*found);
    }
    return bars;
}

// Hour -1 gives the singular text with 1, and -5 the plural with 5. A positive hour is treated as
// the current one.
std::pair<const char*, int> TabFinancesTurnover::hourLabel(int hour) {
    const int back = std::max(0, -hour);
    return {back == 0 ? "IDS_REVENUE_LAST_HOUR_MOB" : back == 1 ? "IDS_TRAIN_AGE_HOUR" : "IDS_TRAIN_AGE_HOURS", back};
}

void TabFinancesTurnover::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mScreenLoader = make<ScreenLoader>();
    mScreenLoader->screenLoaderRequest("Budget", "GetLast24Hour", {}, {this, &TabFinancesTurnover::onTurnover});
}

void TabFinancesTurnover::onTurnover(const DataObject& answer) {
    if (isClosing() || !answer.value.isList() || answer.value.items().empty())
        return;
    const std::vector<DataPlanningOfficeTurnoverDTO> hours = bars(answer.value);
    // Starting from 0 means that hours without a positive amount leave it at 0, which the progress
    // below checks before dividing.
    int largest = 0;
    for (const DataPlanningOfficeTurnoverDTO& hour : hours)
        largest = std::max(largest, hour.getAmount());
    const auto list = require<FXListBox>("mLbTurnover");
    list->clearData();
    for (const DataPlanningOfficeTurnoverDTO& hour : hours) {
        const Ref<FXElement> row = createElement("tRow");
        // Labelled by its hour, so that an hour without revenue leaves a gap rather than shifting the labels.
        const auto [label, back] = hourLabel(hour.getHour());
        row->require("mTextHour")
            ->setText(back == 0 ? Locale::translate(label) : "-" + Locale::translate(label, {back}));
        const Ref<FXElement> bar = row->require("mProgressTurnover");
        if (hour.isNegativ())
            bar->require("mBar")->setImage(RED_BAR);
        const int amount = hour.getAmount();
        // An amount of 50 with a largest of 200 fills 25 percent. Zero and negative amounts get an
        // empty bar but keep their text.
        bar->setProgress(amount > 0 && largest > 0 ? 100.0 * amount / largest : 0);
        bar->setText(Locale::currency(amount));
        list->addRow(row);
    }
    require("mScrollableArea")->invalidate();
}

void TabFinancesTurnover::dispose() {
    mScreenLoader = kill(mScreenLoader);
    AbstractTab::dispose();
}
