/*
 * Lists the balance of a chosen period by category, in one of three columns: result, income or
 * expenses. Each period has its own slot of records, filled when its answer arrives, and the list
 * is always drawn from the slot of the period selected. Changing the column only redraws, since
 * each record carries all three figures, while changing the period redraws and then asks the
 * server. The period's number ties everything together: it indexes the day ranges, the menu
 * entries and the record slots, and travels with each request.
 */
#include "screens/finances/TabFinancesOverview.h"

#include "enums/vestrel/BalanceSubTypeTrain.h"
#include "enums/vestrel/BalanceType.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/utils/ColorUtils.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

constexpr int OVERVIEW_PLUS_ACCOUNT = 0;
/// The farthest day back that the whole playing time reaches.
constexpr int ALL_DAYS = 999;

// A menu entry's text id and the range of days back that is sent to the server, with 0 for today.
struct Period {
    const char* label;
    int nearer;
    int farther;
};

// The order must match the STATE_FILTER constants, because their values are used as indexes here,
// in mPeriodEntries and in mRecords. The number of entries must also equal the size of mRecords.
constexpr std::array<Period, 3> PERIODS = {
    {{"IDS_TODAY", 0, 0}, {"IDS_YESTERDAY", 1, 1}, {"IDS_COMPLETE_PLAYTIME", 0, ALL_DAYS}}};

struct Column {
    const char* button;
    int column;
};

constexpr std::array<Column, 3> COLUMNS = {{{"mBtGewinn", TabFinancesOverview::FILTER_RESULT},
                                            {"mBtIncome", TabFinancesOverview::FILTER_INCOME},
                                            {"mBtExpenses", TabFinancesOverview::FILTER_EXPENSES}}};

struct Category {
    const char* label;
    int type;
};

constexpr std::array<Category, 5> CATEGORIES_AFTER_TRAINS = {{{"IDS_FACTORIES", BalanceType::FACTORIES},
                                                              {"IDS_STATION", BalanceType::BUILDINGS},
                                                              {"IDS_CHAINING", BalanceType::CHAINING},
                                                              {"IDS_BIDS", BalanceType::TENDERING},
                                                              {"IDS_MISC", BalanceType::OTHERS}}};

// Indexed directly by the train sub type in rows(), so the order must follow BalanceSubTypeTrain
// from TRAINS to UPGRADES.
constexpr std::array<const char*, 5> TRAIN_LINES = {"IDS_LOCOS", "IDS_WAGGONS", "IDS_MAINTENANCE", "IDS_NEW_TRACKS",
                                                    "IDS_UPGRADES"};

// A column that is neither income nor expenses counts as the result.
int amountIn(const PlanningOfficeFinanceDTO& record, int column) {
    return column == TabFinancesOverview::FILTER_INCOME     ? record.getIncome()
           : column == TabFinancesOverview::FILTER_EXPENSES ? record.getOutcome()
                                                            : record.getDiff();
}

// Sums every record of the type; without one the row shows 0. Expenses are signed, so the result
// is a plain addition: income 500 and outcome -700 give -200, in red. The income column stays
// black whatever its sign.
TabFinancesOverview::Row categoryRow(const std::vector<PlanningOfficeFinanceDTO>& records, const char* label, int type,
                                     int column) {
    int income = 0;
    int outcome = 0;
    for (const PlanningOfficeFinanceDTO& record : records) {
        if (record.getType() == type) {
            income += record.getIncome();
            outcome += record.getOutcome();
        }
    }
    const int amount = column == TabFinancesOverview::FILTER_INCOME     ? income
                       : column == TabFinancesOverview::FILTER_EXPENSES ? outcome
                                                                        : income + outcome;
    const bool negative = column != TabFinancesOverview::FILTER_INCOME && amount < 0;
    return {true, label, amount, negative ? ColorUtils::COLOR_RED : ColorUtils::COLOR_BLACK};
}

} // namespace

TabFinancesOverview::TabFinancesOverview(const Ref<Screen>& finances)
    : AbstractTab(finances, sharedLayout("FinancesTabOverview")) {}

TabFinancesOverview::~TabFinancesOverview() = default;

