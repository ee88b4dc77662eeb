#pragma once

#include "tutorial/screens/train/AbstractTutorialTabTrainSchedule.h"

class MapObject;
class TutorialTabTrainSchedule;

/// The tutorial's schedule editor over the map: the player builds a train's route by tapping the markers that it puts
/// on the factories and the city, a loading stop and then an unloading stop, and buys the waggons that a load needs.
/// It edits a copy of the train's stops, which the train takes and runs only on "mBtOK". While it is open the train
/// details are hidden, the map opens no screens and the HUD knows it.
class TutorialTabTrainScheduleDialog final : public AbstractTutorialTabTrainSchedule {
public:
    /// A stop where the train loads that good, or unloads it for a negative amount.
    static TutorialStop stopAt(const Ref<MapObject>& place, int good, int amount);
    /// Whether a stop of the list loads or unloads grain.
    static bool containsGrain(const TutorialSchedule& schedule);

    TutorialTabTrainScheduleDialog(const Ref<TutorialTabTrainSchedule>& scheduleTab, const Ref<Screen>& screenContainer,
                                   std::string trainID);

    /// The row of the last stop; null without stops.
    Ref<FXElement> lastStation() const;
    /// The list being edited.
    const TutorialSchedule& schedule() const { return mSchedule; }
    const std::vector<Ref<FXElement>>& selectors() const { return mSelectors; }

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    /// It is no page of a screen but stands on its own.
    bool showsWhenLoaded() const override { return true; }
    void onLoadComplete() override;
    void placeSelectors();
    void showEstimate();
    void addSelector(const Ref<MapObject>& place, int good, int amount, bool enabled);
    void removeSelectors();
    void onSelectorTapped(const Ref<FXElement>& selector);
    /// Offers the waggons that a load lacks; the stop comes with the purchase.
    void offerWaggons(const Ref<MapObject>& place, int good, int amount, int free);
    void onWaggonsBought(const Ref<MapObject>& place, int good, int amount, int bought);
    void confirm();
    void showDetails();

    TutorialSchedule mSchedule;
    int mLastLoaded = 0;
    int mLastResId = 0;
    std::vector<Ref<FXElement>> mSelectors;
    Weak<TutorialTabTrainSchedule> mScheduleTab;
    Weak<Screen> mScreenContainer;
};
