#include "screens/statistics/PrestigeHandler.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

constexpr int LAST_ERA = 5;

std::string shown(std::int64_t value) {
    return value < 0 ? "-" : Locale::number(double(value));
}

} // namespace

ScreenData::ScreenData(const Value& answer) {
    const Value& ranking = answer["ranking"];
    for (int row = 0; row < CATEGORIES; ++row) {
        const Value rank = ranking.isRecord() || ranking.isList() ? ranking[PRESTIGE_MAP[row]] : Value();
        if (rank.isNull())
            mRanks[row] = -1;
        else if (!rank.isAbsent())
            mRanks[row] = rank.toInt() + 1;
    }
    for (const Value& entry : answer["balance"].items()) {
        const DataPrestigeDTO record{entry["type"].toInt(), entry["era"].toInt(), entry["amount"].toInt()};
        const auto* category = std::ranges::find(PRESTIGE_MAP, record.type);
        if (category == PRESTIGE_MAP.end() || record.era < 0 || record.era >= ERAS)
            continue;
        const auto row = size_t(category - PRESTIGE_MAP.begin());
        mSums[row] += record.amount;
        if (!mEras[size_t(record.era)][row])
            mEras[size_t(record.era)][row] = record;
    }
}

PrestigeView prestigeView(const ScreenData& data, int filter) {
    PrestigeView view;
    for (size_t row = 0; row < ScreenData::CATEGORIES; ++row) {
        const int rank = data.getRanks()[row].value_or(-1);
        if (filter == PrestigeHandler::ALL_ERAS) {
            const std::int64_t sum = data.getPrestigeSums()[row];
            view.rows[row] = {sum == 0 ? -1 : sum, rank};
            view.total += sum;
        } else if (filter >= 0 && filter < ScreenData::ERAS) {
            if (const auto& record = data.getPrestigeEras()[size_t(filter)][row]) {
                view.rows[row] = {record->amount, rank};
                view.total += record->amount;
            }
        }
    }
    return view;
}

std::vector<PrestigeHandler::EraFilter> PrestigeHandler::ERA_FILTER() {
    std::vector<EraFilter> entries = {{Locale::translate("IDS_ALL_ERAS"), ALL_ERAS}};
    for (int era = 0; era <= LAST_ERA; ++era)
        entries.push_back({Locale::translate("IDS_ERA") + " " + std::to_string(era + 1), era});
    entries.push_back({Locale::translate("IDS_ENDGAME"), ENDGAME});
    return entries;
}

int PrestigeHandler::offeredEras(int eraIndex) {
    return std::clamp(eraIndex, 0, LAST_ERA) + 2;
}

ValueList PrestigeHandler::eraItems() {
    const std::vector<EraFilter> entries = ERA_FILTER();
    const int offered = offeredEras(core()->gameManager()->getEra());
    ValueList items;
    for (int index = 0; index < offered; ++index)
        items.push_back(Value::record({{"label", entries[size_t(index)].label},
                                       {"isName", true},
                                       {"index", index},
                                       {"type", entries[size_t(index)].type}}));
    return items;
}

PrestigeHandler::PrestigeHandler(const Ref<FXScreen>& screen, const Ref<FXListBox>& list)
    : mScreen(screen), mList(list) {
    for (int row = 0; row < ScreenData::CATEGORIES; ++row) {
        const Ref<FXElement> container = screen->createElement("tUIContainerEra");
        if (const Ref<FXElement> stats = container->searchElementByName("mBtStats"))
            stats->setData(Value::record({{"ranking", row}}));
        container->require("mTextCategory")->setText(Locale::translate(ScreenData::LABELS[size_t(row)]));
        mRows.push_back(container);
        list->addRow(container);
    }
}

void PrestigeHandler::onPrestigeSuccess(const Value& answer, int filter) {
    mData.emplace(answer);
    populateData(filter);
}

void PrestigeHandler::populateData(int filter) {
    if (!mData)
        return;
    const PrestigeView view = prestigeView(*mData, filter);
    for (size_t row = 0; row < mRows.size(); ++row) {
        mRows[row]->require("mTextCategory")->setText(Locale::translate(ScreenData::LABELS[row]));
        mRows[row]->require("mTextRank")->setText(shown(view.rows[row].amount));
        mRows[row]->require("mTextPrestige")->setText(shown(view.rows[row].rank));
    }
    if (const Ref<FXScreen> screen = mScreen.lock())
        screen->require("mTextResultValue")->setText(Locale::number(double(view.total)));
}

void PrestigeHandler::dispose() {
    mRows.clear();
    mList = nullptr;
    mData.reset();
    RootObject::dispose();
}
