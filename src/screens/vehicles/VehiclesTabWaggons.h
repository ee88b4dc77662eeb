#pragma once

#include "screens/base/AbstractTab.h"

class FXListBox;
class WaggonListContainer;
class waggonData;

/// The waggon depot: one row for each good that the player's network reaches in this era, in which waggons are bought
/// and free ones sold. While one row has a pending change, the others are locked.
class VehiclesTabWaggons final : public AbstractTab {
public:
    VehiclesTabWaggons(const Ref<Screen>& vehicles, std::string screenFile);
    ~VehiclesTabWaggons() override;

    /// Waggons bought or sold: the rows show the stock anew.
    void updateScreen(const GameModel& model = {}) override;
    void dispose() override;

    /// The stock records that have a row, in the order of the rows: by first era, the available first, then by good.
    static std::vector<Ref<waggonData>> listedStock();

private:
    void onLoadComplete() override;
    void fillList();
    void addRow(const waggonData& stock);
    void onStatus(Event& event);
    void showHint(std::string_view text);

    Ref<FXListBox> mLbWaggons;
    std::vector<Ref<WaggonListContainer>> mRows;
};
