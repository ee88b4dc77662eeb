#pragma once

#include "region/AbstractRegion.h"
#include "screens/train/schedule/AbstractScheduleTab.h"
#include "screens/train/schedule/MapFraming.h"

/// The schedule editor. It lies over the live map, on which it offers the possible next stops, and sends the result.
class TrainScheduleDialog final : public AbstractScheduleTab, public IScheduleDialog {
public:
    /// Whether it starts empty or with the loop that the train runs.
    enum Mode { NEW_SCHEDULE = 1, CHANGE_SCHEDULE = 2 };

    /// Opens the editor on the UI's root and hides the HUD's toolbar and `parentScreen`. However the editor ends, it
    /// shows the parent again; one that has `updateUI` is told of `CoreEvents::GLOBAL_TRAIN_UPDATE`.
    static Ref<TrainScheduleDialog> open(const std::string& trainId, const Ref<Screen>& parentScreen,
                                         Mode mode = CHANGE_SCHEDULE);

    TrainScheduleDialog(std::string trainId, Mode mode, const Ref<Screen>& parentScreen);

    void citySelect(const Ref<MapObject>& object) override;
    void updateScreen() override { AbstractScheduleTab::updateScreen(); }
    using AbstractScheduleTab::updateScreen;
    Ref<FXElement> actionBar() const override { return searchElementByName("mActionBar"); }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onResize() override;
    bool showsWhenLoaded() const override { return true; }
    bool isEditor() const override { return true; }
    std::string noProfitText() const override { return "0"; }
    void addListLead() override;
    void updateSchedule() override;
    void startEditing();
    void uncoverMap();

    void updateButtons();
    void updateAdviseBox(std::string_view textId);
    int countStations() const;

    void requestCityDetails();
    void showStopMarkers();
    void offerNextStops();
    void offerFactories();
    void offerCities();
    void setMapObject(const Ref<MapObject>& mo);
    void addSelector(const Ref<MapObject>& mo, int resource, int amount);
    void frameRoute();
    void reframeRoute();
    void showChangedRoute();
    /// In stage pixels.
    framing::MapWindow mapWindow(bool withQuestBubble = true) const;
    Point stagePointAtRest(Point mapPoint, double scale) const;
    std::vector<framing::Box> stopBoxes(double scale) const;
    std::vector<framing::Box> offerBoxes(double scale) const;
    std::optional<framing::Box> offerToShow(const framing::MapWindow& window, double scale) const;
    std::vector<framing::Box> mustShow(const framing::MapWindow& window, double scale) const;
    /// The move that clears what must show and then the offers nearby at a scale, as far as it can.
    struct ViewPlan {
        Point move;
        bool showsRoute = false;
        /// The offers nearby that stay under a control, by their place among `offerBoxes`.
        std::vector<std::size_t> coveredOffers;
    };
    ViewPlan planView(const framing::MapWindow& window, double scale) const;
    static std::optional<double> widerScale(double scale);
    void moveView(const framing::MapWindow& window, double scale);
    void restoreView();
    int maxWaggons() const;

    void onSelectorTapped(Event& event);
    void addObject(const Ref<MapObject>& mo, int resource, int amount);
    void handleDeleteStation();
    void resetSchedule();

    void send();
    void onAnswer(int code, const Ref<Train>& train);
    void onFailed(const DataObject& failure);
    void onTrainUpdated();
    void returnToParent();
    void restoreMapAndHud();
    /// The quests and the event strip, which the portrait planner hides from the map while it is open.
    void showMapOverlays(bool show);

    Mode mMode;
    Weak<Screen> mParentScreen;
    /// Where the view stood before the editor moved it, at which zoom, and what the camera followed.
    struct ViewBefore {
        Point place;
        double scale;
        Weak<MapObject> followed;
    };
    std::optional<ViewBefore> mViewBefore;
    /// Where and at which zoom the editor last left the view.
    struct ViewLeft {
        Point place;
        double scale;
    };
    ViewLeft mViewLeft;
};
