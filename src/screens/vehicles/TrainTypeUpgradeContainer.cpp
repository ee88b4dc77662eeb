/*
 * Makes the rows and upgrade cells for one engine type and puts them into a list that it shares
 * with the other blocks. At first only the header row exists; setContainers() makes the rest once,
 * on the first unfolding or when a selection needs the cells. One group of cells stands for the
 * whole type and a further group for each train. A tick travels from the cell through
 * onCellSelected() to the owner, which copies ticks of type cells to the trains and shares out the
 * coupons. Folding only takes the rows out of the list, so cells and ticks live until dispose().
 */
#include "screens/vehicles/TrainTypeUpgradeContainer.h"

#include "manager/core/Core.h"
#include "manager/train/TechManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "region/trains/TrainProperties.h"
#include "screens/train/upgrades/TrainBuyUpgradeContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <algorithm>

namespace {

// A row of the template must have at least this many children, since fillTechContainer() fetches
// them by index.
constexpr int CELLS_PER_ROW = 3;

// The test for ticking in bulk: the upgrade is researched and the train does not have it yet.
bool canTick(const TrainBuyUpgradeContainer& cell) {
    return cell.researched() && !cell.builtIn();
}

TrainBuyUpgradeContainer::Selection selection(bool value) {
    return value ? TrainBuyUpgradeContainer::SELECT : TrainBuyUpgradeContainer::DESELECT;
}

} // namespace

// One train's cells

TrainTypeUpgradeContainerData::TrainTypeUpgradeContainerData(UpgradeCells cells, Ref<Train> train)
    : mUpgradesData(std::move(cells)), mTrain(std::move(train)) {
    // Dearest first, so a walk that spends coupons or money in this order serves the dearest
    // upgrades of the train first. Equal prices keep the order in which the cells were made.
    std::ranges::stable_sort(mUpgradesData, std::greater{}, &TrainBuyUpgradeContainer::price);
}

// With ticked cells of 500, 300 and 200 and a coupon on the first, the result is 500. The coupon
// flags must be up to date before this is called.
int TrainTypeUpgradeContainerData::costs() const {
    int costs = 0;
    for (const Ref<TrainBuyUpgradeContainer>& cell : mUpgradesData) {
        if (cell->selected() && !cell->useCoupon() && !cell->builtIn())
            costs += cell->price();
    }
    return costs;
}

// Cells paid by coupon count as well, so the number can be above zero while costs() is 0.
int TrainTypeUpgradeContainerData::numSelectedUpgrades() const {
    return static_cast<int>(std::ranges::count_if(mUpgradesData, &TrainBuyUpgradeContainer::selected));
}

// Silent because the owner calls this while it handles a tick; an event from each cell would start
// that handler again.
void TrainTypeUpgradeContainerData::selectTech(int techID, bool value) const {
    for (const Ref<TrainBuyUpgradeContainer>& cell : mUpgradesData) {
        if (cell->techID() == techID && canTick(*cell))
            cell->forceSelectionEvent(selection(value), true);
    }
}

// Walks a copy, so the loop stays valid whatever a listener does to the record's own list while
// the events go out.
void TrainTypeUpgradeContainerData::setSelectAll(bool value) const {
    for (const Ref<TrainBuyUpgradeContainer>& cell : std::vector(mUpgradesData)) {
        if (canTick(*cell))
            cell->forceSelectionEvent(selection(value));
    }
}

// The block

TrainTypeUpgradeContainer::TrainTypeUpgradeContainer(int trainType, FXScreen& screen, ICouponScreen& coupons,
                                                     const Ref<FXListBox>& list, bool museum)
    : mTrainType(trainType), mMuseum(museum), mScreen(&screen), mCoupons(&coupons), mList(list) {
    mContainerCategory = screen.createElement("tContainerCategory");
    mContainerCategory->require("mTextCategory")
        ->setText(translate("IDS_UPGRADE_ALL", {translate(TrainProperties::getName(trainType))}));
    mContainerCategory->require("mImgTrain")->setImage("Trains/" + std::to_string(trainType));
    mList->addRow(mContainerCategory);
}

TrainTypeUpgradeContainer::~TrainTypeUpgradeContainer() = default;

// Only makes the rows and leaves the list alone; expandButtonClick() inserts them. The order in
// which they enter mContainer is the order on screen: the type's title and cells, then a title and
// cells for each train.
void TrainTypeUpgradeContainer::setContainers() {
    if (std::exchange(mInitialized, true))
        return;
    const Ref<FXScreen> screen = mScreen.lock();
    const auto addRow = [&](const char* name) { return mContainer.emplace_back(screen->createElement(name)); };

    addRow("tContainerName")->require("mTextName")->setText("IDS_UPGRADE_EVERY_TRAIN");
    // Without a train, the cells stand for the whole type.
    mTrainTypeUpgradeContainer = fillTechContainer(addRow("tContainerGroup"), nullptr);
    for (const Ref<Train>& train : core()->trainManager()->getSortedTrains(true, mTrainType, mMuseum)) {
        addRow("tContainerName")->require("mTextName")->setLiteralText(train->trainProperties()->name());
        mTrainUpgradeContainers.emplace_back(fillTechContainer(addRow("tContainerEngine"), train), train);
    }
}

