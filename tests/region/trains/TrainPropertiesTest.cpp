#include "region/trains/TrainProperties.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/IPropertyManager.h"

#include <gtest/gtest.h>

namespace {

constexpr int FIRST_ENGINE = 110100;

/// No tables, and a fleet that numbers the train as it is told.
class NumberingFleet final : public ITrainPropertiesOwner {
public:
    // Left empty, the two numbers mean that the fleet does not number its trains. The train reads
    // them through the reference it was given, so a test can change them after the train is made.
    std::optional<Number> all;
    std::optional<Number> sameSide;

    Ref<IPropertyManager> tables() const override { return nullptr; }
    std::optional<Number> numberOf(const std::string& /*trainID*/, bool sameSideOfMuseum) const override {
        return sameSideOfMuseum ? sameSide : all;
    }
};

Value scheduleRow(const char* place, Value resources, int next) {
    return Value::record({{"TargetPosition", place}, {"Resources", std::move(resources)}, {"NextTarget", next}});
}

Value loadAndUnload(int load, int unload) {
    return Value::record({{"Load", load}, {"Unload", unload}});
}

} // namespace

TEST(TrainProperties, AnUnnamedTrainIsNumberedByItsFleetAndAPlayersNameWins) {
    NumberingFleet fleet;
    const Ref<TrainProperties> train = make<TrainProperties>(FIRST_ENGINE, "t1", false, fleet);
    const std::string engine = TrainProperties::getName(FIRST_ENGINE);

    // Where trains have no numbers, as in the tutorial.
    EXPECT_EQ(train->name(), engine);
    EXPECT_EQ(train->nameWithPosition(), "");
    EXPECT_EQ(train->position(), -1);

    // The index starts at 0 and the name shows it from 1, so index 2 of 7 reads 3/7. The two
    // numbers differ to show which one each method uses: name() takes the whole fleet, while
    // nameWithPosition() and position() take the same side.
    fleet.all = ITrainPropertiesOwner::Number{.index = 2, .count = 7};
    fleet.sameSide = ITrainPropertiesOwner::Number{.index = 0, .count = 3};
    EXPECT_EQ(train->name(), engine + " (3/7)");
    EXPECT_EQ(train->nameNoPosition(), engine);
    EXPECT_EQ(train->nameWithPosition(), engine + " (1/3)");
    EXPECT_EQ(train->position(), 0);

    train->setName("Morning Post");
    // A player's name drops the number from name(), but nameWithPosition() still adds it.
    EXPECT_EQ(train->name(), "Morning Post");
    EXPECT_EQ(train->nameWithPosition(), "Morning Post (1/3)");
    // Without tables the engine's figures are empty rather than missing.
    EXPECT_EQ(train->price(), 0);
    EXPECT_EQ(train->trainSellPrice(), 0);
}

TEST(TrainProperties, ARecordSumsTheLoadsOfStopsThatDoNotAlsoUnloadAndANullScheduleKeepsTheRows) {
    NumberingFleet fleet;
    const Ref<TrainProperties> train = make<TrainProperties>(FIRST_ENGINE, "t1", false, fleet);
    int updates = 0;
    train->addEventListener(TrainProperties::UPDATE_PROPERTIES, Listener::unowned([&](Event&) { ++updates; }));

    Value timberAndGrain = Value::record();
    timberAndGrain.set(std::to_string(ResourceIDs::WOOD), loadAndUnload(3, 0));
    timberAndGrain.set(std::to_string(ResourceIDs::CEREAL), loadAndUnload(2, 2));
    Value grainOnly = Value::record();
    grainOnly.set(std::to_string(ResourceIDs::CEREAL), loadAndUnload(4, 0));
    const Value schedule = Value::list({scheduleRow("A", timberAndGrain, 1), scheduleRow("B", grainOnly, 0)});
    train->updateProperties(Value::record({{"Schedule", schedule}, {"Next", 1}, {"Reliability", 80}}));
    EXPECT_EQ(updates, 1);
    // Grain is both loaded and unloaded at A, so those 2 are left out and only the 4 from B count.
    // Wood is only loaded at A and gives 3.
    EXPECT_EQ(train->scheduleSum(), (GoodAmounts{{ResourceIDs::WOOD, 3}, {ResourceIDs::CEREAL, 4}}));
    EXPECT_EQ(train->schedule().size(), 2u);
    EXPECT_EQ(train->nextScheduleStep(), 1);
    EXPECT_EQ(train->reliability(), 80);

    // The same figures again change nothing; a name alone is taken without an update.
    train->updateProperties(Value::record({{"Reliability", 80}, {"Name", "Morning Post"}}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(train->name(), "Morning Post");
    EXPECT_EQ(train->schedule().size(), 2u);

    // A null schedule empties the sums but not the rows. Together with the step going from 1 to 0
    // it counts as one update.
    train->updateProperties(Value::record({{"Schedule", nullptr}, {"Next", 0}}));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(train->scheduleSum().empty());
    EXPECT_EQ(train->schedule().size(), 2u);
}
