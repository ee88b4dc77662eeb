/*
 * Script commands that choose a train by its state, follow it and tap it, its flag or an offer of
 * the schedule editor. follow-train notes the train's ID in a string that tap-flag, tap-train and
 * until-train share, so it has to run before them. Only the ID is kept, and those commands look
 * for the train or its flag anew. Taps on trains and offers first move the view and let it settle,
 * because points on the stage are right only after that.
 */
#include "drive/Commands.h"
#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/Region2D.h"
#include "region/trains/FXRegion.h"
#include "region/trains/FXScheduleLayer.h"
#include "region/trains/Train.h"
#include "region/trains/TrainIndicator.h"
#include "region/trains/TrainVisual.h"
#include "region/trains/WaitingTrainLayer.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"

#include <algorithm>

namespace drive {
namespace {

// Bounds the waits of follow-train and until-train, so that a state which does not come ends in an
// error and not in an endless wait.
constexpr double TRAIN_WAIT_LIMIT_MS = 10 * 60 * 1000;
/// A loading train counts as such while this much of its wait is left, so that a script has time to act.
constexpr double LOADING_SECONDS_LEFT = 10;

using TrainTest = bool (*)(const Train&);

// A train may have no visual, so that is tested first. All states but "loading" build on this one.
bool isRunningTrain(const Train& train) {
    return train.visual() && train.visual()->isShown();
}

// Hands back a plain function pointer, which works because the lambdas capture nothing. A test
// that needs a capture would call for another type.
TrainTest trainTestOf(const std::string& state) {
    static const std::map<std::string, TrainTest> TESTS = {
        {"loading",
         [](const Train& train) {
             // With 11 seconds of waiting left a goods train passes, with 8 it does not. Passenger
             // trains do not count as loading at all.
             return !train.isPassengerTrain() && train.trainNavigation()->waitTime() > LOADING_SECONDS_LEFT;
         }},
        {"running", isRunningTrain},
        {"loaded", [](const Train& train) { return isRunningTrain(train) && train.hasWaggonsLoaded(); }},
        {"empty", [](const Train& train) { return isRunningTrain(train) && !train.hasWaggonsLoaded(); }},
        {"passenger", [](const Train& train) { return isRunningTrain(train) && train.isPassengerTrain(); }},
    };
    // Asked first, so that the error names the words allowed; at() alone would throw a message
    // without them.
    if (!TESTS.contains(state))
        throw std::runtime_error("expected loading, running, loaded, empty or passenger");
    return TESTS.at(state);
}

// Does not move the view, so the flag has to be in sight already, as after follow-train.
void tapFlagOf(Driver& driver, const std::string& trainID) {
    for (const Ref<FXElement>& child : core()->region2D()->getFX()->getWaitingTrainLayer()->getChildren()) {
        const Ref<TrainIndicator> flag = child.as<TrainIndicator>();
        if (flag && flag->getTrain()->getID() == trainID)
            return driver.tapAt(flag->getAbsoluteBounds().center());
    }
    throw std::runtime_error("the followed train has no flag");
}

// The pause between moving the view and reading where something lies on the stage.
constexpr double CAMERA_SETTLE_MS = 100;

// Also ends the camera's following of a train. The ID noted by follow-train stays, so later
// commands still find that train.
void lookAt(Driver& driver, Point position) {
    core()->region2D()->setCamTarget(nullptr);
    core()->region2D()->setPos(position, true);
    driver.wait(CAMERA_SETTLE_MS);
}

/// The tutorial's schedule editor puts its offers on the icon layer of its own map.
void tapTutorialOffer(Driver& driver, const TutorialCore& tutorial, int number) {
    const Ref<RegionTutorial> map = tutorial.regionTutorial();
    std::vector<Ref<FXElement>> offers = map->iconLayer()->selectors();
    // Offers that cannot be pressed are dropped before the numbering, so they use up no number.
    std::erase_if(offers, [](const Ref<FXElement>& offer) { return !offer->clickable() || !offer->visible(); });
    if (number < 1 || number > int(offers.size()))
        throw std::runtime_error("there are " + std::to_string(offers.size()) + " offers");
    const auto placeOf = [](const Ref<FXElement>& offer) { return Point{offer->x(), offer->y()}; };
    // Sorted before the view moves, since the distance is taken from where the view stands now.
    std::ranges::stable_sort(offers, {}, [&](const auto& offer) { return (placeOf(offer) - map->getPos()).length(); });
    const Ref<FXElement> offer = offers[number - 1];
    map->setCamTarget(nullptr);
    map->setPos(placeOf(offer), true);
    driver.wait(CAMERA_SETTLE_MS);
    // The bounds are read only after the move and the pause, as they are places on the stage and
    // not on the map.
    driver.tapAt(offer->getAbsoluteBounds().center());
}

/// The schedule editor's offers count from 1, the nearest to the middle of the view first.
void tapOffer(Driver& driver, int number) {
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing())
        return tapTutorialOffer(driver, *tutorial, number);
    const Ref<Region2D> map = core()->region2D();
    std::vector<Ref<FXElement>> offers = map->getFX()->getScheduleLayer()->getChildren();
    // The layer's other children carry no ScheduleSelection in their data, which is how an offer
    // is recognised.
    std::erase_if(offers, [](const Ref<FXElement>& marker) { return !marker->data().unbox<ScheduleSelection>(); });
    if (number < 1 || number > int(offers.size()))
        throw std::runtime_error("there are " + std::to_string(offers.size()) + " offers");
    const auto placeOf = [](const Ref<FXElement>& offer) { return Point{offer->x(), offer->y()}; };
    // With the view at (100, 100), an offer at (150, 100) is number 1 and one at (400, 100) number
    // 2. Equal distances keep the layer's order.
    std::ranges::stable_sort(offers, {}, [&](const auto& offer) { return (placeOf(offer) - map->getPos()).length(); });
    const Ref<FXElement> offer = offers[number - 1];
    lookAt(driver, placeOf(offer));
    driver.tapAt(offer->getAbsoluteBounds().center());
}

void tapTrain(Driver& driver, const Ref<Train>& train) {
    // No train is found when follow-train has not run or when the followed one is gone.
    if (!train)
        throw std::runtime_error("no train is followed");
    lookAt(driver, train->getPosition());
    // The position is asked for again, since a running train has moved on during the pause in
    // lookAt.
    driver.tapAt(core()->region2D()->localToGlobal(train->getPosition()));
}

} // namespace

