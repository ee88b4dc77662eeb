#pragma once

#include "screens/vehicles/VehicleListProperties.h"
#include "system/basic/RootObject.h"

class FXCheckBox;
class FXListBox;
class FXScreen;
class FilterScreen;
class Train;

/// Which trains a `VehicleList` shows, and whether its rows can be tapped.
struct VehicleListOptions {
    VehicleListProperties::Mode mode = VehicleListProperties::DEFAULT;
    /// The train whose schedule is copied in `MULTI_SCHEDULE`.
    Ref<Train> adoptFromTrain = {};
    bool allowSelection = true;
    bool showMuseum = false;
    bool hideBonus = false;
};

/// Fills a list box of its host with the player's trains, in the order that all such lists share, and keeps the
/// selection that the rows' check boxes make. Every refill empties the selection.
class VehicleList final : public RootObject {
public:
    using Trains = std::vector<Ref<Train>>;

    static constexpr const char* FREE_SLOT_ROW = "tUIContainerFreeSlotModified";

    /// The rows come from the host's templates. The list is filled at once.
    VehicleList(const Ref<FXScreen>& host, const Ref<FXListBox>& listbox, VehicleListOptions options = {});
    ~VehicleList() override;

    const Trains& trains() const { return mTrains; }
    /// In the order in which they were selected.
    const Trains& selectedTrains() const { return mSelectedTrains; }

    /// Refills by the shared sort key.
    void fillSortedListbox();
    /// Refills by another key, which is not remembered.
    void sortTrainList(std::string_view category);
    /// Lets the player choose the order, in a popup on `parent`.
    void openFilterScreen(FXScreen& parent);

    /// Has the selection follow a box. With `forceToggle` the box is first flipped as by a tap.
    void toggleBox(FXCheckBox& box, bool forceToggle = false);
    void toggleTrain(const Ref<Train>& train, bool forceToggle = false);
    /// A double tap: all trains of that engine take the state that the first tap gave the box. `forceMouseUp` tells
    /// that the second tap was on the row, and so has not flipped the box back.
    void toggleSameTypeBoxes(FXCheckBox& box, bool forceMouseUp);
    void selectAll();
    void deSelectAll();
    /// Leaves exactly these trains selected, in this order, as far as they can be.
    void selectTrains(const Trains& trains);
    /// As if the player had chosen that item of the sort popup.
    void chooseFilter(int index);

    void dispose() override;

private:
    struct Choice {
        Ref<FXCheckBox> box;
        Ref<Train> train;
    };

    void onItemChoosen(Event& event);
    void choose(const Value& item);
    void onDisposeFilterScreen();
    void fill(const Trains& sorted);
    bool isListed(const Train& train) const;
    bool canAdoptSchedule(const Train& train) const;
    void addFreeSlotRow();
    const Choice* choiceOf(const FXCheckBox& box) const;
    bool isSelectable(const Choice& choice) const;

    Weak<FXScreen> mHost;
    Ref<FXListBox> mLb;
    VehicleListOptions mOptions;
    Ref<FilterScreen> mFilterScreen;
    bool mDescendingTrain;
    int mSelectedFilter;
    Trains mTrains;
    Trains mSelectedTrains;
    std::vector<Choice> mCheckBoxes;
};
