#pragma once

#include "screens/base/AbstractTab.h"

/// The engines or the factory types that an era brings: the current one, or the next.
class ScenarioTabEra final : public AbstractTab {
public:
    static constexpr int MODE_TRAINS = 0;
    static constexpr int MODE_GOODS = 1;
    static constexpr int PASSENGERS = 49;

    ScenarioTabEra(const Ref<Screen>& scenario, std::string layoutFile);

    /// Before the tab first shows.
    void showNextEra();

    /// The goods whose factories first come in that era, in table order.
    static std::vector<int> newGoods(const Value& factories, int era);
    /// The engines of that era, by id.
    static std::vector<Value> engines(const Value& trains, int era);

    void onRadioButtonClick(FXRadioButton& button) override;

private:
    void onLoadComplete() override;
    void buildList();

    int mShownEra;
    int mMode = MODE_TRAINS;
};