// Asks for researched and unresearched upgrades separately, groups them by type, and lays them out
// three to a row in the children that the row template already has.
UpgradeCells TrainTypeUpgradeContainer::fillTechContainer(const Ref<FXElement>& container, const Ref<Train>& train) {
    struct Entry {
        int type;
        int techID;
    };
    std::vector<Entry> entries;
    for (const bool researched : {true, false}) {
        for (const Value& row : core()->techManager()->getTrainUpgradesByType(mTrainType, researched))
            entries.push_back({row["type"].toInt(), row["ID"].toInt()});
    }
    // The stable sort keeps researched upgrades ahead within a type: researched A (type 2) and B
    // (type 1), then unresearched C (type 1), become B, C, A.
    std::ranges::stable_sort(entries, {}, &Entry::type);

    const Ref<FXScreen> screen = mScreen.lock();
    UpgradeCells cells;
    Ref<FXElement> row;
    double rowHeight = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Index 4 lands in the second row, second cell: 4 / 3 = 1 and 4 % 3 = 1.
        if (index % CELLS_PER_ROW == 0) {
            row = screen->createElement("tContainerUpgradeRow");
            rowHeight = row->height();
            row->setY(rowHeight * double(index / CELLS_PER_ROW));
            container->addChild(row);
        }
        const Ref<FXElement> cell = row->getChildAt(int(index % CELLS_PER_ROW));
        cell->setVisible(true);
        // A cell for a train carries its ID and whether the upgrade is installed; a cell for the
        // type carries only the type.
        const UpgradeTarget target =
            train ? UpgradeTarget{.trainID = train->getID(),
                                  .buildIn = train->trainUpgrade()->isInstalled(entries[index].techID)}
                  : UpgradeTarget{.trainType = mTrainType};
        cells.push_back(make<TrainBuyUpgradeContainer>(cell, entries[index].techID, target, mCoupons, false));
        registerEventListener(cells.back(), TrainBuyUpgradeContainer::UPDATE_EVENT,
                              {this, &TrainTypeUpgradeContainer::onCellSelected});
    }
    // Rounds up to whole rows: 7 entries give (7 + 2) / 3 = 3 rows, and no entries give a height
    // of 0.
    const double rows = double((entries.size() + CELLS_PER_ROW - 1) / CELLS_PER_ROW);
    container->setHeight(rowHeight * rows);
    return cells;
}

void TrainTypeUpgradeContainer::onCellSelected(Event& event) {
    dispatchEvent(UPDATE_EVENT, event.getParam());
}

// The header's index is looked up at each unfolding, because other blocks in the same list shift
// it. With the header at 4, the rows go in at 5, 6, 7 and so on.
void TrainTypeUpgradeContainer::expandButtonClick() {
    if (mExtended) {
        for (const Ref<FXElement>& row : mContainer) {
            if (const int index = mList->getRowIndex(row); index >= 0)
                mList->removeRow(index);
        }
    } else {
        setContainers();
        int index = mList->getRowIndex(mContainerCategory);
        for (const Ref<FXElement>& row : mContainer)
            mList->addRowAt(row, ++index);
    }
    mExtended = !mExtended;
    mContainerCategory->require("mBtExpand.mIcon")->setImage(mExtended ? "Shapes/ShpUp" : "Shapes/ShpDown");
    mList->updateSize();
}

// Makes the cells first, as a block that was never unfolded has none to tick. The type's cells
// change silently, since their events would make the owner apply each upgrade to the trains again;
// the trains' cells do send theirs.
void TrainTypeUpgradeContainer::setSelectAll(bool value) {
    setContainers();
    for (const Ref<TrainBuyUpgradeContainer>& cell : mTrainTypeUpgradeContainer) {
        if (canTick(*cell) && cell->selected() != value)
            cell->forceSelectionEvent(selection(value), true);
    }
    for (const TrainTypeUpgradeContainerData& record : mTrainUpgradeContainers)
        record.setSelectAll(value);
}

// Rows that are in the list at this moment are left to it, and only folded ones are disposed of
// here. The owner must therefore dispose of its blocks before it clears the list, and mList is let
// go last.
void TrainTypeUpgradeContainer::dispose() {
    killArray(mTrainTypeUpgradeContainer);
    for (TrainTypeUpgradeContainerData& record : mTrainUpgradeContainers) {
        for (const Ref<TrainBuyUpgradeContainer>& cell : record.upgradesData())
            kill(cell);
    }
    mTrainUpgradeContainers.clear();
    for (const Ref<FXElement>& row : std::exchange(mContainer, {})) {
        if (mList->getRowIndex(row) < 0)
            row->dispose();
    }
    mContainerCategory = nullptr;
    mList = nullptr;
    RootObject::dispose();
}
