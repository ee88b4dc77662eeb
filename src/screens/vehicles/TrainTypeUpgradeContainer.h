#pragma once

#include "system/basic/RootObject.h"

class FXElement;
class FXListBox;
class FXScreen;
class ICouponScreen;
class Train;
class TrainBuyUpgradeContainer;

using UpgradeCells = std::vector<Ref<TrainBuyUpgradeContainer>>;

/// The upgrade cells of one train in `TrainsMultiUpgrades`, the dearest first.
class TrainTypeUpgradeContainerData final {
public:
    TrainTypeUpgradeContainerData(UpgradeCells cells, Ref<Train> train);

    const UpgradeCells& upgradesData() const { return mUpgradesData; }
    const Ref<Train>& train() const { return mTrain; }
    /// The money for the ticked cells that no coupon pays.
    int costs() const;
    int numSelectedUpgrades() const;
    /// Ticks or unticks that upgrade, without an event.
    void selectTech(int techID, bool value) const;
    /// Every cell that can be ticked, each with its event.
    void setSelectAll(bool value) const;

private:
    UpgradeCells mUpgradesData;
    Ref<Train> mTrain;
};

/// One engine type's block in `TrainsMultiUpgrades`: a header row that unfolds the cells for every train of the type
/// and those of each train. The cells are made when the block first unfolds, or when a choice needs them.
class TrainTypeUpgradeContainer final : public RootObject {
public:
    /// Each cell's "TRAIN_BUY_UPGRADE_CONTAINER", passed on with the same parameter.
    static constexpr const char* UPDATE_EVENT = "UPGRADE_SELECTED";

    /// Adds the header row to the list.
    TrainTypeUpgradeContainer(int trainType, FXScreen& screen, ICouponScreen& coupons, const Ref<FXListBox>& list,
                              bool museum);
    ~TrainTypeUpgradeContainer() override;

    int trainType() const { return mTrainType; }
    bool extended() const { return mExtended; }
    bool initialized() const { return mInitialized; }
    const Ref<FXElement>& header() const { return mContainerCategory; }
    const std::vector<TrainTypeUpgradeContainerData>& vecContainerData() const { return mTrainUpgradeContainers; }
    const UpgradeCells& typeContainer() const { return mTrainTypeUpgradeContainer; }

    /// Makes the rows and cells once.
    void setContainers();
    /// Shows the rows under the header, or takes them away again with their ticks kept.
    void expandButtonClick();
    /// Ticks or unticks whatever can be.
    void setSelectAll(bool value);

    void dispose() override;

private:
    UpgradeCells fillTechContainer(const Ref<FXElement>& container, const Ref<Train>& train);
    void onCellSelected(Event& event);

    int mTrainType;
    bool mMuseum;
    Weak<FXScreen> mScreen;
    ICouponScreen* mCoupons;
    Ref<FXListBox> mList;
    Ref<FXElement> mContainerCategory;
    std::vector<Ref<FXElement>> mContainer;
    UpgradeCells mTrainTypeUpgradeContainer;
    std::vector<TrainTypeUpgradeContainerData> mTrainUpgradeContainers;
    bool mExtended = false;
    bool mInitialized = false;
};
