#pragma once

#include "screens/train/upgrades/AbstractUpgradeContainer.h"

/// Whose upgrade a cell is: one train's, or that of all trains of an engine type.
struct UpgradeTarget {
    std::string trainID = {};
    int trainType = 0;
    /// It is installed on that train.
    bool buildIn = false;
};

/// Runs one cell of a grid of upgrades, an instance of "tUIUpgradeCell" that the host has placed. It owns the cell.
class TrainBuyUpgradeContainer final : public AbstractUpgradeContainer {
public:
    /// The selection was set: {techID, trainID, trainType, price}, and after a click also "container".
    static constexpr const char* UPDATE_EVENT = "TRAIN_BUY_UPGRADE_CONTAINER";

    enum Selection { DESELECT = -1, KEEP = 0, SELECT = 1 };

    TrainBuyUpgradeContainer(const Ref<FXElement>& element, int techID, UpgradeTarget tech = {},
                             ICouponScreen* parentScreen = nullptr, bool doHandleFreeCoupon = true);

    /// Only for a cell that is researched and not built in.
    void forceSelectionEvent(Selection selected, bool noDispatch = false);

    int costConst() const override { return mConstCost; }
    bool builtIn() const { return mAlreadyBuiltIn; }
    bool researched() const { return mResearched; }
    Ref<FXCheckBox> checkBox() const;
    /// One of `UpgradeTypes`.
    int type() const { return mConstData["type"].toInt(); }
    int effect() const { return mConstData["effect"].toInt(); }
    int techID() const { return mTechID; }
    bool selected() const { return mSelected; }

private:
    void onCreate() override;
    bool isOnEveryTrainOfType() const;
    void showBuiltIn();
    void onUpgradeActivate();
    Value describeSelection() const;

    int mTechID;
    UpgradeTarget mTarget;
    Value mConstData;
    int mConstCost = 0;
    bool mAlreadyBuiltIn = false;
    bool mResearched = false;
};
