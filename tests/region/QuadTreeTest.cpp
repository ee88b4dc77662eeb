/*
 * Checks that a quad tree finds each object in an area exactly once, with few others, and which of
 * its edges belong to it. The tree hands back pointers to the pins themselves, so their vector
 * must not grow after the first insert.
 */
#include "region/QuadTree.h"

#include "base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Pin final : IQuadTreeObject {
    explicit Pin(Point place) : at(place) {}
    Point position() const override { return at; }

    Point at;
};

} // namespace

TEST(QuadTree, FindsEverythingInAnAreaAndLittleElse) {
    Random random(1);
    // Thirty pins on one spot cannot be parted by any split, and the tree has to cope with that.
    std::vector<Pin> pins(30, Pin({500, 500}));
    for (int i = 0; i < 1000; ++i)
        pins.emplace_back(Point{random.uniform(0, 1000), random.uniform(0, 1000)});
    QuadTree tree({0, 0, 1000, 1000});
    for (Pin& pin : pins)
        ASSERT_TRUE(tree.insert(pin));

    const Rect area{430, 470, 150, 90};
    const std::vector<IQuadTreeObject*> found = tree.findAll(area);
    for (Pin& pin : pins) {
        if (area.contains(pin.at)) {
            EXPECT_EQ(std::ranges::count(found, &pin), 1);
        }
    }
    // About 14 of the scattered pins lie in the area, besides the thirty. The rest of the 120
    // allows for near ones outside it.
    EXPECT_LT(found.size(), 120u);
}

TEST(QuadTree, ItsRightAndBottomEdgesAreOutside) {
    QuadTree tree({0, 0, 100, 100});
    Pin onEdge({100, 50}), inside({0, 0});
    EXPECT_FALSE(tree.insert(onEdge));
    EXPECT_TRUE(tree.insert(inside));
    EXPECT_TRUE(tree.findAll({100, 0, 50, 50}).empty());
}
