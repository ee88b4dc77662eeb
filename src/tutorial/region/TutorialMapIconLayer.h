#pragma once

#include "system/UI/fxUI/FXScreen.h"

#include <map>

class CountDown;
class MapObject;
class TutorialTrain;
class TutorialTrackList;
class TutorialTrainIndicator;

/// The tutorial's layer of icons on the map, in the map's overlay, so that a position in it is a map position: the
/// flags of idle trains stacked at the home town, the buy icon of a track, the goods that the schedule editor offers
/// at its stops and the panel of the coal competition. Each tap on one of its buttons goes to the step machine first
/// and then to the icon's own action. The HUD's arrow and a track's construction marker lie in it too.
class TutorialMapIconLayer final : public FXScreen {
public:
    /// The template of a track icon.
    static constexpr std::string_view TRACK_ICON = "tUITracksBuildGroup";
    /// The button of a track icon, which the lessons know by the name of its group without "Group".
    static constexpr std::string_view TRACK_BUTTON = TRACK_ICON.substr(0, TRACK_ICON.size() - 5);
    /// The template of a good offered at a stop, which is also the button's name.
    static constexpr std::string_view SELECTOR = "tGroupStationUnselected";
    static constexpr std::string_view COMPETITION = "tUIDisplayCompetitionActive";
    static constexpr std::string_view COMPETITION_BUTTON = "mBtContainerCompetition";
    /// Flags at one place stand this many interface pixels apart.
    static constexpr double FLAG_SPACING = 77;

    // Train flags.

    /// Puts the flag on top of the stack at its map object.
    void addItem(const Ref<TutorialTrainIndicator>& item, const Value& pos = {}, const std::string& trainid = {});
    /// Disposes the flag; those above it close up.
    void removeItem(const Ref<TutorialTrainIndicator>& item);
    /// Lays out the stack at that place.
    void updateList(const Ref<MapObject>& mo);
    void showTrainIcons(bool show = true);
    /// The first flag; null when there is none.
    Ref<TutorialTrainIndicator> trainIndicator() const;

    // Track icons.

    /// The marker on a track for sale, kept at the interface's size, named after its template and its number, counting
    /// from 1. Its data names the track: {origin, destination, tl}.
    Ref<FXElement> addTrackIcon(double x, double y, const Value& data = {});
    /// The first track icon added that is still there; null when there is none.
    Ref<FXElement> trackBuyIcon() const;

    // Schedule selectors.

    /// Offers a good at a stop: `amount` units, negative where the train unloads them. Hides the train flags. Null, and
    /// nothing is placed, without a map object. Its data is {mo, resource, amount, lastStation, isSelector}.
    Ref<FXElement> addSelector(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource, int amount);
    /// Dims the selectors of every other place, which take no tap then; those of that place stay as they are.
    void keepOnlySelectorsAt(std::string_view placeID);
    /// Disposes every selector and shows the train flags again.
    void clearSelectors();
    const std::vector<Ref<FXElement>>& selectors() const { return mSelectors; }

    // The coal competition over the city.

    /// Announces the competition with a countdown.
    void addCompetitionContainer(const Ref<MapObject>& mo, const Value& data = {});
    /// The competition runs, on its own clock. `amount` is the city's stock as it starts.
    void activateCompetition(int amount);
    /// The coal delivered so far.
    void updateTenderingContainer(int amount);
    void removeTenderingContainer();
    /// The announcement's countdown, and once it runs the competition's clock; null without either.
    const Ref<CountDown>& tenderingCountdown() const { return mTenderingCountdown; }
    const Ref<FXElement>& competitionContainer() const { return mCompetitionCont; }

    /// The map's scale on every frame.
    void setScale(double scale);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    /// Where the train details open for a flag's train.
    void openTrainDetails(const Ref<TutorialTrain>& train);
    /// Where the purchase of a track opens for its icon.
    void openBuyTrack(const Ref<TutorialTrackList>& track);
    void setTimerColor();
    void onCompetitionTick();

    std::vector<Ref<TutorialTrainIndicator>> mItems;
    /// The flags that stand at one place, in order of addition.
    struct Stack {
        Ref<MapObject> mo;
        std::vector<Ref<TutorialTrainIndicator>> items;
    };
    std::map<const MapObject*, Stack> mObjectList;
    std::vector<Ref<FXElement>> mTrackIcons;
    std::vector<Ref<FXElement>> mSelectors;
    Ref<FXElement> mCompetitionCont;
    Ref<CountDown> mTenderingCountdown;
    double mOldScale = std::numeric_limits<double>::quiet_NaN();
};