std::vector<TabFinancesOverview::Row> TabFinancesOverview::rows(const std::vector<PlanningOfficeFinanceDTO>& records,
                                                                bool withGoods, int column) {
    std::vector<Row> rows;
    rows.push_back(categoryRow(records, "IDS_TRANSPORTS", BalanceType::TRANSPORT, column));
    if (withGoods) {
        std::vector<PlanningOfficeFinanceDTO> goods;
        std::ranges::copy_if(records, std::back_inserter(goods), [](const PlanningOfficeFinanceDTO& record) {
            return record.getType() == BalanceType::TRANSPORT;
        });
        // Orders the goods by sub type; records with the same sub type keep the order in which the
        // server sent them, and each gets its own line.
        std::ranges::stable_sort(goods, std::less(), &PlanningOfficeFinanceDTO::subType);
        for (const PlanningOfficeFinanceDTO& good : goods)
            rows.push_back(
                {false, "IDS_RESS_" + Utils::ndigits(good.getSubType(), 3), amountIn(good, column), std::nullopt});
    }
    rows.push_back(categoryRow(records, "IDS_LICENCES", BalanceType::LICENCES, column));
    rows.push_back(categoryRow(records, "IDS_TRAINS_AND_TRACKS", BalanceType::TRAINS, column));
    // Each train line appears even without a record, then with 0. It takes the first record of its
    // sub type, whereas the category row above adds up all records of the type.
    for (int line = BalanceSubTypeTrain::TRAINS; line <= BalanceSubTypeTrain::UPGRADES; ++line) {
        const auto found = std::ranges::find_if(records, [line](const PlanningOfficeFinanceDTO& record) {
            return record.getType() == BalanceType::TRAINS && record.getSubType() == line;
        });
        rows.push_back(
            {false, TRAIN_LINES[size_t(line)], found == records.end() ? 0 : amountIn(*found, column), std::nullopt});
    }
    for (const Category& category : CATEGORIES_AFTER_TRAINS)
        rows.push_back(categoryRow(records, category.label, category.type, column));
    return rows;
}

// Includes records whose type has no line in the list, so it need not equal the sum of the rows.
int TabFinancesOverview::total(const std::vector<PlanningOfficeFinanceDTO>& records) {
    int sum = 0;
    for (const PlanningOfficeFinanceDTO& record : records)
        sum += record.getDiff();
    return sum;
}

void TabFinancesOverview::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // The column number stored on each button is what onButtonClick recognises and selectColumn
    // reads back.
    for (const Column& column : COLUMNS)
        require<FXButton>(column.button)->setData(Value::record({{"column", column.column}}));
    // This button matches the initial mColumn, FILTER_RESULT, so the selection shown and the
    // figures agree from the start.
    const Ref<FXButton> result = require<FXButton>("mBtGewinn");
    result->setState("selected");
    result->setFixedState(true);
    mColumnButton = result;
    for (size_t index = 0; index < PERIODS.size(); ++index)
        mPeriodEntries.push_back(Value::record(
            {{"label", Locale::translate(PERIODS[index].label)}, {"isName", true}, {"type", int(index)}}));
    mPeriod = STATE_FILTER_TODAY;
    require("mBtFilter")->require("mLabel")->setLiteralText(mPeriodEntries[0]["label"].toString());
    // No records have arrived yet, so this draws the categories and train lines with zeros until
    // the answer comes.
    fillRows();
    request(mPeriod);
}

// Sends the period along as "state", which onBalance needs to file the answer. The loader is
// created on first use and kept for later requests.
void TabFinancesOverview::request(int period) {
    if (!mScreenLoader)
        mScreenLoader = make<ScreenLoader>();
    const Period& days = PERIODS[size_t(period)];
    mScreenLoader->screenLoaderRequest("Budget", "getBalance", {days.nearer, days.farther},
                                       {this, &TabFinancesOverview::onBalance}, {}, Value::record({{"state", period}}));
}

void TabFinancesOverview::updateScreen(const GameModel&) {
    // The period is -1 until onLoadComplete has chosen one, and would be no valid index.
    if (mPeriod < 0 || isClosing())
        return;
    // The money changes every few seconds while trains run, so the figures are brought up to date without a spinner.
    const Period& days = PERIODS[size_t(mPeriod)];
    serverCall("Budget", "getBalance", {days.nearer, days.farther}, {this, &TabFinancesOverview::onBalance}, {},
               Value::record({{"state", mPeriod}}));
}

void TabFinancesOverview::onBalance(const DataObject& answer) {
    if (isClosing() || !answer.value.isList())
        return;
    // The period comes from the answer, not from mPeriod, as the player may have switched
    // meanwhile. If today's answer (0) arrives after a switch to yesterday (1), it goes into slot
    // 0 and the list still shows slot 1.
    const int period = answer.getAdditionalData()["state"].toInt();
    if (period < 0 || period >= int(mRecords.size()))
        return;
    std::vector<PlanningOfficeFinanceDTO> records;
    for (const Value& entry : answer.value.items())
        records.emplace_back(entry);
    mRecords[size_t(period)] = std::move(records);
    fillRows();
}

