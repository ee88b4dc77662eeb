#pragma once

#include "screens/city/AbstractCityOverview.h"

/// The goods tab of a city: what it needs to grow, what else it buys, and its passengers.
class CityOverview final : public AbstractCityOverview {
public:
    explicit CityOverview(const Ref<City>& city);

    void onListBoxChange(FXListBox& list) override;

private:
    void onLoadComplete() override;
    void initData() override;
    void showHeader();
    /// The storage rows of the goods with that priority, dearest first.
    ValueList goodsWith(int priority) const;
    void prepareData(FXListBox& list, const ValueList& entries, bool required);
};