void addTrainCommands(CommandTable& commands) {
    // Shared by the lambdas that capture it, which keep it alive after this function returns. Each
    // call makes a string of its own, so a train followed through one command table is unknown to
    // another.
    const auto followed = std::make_shared<std::string>();
    commands["follow-train"] = [followed](Driver& driver, Arguments& arguments) {
        const TrainTest passes = trainTestOf(arguments.word());
        const TrainManager::Trains& trains = core()->trainManager()->getTrains();
        // Searches afresh at each call and keeps no iterator, because the trains may change while
        // the wait runs frames.
        const auto find = [&] {
            return std::ranges::find_if(trains, [&](const Ref<Train>& train) { return passes(*train); });
        };
        if (!driver.waitUntil([&] { return find() != trains.end(); }, TRAIN_WAIT_LIMIT_MS))
            throw std::runtime_error("there is no such train");
        const Ref<Train> train = *find();
        *followed = train->getID();
        // Jumps to the train first, then has the camera keep up with it.
        core()->region2D()->setPos(train->getPosition(), true);
        core()->region2D()->setCamTarget(train);
    };
    commands["tap-flag"] = [followed](Driver& driver, Arguments&) { tapFlagOf(driver, *followed); };
    commands["tap-train"] = [followed](Driver& driver, Arguments&) {
        tapTrain(driver, core()->trainManager()->getTrain(*followed));
    };
    commands["tap-offer"] = [](Driver& driver, Arguments& arguments) { tapOffer(driver, int(arguments.number())); };
    commands["until-train"] = [followed](Driver& driver, Arguments& arguments) {
        const TrainTest passes = trainTestOf(arguments.word());
        const Ref<Train> train = core()->trainManager()->getTrain(*followed);
        if (!train)
            throw std::runtime_error("no train is followed");
        // Waits for this one train to reach the state, where follow-train takes the first train
        // that is in it.
        if (!driver.waitUntil([&] { return passes(*train); }, TRAIN_WAIT_LIMIT_MS))
            throw std::runtime_error("the train did not get there");
    };
}

} // namespace drive