void TabFinancesOverview::fillRows() {
    // The clamp keeps the initial -1 from being used as an index.
    const std::vector<PlanningOfficeFinanceDTO>& records = mRecords[size_t(std::max(mPeriod, 0))];
    const bool withGoods = core()->accountManager()->hasMtxAccount(OVERVIEW_PLUS_ACCOUNT);
    const auto list = require<FXListBox>("mLbFinances");
    list->clearData();
    for (const Row& line : rows(records, withGoods, mColumn)) {
        const Ref<FXElement> row = createElement(line.isCategory ? "tRow" : "tRowChild");
        const std::string amount = Locale::currency(line.amount);
        // Each line is headed by its name: a text that also runs in a sentence, as the wagons of "8 wagons" do,
        // begins with a capital here.
        std::string label = Locale::translate(line.label);
        // Only the letters a to z are raised; a label that starts with a digit or a multi-byte
        // character stays as it is.
        if (!label.empty() && label[0] >= 'a' && label[0] <= 'z')
            label[0] = char(label[0] - 'a' + 'A');
        // A line beneath a category shows its amount where a category shows its name.
        row->require("mTextCategory")->setText(line.isCategory ? label : amount);
        const Ref<FXElement> value = row->require("mTextCategoryValue");
        value->setText(line.isCategory ? amount : label);
        if (line.color)
            value->setColor(*line.color);
        list->addRow(row);
    }
    const int sum = total(records);
    const Ref<FXElement> result = require("mTextResultValue");
    result->setText(Locale::currency(sum));
    // A sum of exactly 0 counts as a gain and is green.
    result->setColor(sum >= 0 ? ColorUtils::COLOR_GREEN : ColorUtils::COLOR_RED);
    list->invalidate();
}

void TabFinancesOverview::selectColumn(FXButton& button) {
    // The previous button is held weakly and may be gone. A click on the selected button itself
    // skips the reset, so it stays selected.
    if (const Ref<FXButton> previous = mColumnButton.lock(); previous && previous.get() != &button) {
        previous->setFixedState(false);
        previous->setState("default");
    }
    button.setState("selected");
    button.setFixedState(true);
    mColumnButton = Ref<FXButton>(&button);
    mColumn = button.data()["column"].toInt();
    fillRows();
}

// Clicks on the filter button are ignored while a menu is open, so there is at most one. The base
// class receives every click, handled here or not.
void TabFinancesOverview::onButtonClick(FXButton& button) {
    if (button.data().has("column"))
        selectColumn(button);
    else if (button.hasName("mBtFilter") && !mFilterScreen)
        openFilter();
    AbstractTab::onButtonClick(button);
}

void TabFinancesOverview::openFilter() {
    mFilterScreen = make<FilterScreen>(FilterScreen::TEXT_MODE);
    mFilterScreen->setItems(mPeriodEntries);
    mFilterScreen->setDefaultItem(mPeriod);
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &TabFinancesOverview::onEntryChosen});
    registerEventListener(mFilterScreen, FXPropertyContainer::DISPOSE_EVENT,
                          {this, &TabFinancesOverview::onFilterDisposed});
    if (const Ref<Screen> finances = getScreenContainer())
        finances->addChild(mFilterScreen);
}

// Choosing the period already shown just closes the menu. A new one first draws the records last
// received for it, or zeros, and then requests fresh figures.
void TabFinancesOverview::onEntryChosen(Event& event) {
    const int period = event.getParam()["type"].toInt();
    if (period != mPeriod && period >= 0 && period < int(PERIODS.size())) {
        mPeriod = period;
        require("mBtFilter")->require("mLabel")->setLiteralText(mPeriodEntries[size_t(period)]["label"].toString());
        fillRows();
        request(period);
    }
    // The member is emptied and the listeners are released before the kill, so that the menu's
    // dispose event doesn't lead back into this tab.
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(menu);
        kill(menu);
    }
}

void TabFinancesOverview::onFilterDisposed(Event&) {
    releaseFilter();
}

// For a menu that is already being disposed: it drops the reference and the listeners but does not
// kill it again.
void TabFinancesOverview::releaseFilter() {
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr))
        releaseEventListeners(menu);
}

// The menu was added to the surrounding screen, not to this tab, so the tab takes it down itself
// before the base class is disposed.
void TabFinancesOverview::dispose() {
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(menu);
        kill(menu);
    }
    mScreenLoader = kill(mScreenLoader);
    AbstractTab::dispose();
}
