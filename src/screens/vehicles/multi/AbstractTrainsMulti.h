#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"
#include "screens/vehicles/VehicleListProperties.h"

#include <optional>
#include <string>

class FXCheckBox;
class FilterScreen;
class FXListBox;
class Train;
class VehicleList;

/// Base of the overlays that apply one action to a selection of the player's trains. It lists the trains in the mode
/// of its action with a check box each, keeps select-all, select-none and the sort in step with the list, and turns a
/// second tap on a train within 400 ms into a choice of every train of that engine. The subclass prices the selection,
/// puts the total on "mBtConfirm", and sends its request under the HUD's busy indicator.
///
/// Opened by a fleet tab, which listens for its "disposeEvent" to let go of it.
class AbstractTrainsMulti : public Screen, public IMoneyDataScreen {
public:
    ~AbstractTrainsMulti() override;

    /// The fleet was reloaded.
    virtual void updateScreen() {}
    /// The player's money changed; the new amount is in the model.
    void updateUI(const GameModel& /*model*/) override {}

    void onButtonClick(FXButton& button) override;
    void onCheckboxClick(FXCheckBox& box) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

protected:
    /// Two taps on one train closer than this choose its whole engine type.
    static constexpr std::int64_t DOUBLE_TAP_MS = 400;

    /// The subclass loads its layout.
    AbstractTrainsMulti(const Ref<Screen>& screenContainer, VehicleListProperties::Mode mode, bool showMuseum = false);

    void onLoadComplete() override;

    /// The engine slots that the selected trains take.
    int getCurrentSelectedSlotsCount() const;
    /// Builds the list anew, which empties the selection.
    virtual void updateVehicleList();
    virtual void enableSortButtons();
    /// An empty text id keeps the text shown last.
    void updateHintBox(bool show, std::string_view textId = {}, const ValueList& parameters = {});
    void updateAutomaticButton();
    /// Subclasses reprice here, and call this.
    virtual void onSelectionChanged();
    /// Once the world's game is over, the confirm button stays disabled.
    void checkEndgameOver();
    void addPreloader();
    void removePreloader();
    /// The action is done: the overlay closes.
    virtual void onUpdateSuccess();
    /// The request failed: the overlay stays, with its selection.
    virtual void onFail();

    /// The money that an update of the profile carries, or else the profile's.
    static int moneyOf(const GameModel& model);
    /// Every listed train, in list order, and the selected ones, in the order of their selection.
    const std::vector<Ref<Train>>& listedTrains() const;
    const std::vector<Ref<Train>>& selectedTrains() const;
    /// Leaves the selection at exactly these trains, in this order.
    void selectTrains(const std::vector<Ref<Train>>& trains);
    /// The GUIDs of the selected trains, in the order of their selection.
    Value selectedTrainIds() const;

    /// Loaded and not closing: the time to follow updates.
    bool isOpen() const { return screenLoaded() && !isClosing(); }
    Ref<Screen> screenContainer() const { return mScreenContainer.lock(); }
    VehicleListProperties::Mode mode() const { return mMode; }
    bool showsMuseum() const { return mShowMuseum; }
    Ref<FXListBox> trainList() const { return mLbTrains; }
    Ref<FXButton> confirmButton() const { return mBtConfirm; }
    Ref<VehicleList> vehicleList() const { return mVehicleList; }
    /// The pick-one list of towns over the overlay, with `marked` marked and the layout's title or `title`. While it
    /// is open the sort button does nothing. A choice closes it and goes to `onCityPicked`.
    void openCityPicker(ValueList items, std::optional<int> marked = {}, std::string title = {});
    void closeCityPicker();
    bool isCityPickerOpen() const { return mCityPicker != nullptr; }
    virtual void onCityPicked(const Value& /*item*/) {}
    /// A list built in place of the base's.
    void setVehicleList(const Ref<VehicleList>& list);

private:
    void onTap(FXCheckBox& box, bool isRowTap);

    Ref<FXListBox> mLbTrains;
    VehicleListProperties::Mode mMode;
    Ref<VehicleList> mVehicleList;
    Ref<FXElement> mHint;
    Ref<FXElement> mHintText;
    Ref<FXButton> mBtConfirm;
    Ref<FXButton> mBtAuto;
    Ref<FilterScreen> mCityPicker;
    Weak<Screen> mScreenContainer;
    bool mShowMuseum;
};
