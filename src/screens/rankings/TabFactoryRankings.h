#pragma once

#include "screens/rankings/AbstractRanking.h"

/// The map's factories by level, investments, growth or waiting time: all of them, those of one good or those of one
/// town.
class TabFactoryRankings final : public AbstractRanking {
public:
    TabFactoryRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker);

    /// Makes a column button the selected one.
    void setSelectedButton(const Ref<FXButton>& button);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onRows(const ValueList& records) override;
    void onRowSelected(const Ref<FXElement>& row) override;
    void onFilterChosen(const Value& item) override;
    void onHighlight(Event& event);
    void reload();

    std::string mTownOrGoodID;
    int mSubMark = NO_MARK;
    Ref<FXButton> mSelectedColumn;
};
