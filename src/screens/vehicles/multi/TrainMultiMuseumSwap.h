#pragma once

#include "screens/vehicles/multi/AbstractTrainsMulti.h"

/// Makes room for a museum move: it lists the trains of the side that lacks free engine slots, and moves those that
/// the player picks the other way in the same request. In `MUSEUM_LIST` the first choice goes into the museum and the
/// picked museum trains come out; in `DEFAULT` the first choice comes out and the picked trains in service go in.
class TrainMultiMuseumSwap final : public AbstractTrainsMulti {
public:
    /// `location` is the city in which trains that come out are placed.
    TrainMultiMuseumSwap(const Ref<Screen>& screenContainer, std::vector<std::string> firstTrains, std::string location,
                         VehicleListProperties::Mode mode);
    ~TrainMultiMuseumSwap() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

    /// The slots still missing on the side that lacks room.
    int missingSlots() const;

private:
    bool listsMuseum() const { return mode() == VehicleListProperties::MUSEUM_LIST; }
    void onLoadComplete() override;
    void updateVehicleList() override;
    void onSelectionChanged() override;
    void showSlots();
    void confirm();
    void moveTo(const std::string& location);
    void onCityPicked(const Value& item) override { moveTo(item["ID"].toString()); }
    void autoSelect();

    std::vector<std::string> mFirstTrains;
    /// The slots that the first choice takes.
    int mFirstSlots = 0;
    std::string mLocation;
    /// The free slots of the side that lacks room, when the swap opened.
    int mFreeSlots = 0;
    ValueList mCityItems;
};
