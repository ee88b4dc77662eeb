#pragma once

#include "tutorial/screens/TutorialScreen.h"

#include <set>

class FXListBox;
class WaggonRowView;

/// The tutorial's waggon depot: the wood row, and the grain row once the lessons reach grain, with a fixed order of
/// two waggons. The page charges nothing itself: the step that its buy button resolves grants the waggons and
/// charges what the page showed.
class TutorialVehiclesTabWaggons final : public TutorialTab {
public:
    /// Waggons in the order until the player changes it.
    static constexpr int DEFAULT_COUNTER = 2;
    /// The depot's price of a waggon, of every good.
    static constexpr int WAGGON_PRICE = 5000;

    /// What an order of that many waggons costs.
    static int orderCost(int counter) { return WAGGON_PRICE * counter; }
    /// The goods with a row at a step, in the order of the rows.
    static std::vector<int> depotGoods(int step);

    explicit TutorialVehiclesTabWaggons(const Ref<Screen>& vehicles);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void fillList();
    void addRow(int good);
    /// The row that holds the button, or the current one.
    Ref<WaggonRowView> rowOf(const FXElement& button) const;
    void showCounter(const WaggonRowView& row);
    void updatePrice();

    Ref<FXListBox> mLb;
    std::vector<Ref<WaggonRowView>> mRows;
    /// The row added last, which the stepper, the price and the purchase act on.
    Ref<WaggonRowView> mWaggonContainer;
    int mNumCounter = DEFAULT_COUNTER;
    /// Goods ordered while the page shows: their rows take no second order.
    std::set<int> mOrdered;
};
