#pragma once

#include "system/UI/fxUI/FXScreen.h"

#include <map>

class MapObject;

/// The data of a selector marker.
struct ScheduleSelection {
    Ref<MapObject> mo;
    int resource = 0;
    /// Negative where the train unloads.
    int amount = 0;
};

/// The markers that the schedule editor puts on map objects: goods to choose from, and the stops chosen so far.
/// A marker is a button with "mAmount" in "ImgDisplayAmount", "mIcon", "IcoLoad" and "IcoUnload". The two
/// are named as the place sees it: "IcoLoad" shows where the train unloads.
class FXScheduleLayer final : public FXScreen {
public:
    /// A marker was tapped. The parameter is a boxed `ScheduleSelection`, and absent for a stop marker.
    static constexpr const char* OBJECT_SELECTED = "selectedScheduleMapObject";

    /// Shows a good and its amount on a selector: the amount with its sign, and the arrow of loading or unloading. A
    /// long amount widens its box.
    static void fillSelector(FXElement& item, int resource, int amount);

    /// Null, and nothing is placed, without a map object.
    Ref<FXElement> addSelector(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource, int amount);
    /// A stop's marker beside the object, clear of its offer and of its other stops. A place shows each good going one
    /// way once: a stop like one shown already gives that marker, and disposes `item`; and while the place offers the
    /// same good the same way, the offer alone shows it.
    Ref<FXElement> addStationItem(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource, int amount);

    // These two take markers away without disposing them.
    void clearSelector(const Ref<FXElement>& item);
    void clear();

    /// Also closes the HUD's station screen.
    void clearStations();
    void clearSelectors();

    /// Keeps the markers at their size on screen.
    void setScale(double scale);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    struct StopMarker {
        Ref<FXElement> item;
        Point place;
        int resource = 0;
        int amount = 0;
    };

    void addMarker(const Ref<FXElement>& item, Point position);
    bool isOffered(const std::string& placeID, const StopMarker& stop) const;
    void layOutStops();

    std::vector<Ref<FXElement>> mSelectors;
    /// By the object's GUID.
    std::map<std::string, std::vector<StopMarker>> mStationItems;
};
