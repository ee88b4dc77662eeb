#pragma once

#include "system/UI/fxUI/FXButton.h"

class FXListBox;
class FXScreen;
class TrainScheduleEntry;

/// One stop in a schedule's list: its number, its place and its goods. In the portrait editor it is only an icon.
/// The content's data is {mapObject}.
class TrainScheduleListContainer final : public FXButton {
public:
    static constexpr int GOODS_SLOTS = 4;

    TrainScheduleListContainer(const Ref<FXLibrary>& library, Ref<TrainScheduleEntry> entry, int rank, bool dialog);
    ~TrainScheduleListContainer() override;

    /// "mImgLoad01" and so on, counted from 0.
    static Ref<FXElement> goodsSlot(const FXElement& holder, int index);
    /// Shows the slot with a good and its signed amount.
    static void fillGoodsSlot(FXElement& slot, int good, int amount);
    /// The two numbered free slots that a list without stops shows, for the load and the unload that it asks for;
    /// their template comes from `host`.
    static void addFreeSlots(const FXScreen& host, FXListBox& list);

    const Ref<TrainScheduleEntry>& entry() const { return mTrainScheduleEntry; }
    int rank() const { return mRank; }
    /// The number of goods that the row stands for.
    int stations() const { return mStations; }

    /// The last row alone can be deleted.
    void setLastStation(bool isLast);

    void dispose() override;

private:
    void onCreate() override;
    void updateDisplay();
    void showIcon();
    void showGoods();
    void showPlace();

    Ref<FXLibrary> mTemplates;
    Ref<FXElement> mConti;
    Ref<TrainScheduleEntry> mTrainScheduleEntry;
    int mRank;
    int mStations = 0;
    bool mIsCompact;
};
