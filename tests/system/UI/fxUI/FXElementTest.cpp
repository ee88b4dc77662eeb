/*
 * Drives FXElement and its property map, templates and layout by opening small XML layouts,
 * changing elements and running frames. Most tests render the outcome as a short text, such as
 * bounds or child names, and compare it with a worked result. Several walk a table of changes in
 * which each step builds on the one before, so the rows cannot be reordered. Reads placed before a
 * change matter as well: they give a lookup the chance to remember an answer that the change must
 * then displace. Property changes on templates are read back at once, while positions, alphas and
 * visibility are mostly read after a frame has run.
 */
#include "base/Log.h"
#include "base/Xml.h"
#include "platform/display/DisplayContainer.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/ElementFactory.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXFields.h"
#include "system/UI/fxUI/FXState.h"
#include "system/UI/fxUI/FXUtils.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/interfaces/ITooltipHandler.h"

#include <fmt/core.h>

#include <tuple>

namespace {

class FXElementTest : public UiTest {
protected:
    // Gives "x y width height" in stage coordinates, so one string comparison covers the whole
    // rectangle. The path may be dotted, as in "outer.middle.inner", and must name an existing
    // element, because the result is used without a check.
    static std::string boundsOf(std::string_view path) {
        const Rect bounds = element(path)->getAbsoluteBounds();
        return fmt::format("{} {} {} {}", bounds.x, bounds.y, bounds.width, bounds.height);
    }

    // Ends each name with a space, or with "* " for a temporary child, which is one that came from
    // a template. Nameless children still leave their mark: "A* * * B " reads as a temporary A,
    // two nameless temporaries and an own B.
    static std::string childNames(const Ref<FXElement>& parent) {
        std::string names;
        for (const Ref<FXElement>& child : parent->getChildren())
            names += child->name() + (child->temporary() ? "* " : " ");
        return names;
    }
};

// Counts the two calls of interest and then hands on to the base, so the element still behaves as
// a plain one. Tests register it under the tag "counter" before they open a layout that uses it.
struct CountingElement final : FXElement {
    using FXElement::FXElement;

    void update(double delta) override {
        ++updates;
        FXElement::update(delta);
    }

    void calc() override {
        ++passes;
        FXElement::calc();
    }

    // Opening a layout can already raise both counters, so tests set them back to zero before the
    // part they measure.
    int updates = 0;
    int passes = 0;
};

TEST(FXUtilsTest, ReadsAttributeValues) {
    // Pairs an attribute text with the value it must become. Blanks around a number are dropped,
    // empty text and malformed hex both give 0, and only lower-case "true" turns into a boolean. A
    // rectangle needs exactly four parts: "1,2,3" stays text, while "a,b,c,d" still becomes a
    // default Rect.
    const std::pair<const char*, Value> cases[] = {
        {"", 0},
        {" -1.5e2 ", -150},
        {"0xFF0000", 0xFF0000},
        {"0xZZ", 0},
        {"true", true},
        {"True", "True"},
        {"Infinity", "Infinity"},
        {"50%", "50%"},
        {"1,2,3", "1,2,3"},
        {"1, 2,3 ,4", Rect{1, 2, 3, 4}},
        {"a,b,c,d", Rect()},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(FXUtils::parseValue(text), value) << text;
}

TEST(PropertyMapTest, KeepsKeysApartThatShareABucket) {
    PropertyMap map;
    for (int index = 0; index < 200; ++index)
        map.set(std::to_string(index), index);
    // Storing nullptr clears a key, so the 100 even keys must read as absent while their odd
    // neighbours keep their numbers.
    for (int index = 0; index < 200; index += 2)
        map.set(std::to_string(index), nullptr);
    for (int index = 0; index < 200; ++index) {
        const Value* value = map.find(std::to_string(index));
        // A missing entry and an entry without a value both count as Value() here, so this check
        // does not tell them apart.
        EXPECT_EQ(value ? *value : Value(), index % 2 ? Value(index) : Value()) << index;
    }
}

TEST(PropertyMapTest, FindsEveryKeyAsTheMapGrowsPastItsIndexAndShrinksBelowIt) {
    constexpr int KEYS = 40;
    // Scatters the keys so that they are not added in numeric order. As 7 and 40 share no factor,
    // the 40 indices still give 40 different keys: 0, 1 and 6 become p0, p7 and p2.
    const auto keyOf = [](int index) { return PropertyKey("p" + std::to_string(index * 7 % KEYS)); };
    PropertyMap map;
    // Mirrors which keys the map should hold. Every step is checked against all 40 keys, including
    // those not yet set or already gone, so damage to an unrelated entry shows at the step that
    // caused it.
    std::vector<bool> held(KEYS);
    const auto expectHeld = [&](const char* step) {
        for (int index = 0; index < KEYS; ++index) {
            const Value* value = map.find(keyOf(index));
            EXPECT_EQ(value ? *value : Value(), held[index] ? Value(index) : Value()) << step << " " << index;
        }
    };
    for (int index = 0; index < KEYS; ++index) {
        map.set(keyOf(index), index);
        held[index] = true;
        expectHeld("set");
    }
    // Writes the same values again. A map that added a second entry instead of replacing the first
    // would give itself away in the final size.
    for (int index = 0; index < KEYS; index += 3)
        map.set(keyOf(index), index);
    expectHeld("overwritten");
    // Removes the odd indices from 39 down to 1. The loop after it clears the even ones, so
    // between them the two ways of removing empty the map.
    for (int index = KEYS - 1; index >= 0; index -= 2) {
        map.erase(keyOf(index));
        held[index] = false;
        expectHeld("erased");
    }
    for (int index = 0; index < KEYS; index += 2) {
        map.set(keyOf(index), nullptr);
        held[index] = false;
        expectHeld("nulled");
    }
    // Zero here means that setting nullptr takes the entry out and does not merely blank its
    // value.
    EXPECT_EQ(map.size(), 0U);
}

TEST(PropertyMapTest, KeepsItsEntriesWhenMovedWhetherHeldInPlaceOrNot) {
    // Runs from an empty map to twenty entries, with 3, 4 and 5 stepping through the small sizes
    // one at a time, so that both ways of holding entries go through the same moves.
    for (const int size : {0, 3, 4, 5, 20}) {
        PropertyMap source;
        for (int index = 0; index < size; ++index)
            source.set(std::to_string(index), index);
        PropertyMap moved(std::move(source));
        PropertyMap assigned;
        // Gives the target an entry of its own, which the move assignment must discard and not
        // merge with the incoming ones.
        assigned.set("old", 1);
        assigned = std::move(moved);
        EXPECT_EQ(assigned.size(), size_t(size)) << size;
        EXPECT_FALSE(assigned.find("old")) << size;
        for (int index = 0; index < size; ++index) {
            const Value* value = assigned.find(std::to_string(index));
            EXPECT_EQ(value ? *value : Value(), Value(index)) << size << " " << index;
        }
        // The standard library promises little about a moved-from object, but this map promises
        // more: both sources must be empty and still answer lookups.
        for (const PropertyMap* left : {&source, &moved}) {
            EXPECT_EQ(left->size(), 0U) << size;
            EXPECT_FALSE(left->find("0")) << size;
        }
        // A map that was moved from must also accept new entries.
        source.set("again", 2);
        EXPECT_EQ(*source.find("again"), Value(2)) << size;
    }
}

TEST_F(FXElementTest, FindsADefaultAddedAfterTheFirstLookUp) {
    open("<element name='a'/>");
    // This read has to come first: a lookup that remembers "not found" would otherwise never be
    // put to the test by the default added next.
    EXPECT_TRUE(element("a")->getProperty("laterDefault").isNone());
    root()->addDefault("laterDefault", 5);
    EXPECT_EQ(element("a")->getProperty("laterDefault"), 5);
    root()->deleteDefault("laterDefault");
    EXPECT_TRUE(element("a")->getProperty("laterDefault").isNone());
}

TEST_F(FXElementTest, LooksPropertiesUpThroughStateTemplateAndDefaults) {
    // The element a reaches tBase through tMid, and both a and tBase carry states. That leaves the
    // lookup four places to find a value: a state, the element itself, the template chain and the
    // defaults.
    open("<element name='a' template='tMid' alpha='0.5'><state type='own' alpha='0'/></element>",
         "<element name='tBase' width='7' alpha='0.1'><state type='selected' alpha='0.9' visible='false'/></element>"
         "<element name='tMid' template='tBase'/>");
    const Ref<FXElement> a = element("a");
    EXPECT_EQ(a->width(), 7);
    // Only the element's own values count here, so a width that comes from tBase does not.
    EXPECT_FALSE(a->hasProperty("width"));
    EXPECT_EQ(a->height(), 1);
    // Passing false leaves the defaults out. The height of 1 just read came from there, so nothing
    // remains.
    EXPECT_TRUE(a->getProperty("height", false).isNone());
    // The state is read without being entered. Its 0.9 lies two templates up and still wins over
    // the alpha of 0.5 that a holds itself.
    EXPECT_EQ(a->getPropertyByState("alpha", "selected"), 0.9);
    a->setState("selected");
    EXPECT_FALSE(a->visible());
    a->setState("own");
    // A state value of 0 is a real value and must not be taken for a missing one, which would let
    // the 0.5 through.
    EXPECT_EQ(a->alpha(), 0);
    a->dispose();
    // Once disposed, the element no longer reaches its template's 7 and falls back to the default
    // of 1.
    EXPECT_EQ(a->width(), 1);
}

TEST_F(FXElementTest, SeesEachChangeAlongATemplateChainAfterItWasRead) {
    const auto screen = open("<element name='a' template='tMid'/><element name='b' template='tMid'/>",
                             "<element name='tBase' width='7'><state type='selected' width='9'/></element>"
                             "<element name='tMid' template='tBase'/><element name='tOther' width='4'/>");
    const Ref<FXElement> base = screen->getTemplate("tBase");
    const Ref<FXElement> middle = screen->getTemplate("tMid");
    const auto widths = [] { return fmt::format("{} {}", element("a")->width(), element("b")->width()); };
    // Leaves the defaults out, so the answer can come only from the element or its template chain.
    const auto later = [] { return element("a")->getProperty("later", false); };
    EXPECT_EQ(widths(), "7 7");
    EXPECT_TRUE(later().isNone());

    // Each row gives the widths of a and b after its change, on top of the earlier rows. From "3
    // 8" on, a holds its own 3 and only b follows the chain. With the width of tBase deleted b
    // drops to the default, first 1, then 2, and to 0 while there is no default at all.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { base->setProperty("width", 8); }, "8 8"},
        {[&] { middle->setProperty("width", 6); }, "6 6"},
        {[&] { middle->deleteProperty("width"); }, "8 8"},
        {[&] { base->setState("selected"); }, "9 9"},
        {[&] { base->setState("normal"); }, "8 8"},
        {[&] { element("a")->setProperty("width", 3); }, "3 8"},
        {[&] { middle->setTemplate(screen->getTemplate("tOther")); }, "3 4"},
        {[&] { middle->setTemplate(base); }, "3 8"},
        {[&] { base->deleteProperty("width"); }, "3 1"},
        {[&] { root()->addDefault("width", 2); }, "3 2"},
        {[&] { root()->deleteDefault("width"); }, "3 0"},
        {[&] { root()->addDefault("width", 1); }, "3 1"},
        {[&] { base->setProperty("width", 5); }, "3 5"},
        {[&] { base->dispose(); }, "3 1"},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(widths(), expected) << expected;
    }
    // This property was read as absent before the changes, so the new value must displace that
    // answer. It also shows that the middle template still serves its instances after its own
    // template was disposed.
    middle->setProperty("later", 5);
    EXPECT_EQ(later(), 5);

    // Far more keys than a template is usually asked for, each read twice.
    constexpr int KEYS = 300;
    for (int index = 0; index < KEYS; ++index)
        middle->setProperty(PropertyKey("key" + std::to_string(index)), index);
    // The second round repeats lookups that have all been made once, so it catches an answer that
    // was stored under the wrong key or lost. ASSERT stops at the first failure and spares the log
    // hundreds of lines.
    for (int round = 0; round < 2; ++round)
        for (int index = 0; index < KEYS; ++index)
            ASSERT_EQ(element("a")->getProperty(PropertyKey("key" + std::to_string(index))), index) << index;
}

TEST_F(FXElementTest, FindsSeveralFieldsInOneWalkAsASearchForEachWould) {
    // The first "deep" of a search lies in the first subtree, not at the smallest depth.
    const Ref<RecordingScreen> screen =
        open("<element name='a'><element name='x'><element name='deep'/></element><element name='y'/></element>"
             "<element name='b'><element name='deep'/><element name='y'/><element name='x'/></element>");
    // Includes a name that no element has and one name twice: the missing one must give null, and
    // both places of the repeated one must be filled.
    const std::array<std::string_view, 6> names = {"deep", "y", "x", "none", "b", "deep"};
    const std::array<FXElement*, 6> found = FXFields::find(*screen, names);
    for (size_t index = 0; index < names.size(); ++index)
        EXPECT_EQ(found[index], screen->searchElementByName(names[index]).get()) << names[index];
    ASSERT_TRUE(found[0]);
    // Walks into the first subtree before its sibling: a.x.deep is found although b.deep lies one
    // level higher.
    EXPECT_TRUE(found[0]->parent()->hasName("x"));
    EXPECT_FALSE(found[3]);
}

TEST_F(FXElementTest, SeesChangesToATemplatesStatesAndChildrenAndTheTemplatesOfTheNextLayout) {
    const char* const templates = "<element name='tRow' width='7'><state type='selected' width='9'/>"
                                  "<element name='label' height='2'/></element>";
    Ref<RecordingScreen> screen =
        open("<element name='a' template='tRow'/><element name='b' template='tRow'/>", templates);
    Ref<FXElement> row = screen->getTemplate("tRow");
    Ref<FXElement> label = row->require("label");
    // Gives the widths of a and b, then the heights of their labels. The labels are each
    // instance's own copies, so a template change has to reach them through the pattern they were
    // made from.
    const auto looks = [] {
        return fmt::format("{} {} {} {}", element("a")->width(), element("b")->width(),
                           element("a")->require("label")->height(), element("b")->require("label")->height());
    };
    EXPECT_EQ(looks(), "7 7 2 2");

    // The rows build on each other. From "7 7 4 3" on, the label of a holds its own height of 4,
    // so later changes to the pattern label show only in the last number.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { row->setState("selected"); }, "9 9 2 2"},
        {[&] { row->getState("selected")->setProperty("width", 10); }, "10 10 2 2"},
        {[&] { row->getState("selected")->deleteProperty("width"); }, "7 7 2 2"},
        {[&] { label->setProperty("height", 3); }, "7 7 3 3"},
        {[&] { element("a")->require("label")->setProperty("height", 4); }, "7 7 4 3"},
        {[&] {
             // Builds by hand what a state tag in a layout would give. The type property is the
             // name by which setState and getState find it afterwards.
             const auto state = make<FXState>();
             state->setProperty(FXState::PROPERTY_TYPE, "pressed");
             state->setProperty("height", 6);
             label->addState(state);
             label->setState("pressed");
         },
         "7 7 4 6"},
        {[&] { label->getState("pressed")->setProperty("height", 8); }, "7 7 4 8"},
        {[&] { element("b")->setState("pressed"); }, "7 7 4 8"},
        {[&] { row->setState("normal"); }, "7 7 4 8"},
        // The instance's label is pressed along with it, by its own state, whatever its pattern's is.
        {[&] { label->setState("normal"); }, "7 7 4 8"},
        {[&] { element("b")->setState("normal"); }, "7 7 4 3"},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(looks(), expected) << expected;
    }

    // A layout opened after this one is freed makes its templates anew, perhaps where the old ones lay.
    screen = RootObject::kill(screen);
    // These references would keep the old templates alive through the collection. The lambdas
    // above capture the variables by reference and so hold nothing themselves.
    row = label = nullptr;
    Object::collect();
    open("<element name='a' template='tRow'/><element name='b' template='tRow'/>",
         "<element name='tRow' width='5'><element name='label'/></element>");
    // The heights of 1 are the default, since the new label sets none. Any 7, 2 or 3 here would be
    // an answer left over from the first layout.
    EXPECT_EQ(looks(), "5 5 1 1");
}

TEST_F(FXElementTest, LaysInstancesOutAfterEachChangeAlongTheirTemplateChain) {
    // Instances lay themselves out from what their template keeps of its chain, so each way that a value can change
    // must reach their next pass: "x y width height alpha shown" of a, then of b.
    Ref<RecordingScreen> screen =
        open("<element name='panel' width='400' height='300'>"
             "  <element name='a' template='tMid'/><element name='b' template='tMid' y='100'/></element>",
             "<element name='tBase' x='10' width='50%' height='40'><state type='selected' halign='right' margin='5'/>"
             "  <state type='disabled' alpha='0.5' valign='bottom'/></element>"
             "<element name='tMid' template='tBase'/><element name='tOther' width='20' height='30' halign='center'/>");
    const Ref<FXElement> base = screen->getTemplate("tBase");
    const Ref<FXElement> middle = screen->getTemplate("tMid");
    // Runs frames before reading, because bounds, alpha and visibility are the result of a layout
    // pass and not of the change itself.
    const auto looks = [this] {
        const auto of = [](std::string_view name) {
            const Ref<FXElement> shown = element(name);
            const Rect bounds = shown->getAbsoluteBounds();
            return fmt::format("{} {} {} {} {} {}", bounds.x, bounds.y, bounds.width, bounds.height,
                               shown->getAbsoluteAlpha(), shown->getAbsoluteVisibility());
        };
        runFrames(2);
        return of("a") + ", " + of("b");
    };
    EXPECT_EQ(looks(), "10 0 200 40 1 true, 10 100 200 40 1 true");

    // In the selected state the margin of 5 comes off each side: 200 by 50 becomes 190 by 40, and
    // x is 400 - 190 - 5 plus the own 10, which is 215. When b is disabled it sits at 300 - 50
    // plus its own y of 100, so at 350. A default alpha of 0.25 applies to the panel and to the
    // instance, and 0.25 * 0.25 gives 0.0625.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { base->setProperty("height", 50); }, "10 0 200 50 1 true, 10 100 200 50 1 true"},
        {[&] { middle->setProperty("x", 20); }, "20 0 200 50 1 true, 20 100 200 50 1 true"},
        {[&] { middle->deleteProperty("x"); }, "10 0 200 50 1 true, 10 100 200 50 1 true"},
        {[&] { base->setState("selected"); }, "215 5 190 40 1 true, 215 105 190 40 1 true"},
        {[&] { base->setState("normal"); }, "10 0 200 50 1 true, 10 100 200 50 1 true"},
        {[&] { element("a")->setProperty("width", 100); }, "10 0 100 50 1 true, 10 100 200 50 1 true"},
        {[&] { element("b")->setState("selected"); }, "10 0 100 50 1 true, 215 105 190 40 1 true"},
        {[&] { base->getState("selected")->setProperty("margin", 10); }, "10 0 100 50 1 true, 220 110 180 30 1 true"},
        {[&] { element("b")->setState("normal"); }, "10 0 100 50 1 true, 10 100 200 50 1 true"},
        {[&] { element("b")->setEnable(false); }, "10 0 100 50 1 true, 10 350 200 50 0.5 true"},
        {[&] { element("b")->setEnable(true); }, "10 0 100 50 1 true, 10 100 200 50 1 true"},
        {[&] { middle->setTemplate(screen->getTemplate("tOther")); }, "150 0 100 30 1 true, 190 100 20 30 1 true"},
        {[&] { middle->setTemplate(base); }, "10 0 100 50 1 true, 10 100 200 50 1 true"},
        {[&] { root()->addDefault("alpha", 0.25); }, "10 0 100 50 0.0625 true, 10 100 200 50 0.0625 true"},
        {[&] { root()->addDefault("alpha", 1); }, "10 0 100 50 1 true, 10 100 200 50 1 true"},
        {[&] { base->setProperty("visible", false); }, "10 0 100 50 1 false, 10 100 200 50 1 false"},
        {[&] { element("a")->setProperty("visible", true); }, "10 0 100 50 1 true, 10 100 200 50 1 false"},
        {[&] { base->dispose(); }, "0 0 100 1 1 true, 0 100 1 1 1 true"},
    };
    for (const auto& [change, expected] : changes) {
        change();
        // Marks the panel by hand, so that the instances get their next pass whatever the change
        // itself marks.
        element("panel")->invalidate();
        EXPECT_EQ(looks(), expected) << expected;
    }

    // The templates of a layout opened after this one is freed are new ones, perhaps where the old ones lay.
    screen = RootObject::kill(screen);
    Object::collect();
    open("<element name='panel' width='400' height='300'><element name='a' template='tMid'/>"
         "<element name='b' template='tMid'/></element>",
         "<element name='tMid' width='30' height='20' valign='bottom'/>");
    // Both sit at the bottom, at 300 - 20 = 280, because b has no y of its own in this layout.
    EXPECT_EQ(looks(), "0 280 30 20 1 true, 0 280 30 20 1 true");
}

TEST_F(FXElementTest, TheSizesUpAChainAreThoseOfEachElement) {
    open(R"(<element name='outer' width='70%' height='90%' margin='6' marginLeft='3'>
              <element name='middle' width='80%' height='50%' marginTop='7' marginBottom='2'>
                <element name='inner' width='25%' height='33%'/>
              </element>
            </element>)");
    const Ref<FXElement> inner = element("outer.middle.inner");
    // The reference answer: each element's own width and height, asked one by one from the
    // innermost outwards.
    std::vector<std::pair<double, double>> expected;
    for (Ref<FXElement> holder = inner; holder; holder = holder->parent())
        expected.emplace_back(holder->width(), holder->height());
    // Room left from a longer chain is not read.
    std::vector<std::pair<double, double>> sizes(7, {-1, -1});
    inner->sizesUpTheChain(sizes);
    // The comparison covers the length too, so the call must not leave any of the seven stale
    // entries behind the real ones.
    EXPECT_EQ(sizes, expected);
}

TEST_F(FXElementTest, LaysOutInStagePixels) {
    // Layout units and stage pixels differ from here on. On the stage of this test one unit is
    // half a pixel, so the panel's 400 by 300 becomes 200 by 150.
    Layer2DUI::getInstance()->enableDynamicDisplay(true);
    open(R"(<element name='panel' x='100' y='50' width='400' height='300'>
              <element name='centred' width='50%' height='40' y='10' halign='center' margin='4'/>
              <element name='corner' width='40' height='40' x='-10' halign='right' valign='bottom'/>
              <element name='narrow' width='15' height='100' margin='10'/>
              <element name='turned' x='100' width='40' height='40' pivotX='20' scaleX='2'/>
              <element name='first' height='100'/>
              <element name='second' y='10' height='20' belowSibling='true'/>
              <element name='third' height='20' alignBelow='second'/>
            </element>
            <element name='cover' width='200' height='100' layout='fill_parent_keep_aspect_ratio'/>)");
    // For "centred", 50% of 400 less 4 on each side is 192 units, or 96 pixels. It starts at (400
    // - 192) / 2 = 104 units, plus the panel's 100, which gives 102 pixels. "narrow" keeps its
    // width of 15, since margins of 10 on both sides would leave less than nothing, yet its height
    // shrinks from 100 to 80. "turned" moves left by its pivot times its scale, 20 * 2 units.
    const std::pair<const char*, const char*> cases[] = {
        {"panel", "50 25 200 150"}, {"centred", "102 32 96 16"},  {"corner", "225 155 20 20"},
        {"narrow", "55 30 8 40"},   {"turned", "80 25 40 20"},    {"second", "50 80 1 10"},
        {"third", "50 90 1 10"},    {"cover", "-256 0 1536 768"},
    };
    for (const auto& [name, bounds] : cases)
        EXPECT_EQ(boundsOf(name), bounds) << name;
    // The property stays in layout units and before margins, unlike the 96 pixels of the bounds.
    EXPECT_EQ(element("centred")->width(), 200);

    element("first")->setHeight(200);
    element("panel")->setX(0);
    runFrames(1);
    // The chain moves as one: second now starts at 200 + 10, third at 230, and with the panel's y
    // of 50 that is 280 units or 140 pixels.
    EXPECT_EQ(boundsOf("third"), "0 140 1 10");
    EXPECT_EQ(boundsOf("centred"), "52 32 96 16");

    // Half the width halves the scale to a quarter although the height stays. The panel's y of 50
    // comes to 12.5 and is rounded to 13.
    Stage::getInstance()->resize(512, 768);
    runFrames(1);
    EXPECT_EQ(boundsOf("panel"), "0 13 100 75");
}

TEST_F(FXElementTest, PassesColourAndStatesDown) {
    open(R"(<element name='panel' color='0x808080' colorOffset='0x80FF00' alpha='0.5'>
              <element name='plain' color='0xFF0000' colorOffset='0x80FF10' alpha='0.5'/>
              <element name='white'/>
              <element name='off' enable='false' multiplyParentColor='false'/>
              <button name='button'/>
            </element>
            <element name='wide' color='0x1FF0000' colorOffset='0x1000010'/>)");
    // Colours multiply and offsets add, channel by channel. For "plain" the offsets 0x80 + 0x80
    // and 0xFF + 0xFF stop at 0xFF without carrying into the next channel, and 0x00 + 0x10 gives
    // 0x10. "off" declines the parent's colour and with it the offset.
    const std::tuple<const char*, uint32_t, uint32_t> colours[] = {
        {"plain", 0x800000, 0xFFFF10},
        {"white", 0x808080, 0x80FF00},
        {"off", 0xFFFFFF, 0},
        {"wide", 0xFF0000, 0x000010}, // only the three channels mix
    };
    for (const auto& [name, colour, offset] : colours) {
        EXPECT_EQ(element(name)->getAbsoluteColor(), colour) << name;
        EXPECT_EQ(element(name)->getAbsoluteColorOffset(), offset) << name;
    }
    EXPECT_EQ(element("plain")->getAbsoluteAlpha(), 0.25);

    const auto states = [] {
        return element("plain")->state() + " " + element("off")->state() + " " + element("button")->state();
    };
    element("panel")->setState("selected");
    // Read without running a frame, so the plain child follows the panel's state at once. The
    // disabled element and the button do not take it over.
    EXPECT_EQ(states(), "selected default default");
    element("panel")->setEnable(false);
    runFrames(1);
    EXPECT_EQ(states(), "disabled disabled disabled");
    element("panel")->setEnable(true);
    runFrames(1);
    // Enabling the panel frees its children, except the one that is disabled by its own attribute.
    EXPECT_EQ(states(), "default disabled default");
}

TEST_F(FXElementTest, LaysAnInstanceOutFromItsStateBeforeItsOwnValues) {
    // An instance holds "template" itself, whose bucket "scaleX" and "colorOffset" share.
    open("<element name='a' template='tBox' x='10' scaleX='2' colorOffset='0x10'>"
         "  <state type='moved' x='30'/></element>",
         "<element name='tBox' x='5' width='20' height='10'/>");
    // The own x of 10 beats the template's 5, and the template's width of 20 is doubled by the own
    // scale.
    EXPECT_EQ(boundsOf("a"), "10 0 40 10");
    EXPECT_EQ(element("a")->getAbsoluteColorOffset(), 0x10u);
    element("a")->setState("moved");
    runFrames(1);
    // The state's x of 30 now beats the own 10, while the size is the same as before.
    EXPECT_EQ(boundsOf("a"), "30 0 40 10");
}

TEST_F(FXElementTest, TakesATemplateThatOnlyItsStateNames) {
    open("<element name='a'><state type='dressed' template='tDress'/></element>",
         "<element name='tDress'><element name='part'/></element>");
    EXPECT_EQ(childNames(element("a")), "");
    element("a")->setState("dressed");
    runFrames(1);
    // The child is created by the frame after the state change and is temporary, since it belongs
    // to the template.
    EXPECT_EQ(childNames(element("a")), "part* ");
}

TEST_F(FXElementTest, InstantiatesTemplates) {
    // The template tRow is defined twice, first empty. The later definition must win, or the row
    // would have no children beyond its own B.
    const auto screen = open("<element name='row' template='tRow'><element name='B' y='3'/></element>",
                             "<element name='tRow'/>"
                             "<element name='tRow'><element name='A'><button name='deep'/></element>"
                             "  <element name='B' x='5' y='6'/><element x='1'/><element x='2'/></element>"
                             "<element name='tOther'><element name='C'/></element>");
    const Ref<FXElement> row = element("row");
    // The layout's B takes the place of the template's B and is not added beside it. It counts as
    // an own child, so it has no star.
    EXPECT_EQ(childNames(row), "A* * * B ");
    // The two are merged by attribute: x of 5 comes from the template and y of 3 from the layout,
    // over the template's 6.
    EXPECT_EQ(boundsOf("B"), "5 3 1 1");
    EXPECT_TRUE(row->getButtonByName("A.deep"));
    // In a clone B stands where the template has it, before the two nameless children, and not at
    // the end as in the original.
    EXPECT_EQ(childNames(row->clone()), "A* B * * ");
    row->setTemplate(screen->getTemplate("tOther"));
    // A new template takes away the temporary children of the old one and leaves the own child
    // alone.
    EXPECT_EQ(childNames(row), "C* B ");
    EXPECT_THROW(screen->createElement("tNone"), std::logic_error);
    // The row exists but is not a button, so a wrong type fails in the same way as a missing
    // template.
    EXPECT_THROW(screen->require<FXButton>("row"), std::logic_error);

    std::string xml;
    row->writeXML(xml);
    const XmlDocument written = XmlDocument::parse(xml).value();
    // Temporary children are left out of the written XML, as they would be made again from the
    // template. Only B comes back.
    EXPECT_EQ(childNames(ElementFactory::createElementFromXML(written.root()).as<FXElement>()), "B ");
}

TEST_F(FXElementTest, FindsAnElementByTheNameThatItsStateItselfOrItsTemplateGivesIt) {
    open("<element name='panel'><element name='plain'/><element template='tNamed'/>"
         "<element name='own'><state type='selected' name='chosen'/></element></element>",
         "<element name='tNamed'/>");
    const Ref<FXElement> panel = element("panel");
    // Asks both the panel and the search from the root. The index counts only if they agree on the
    // same element, so -1 means either that nothing was found or that the two differ.
    const auto found = [&](std::string_view name) {
        const Ref<FXElement> child = panel->getChildByName(name);
        const Ref<FXElement> deep = root()->searchElementByName(name);
        return child && child == deep ? panel->getChildIndex(child) : -1;
    };
    EXPECT_EQ(found("plain"), 0);
    // The element has no name attribute, so it answers to the name of its template.
    EXPECT_EQ(found("tNamed"), 1);
    EXPECT_EQ(found("own"), 2);
    element("own")->setState("selected");
    EXPECT_EQ(found("chosen"), 2);
    // While a state supplies the name, the element's own name no longer finds it.
    EXPECT_EQ(found("own"), -1);
    element("chosen")->setState("normal");
    element("plain")->setName("renamed");
    EXPECT_EQ(found("renamed"), 0);
    EXPECT_EQ(found("plain"), -1);
    EXPECT_EQ(found("own"), 2);

    // The map moves its entries as it grows past those that it holds in place.
    const Ref<FXElement> renamed = element("renamed");
    for (const char* key : {"k1", "k2", "k3", "k4", "k5", "k6"})
        renamed->setProperty(PropertyKey(std::string_view(key)), 1);
    // Sets the name as a plain property and not through setName, and the lookups must notice it
    // all the same.
    renamed->setProperty(FXElement::PROPERTY_NAME, "again");
    EXPECT_EQ(found("again"), 0);
    const Ref<FXElement> unnamed = panel->getChildAt(1);
    unnamed->setProperty(FXElement::PROPERTY_NAME, "given");
    EXPECT_EQ(found("given"), 1);
    unnamed->deleteProperty(FXElement::PROPERTY_NAME);
    // With its own name deleted, the element goes back to the one from its template.
    EXPECT_EQ(found("tNamed"), 1);
    EXPECT_EQ(found("given"), -1);
}

TEST_F(FXElementTest, SparesTheLayoutFromBrokenTemplatesAndUnknownTags) {
    // Puts the broken cases side by side: a template that does not exist, two that name each
    // other, one that contains itself and a tag nobody registered. Following either loop without a
    // stop would never end.
    open("<element name='a' template='tNone'/><element name='b' template='tA'/><element name='c' template='tNest'/>"
         "<valuecontrol><element name='lost'/></valuecontrol><BUTTON name='d' width='9'/>",
         "<element name='tA' template='tB'/><element name='tB' template='tA'/>"
         "<element name='tNest'><element template='tNest'/></element>");
    // Lays everything out once more before the errors are counted, so a fault reported again on
    // each pass would push the number above three.
    root()->invalidate();
    runFrames(1);
    EXPECT_EQ(Log::takeErrors().size(), 3u);
    // The children of an unknown tag are dropped along with it.
    EXPECT_FALSE(root()->searchElementByName("lost"));
    // The tag is written in capitals and still yields a button, so tag names do not depend on
    // case.
    EXPECT_EQ(element<FXButton>("d")->getAbsoluteWidth(), 9);
}

TEST_F(FXElementTest, DrawsChildrenInTheirOrder) {
    const auto screen =
        open("<image name='a' image='Spin0'/><image name='b' image='Spin1'/><image name='c' image='Spin2'/>");
    // The three images overlap at this pixel, so its colour tells which visible child is drawn
    // last: red for a, green for b and blue for c.
    const auto topColor = [this] { return drawFrame().pixel(5, 5).rgb(); };
    EXPECT_EQ(topColor(), 0x0000FFu);
    // The index is one past the last child, which is accepted and moves a to the end.
    screen->setChildIndex(element("a"), screen->getNumChildren());
    EXPECT_EQ(topColor(), 0xFF0000u);
    // Adding an element that is already a child moves it to the end and does not list it twice: b,
    // c, a becomes c, a, b.
    screen->addChild(screen->getChildren().front());
    EXPECT_EQ(childNames(screen), "c a b ");
    EXPECT_EQ(topColor(), 0x00FF00u);
    screen->setChildIndex(element("b"), 0);
    element("a")->setVisible(false);
    EXPECT_EQ(topColor(), 0x0000FFu);
    EXPECT_THROW(screen->setChildIndex(make<FXElement>(), 0), std::logic_error);

    const Ref<FXElement> twin = make<FXElement>();
    twin->setName("b");
    screen->replaceElementAt(twin, 0);
    // The twin is given up in the call, while an element named "b" can still be looked up.
    EXPECT_FALSE(twin->isValid());
    element("b")->setName("renamed");
    // A member stays under the name it was entered with, even after the element is renamed.
    EXPECT_EQ(screen->getMember("b"), element("renamed"));
}

TEST_F(FXElementTest, LaysOutOnlyWhatIsMarkedButKeepsUpdatingOverrides) {
    // The tag must be known before the layout is opened, or the counter would be treated as an
    // unknown element.
    ElementFactory::registerClass<CountingElement>("counter");
    open("<element name='outer'><element><counter name='counter'/></element></element><element name='other'/>");
    const auto counter = element<CountingElement>("counter");
    counter->updates = counter->passes = 0;
    element("other")->setWidth(5);
    element("outer")->setX(5);
    runFrames(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(counter->passes, 0);
    // The counter was carried along by the move of its ancestor without a pass of its own.
    EXPECT_EQ(counter->getAbsoluteX(), 5);

    counter->setUpdatesEveryFrame(false);
    runFrames(3);
    // One more update comes after the setting is turned off and then they stop: 3 + 1 over three
    // frames.
    EXPECT_EQ(counter->updates, 4);
    counter->setWidth(8);
    runFrames(3);
    // A changed width marks the element once. The first frame clears the mark and the next two
    // find nothing to do.
    EXPECT_EQ(counter->passes, 1);
}

TEST_F(FXElementTest, FadesAndMovesAStackWithoutLayingItOutAgain) {
    ElementFactory::registerClass<CountingElement>("counter");
    open("<element name='outer'><counter name='top' height='20'/>"
         "<counter name='below' y='4' height='10' belowSibling='true'><text name='label' text='Hi'/></counter>"
         "</element>");
    const auto top = element<CountingElement>("top");
    const auto below = element<CountingElement>("below");
    // Returns the passes since the last call and resets both counters, so each check covers only
    // its own step.
    const auto counts = [&] { return std::pair(std::exchange(top->passes, 0), std::exchange(below->passes, 0)); };
    // Throws away the passes made while the layout was opened.
    counts();

    element("outer")->setAlpha(0.5);
    element("outer")->setX(30);
    runFrames(1);
    EXPECT_EQ(counts(), std::pair(0, 0));
    EXPECT_EQ(element("label")->getAbsoluteAlpha(), 0.5);
    EXPECT_EQ(element("label")->getLayer2DDisplayObject()->alpha(), 0.5);
    // The y is the height of top plus the own offset, 20 + 4. Once top grows to 40 it becomes 44,
    // again without a pass for below.
    EXPECT_EQ(boundsOf("below"), "30 24 1 10");
    EXPECT_EQ(element("label")->getAbsoluteX(), 30);

    top->setHeight(40);
    runFrames(1);
    EXPECT_EQ(counts(), std::pair(1, 0));
    EXPECT_EQ(boundsOf("below"), "30 44 1 10");
}

TEST_F(FXElementTest, WhatIsHiddenDuringAFadeShowsWithTheFadedAlpha) {
    open("<element name='outer'><text name='hidden' text='Hi' visible='false'/>"
         "<element name='box' visible='false'><text name='inner' text='Ho'/></element></element>");
    element("outer")->setAlpha(0.5);
    runFrames(1);
    element("hidden")->setVisible(true);
    element("box")->setVisible(true);
    runFrames(1);
    // Looks at the display object, which is what gets drawn and what a fade could pass by while
    // the element is hidden. One text is hidden itself, the other through its parent.
    for (const char* name : {"hidden", "inner"})
        EXPECT_EQ(element(name)->getLayer2DDisplayObject()->alpha(), 0.5) << name;
}

TEST_F(FXElementTest, AFadeKeepsEachChangeOfAnOwnAlphaMadeDuringIt) {
    open("<element name='outer'><element name='box' alpha='0.8'><state type='dim' alpha='0.5'/>"
         "<text name='label' text='Hi'/></element></element>");
    element("outer")->setAlpha(0.5);
    runFrames(1);
    EXPECT_EQ(element("label")->getLayer2DDisplayObject()->alpha(), 0.4) << "as the layout gives it";
    // Three ways to bring the box to the same alpha of 0.5. A fade that remembers the box's old
    // 0.8 has to notice each of them.
    const std::pair<std::function<void()>, double> changes[] = {
        {[] { element("box")->setAlpha(0.5); }, 0.5},
        {[] { element("box")->setState("dim"); }, 0.5},
        {[] { element("box")->setPropertyAndInvalidate(FXElement::PROPERTY_ALPHA, 0.5); }, 0.5},
    };
    for (const auto& [change, boxAlpha] : changes) {
        element("outer")->setAlpha(0.75);
        runFrames(1);
        // In the frame of a step of the fade, and so before the fade above passes over it.
        change();
        // A stale factor would show at once: with the outer alpha at 0.5 the label must come to
        // 0.25, where the old 0.8 would give 0.4.
        for (const double outerAlpha : {0.5, 0.25, 1.0}) {
            element("outer")->setAlpha(outerAlpha);
            runFrames(1);
            EXPECT_EQ(element("label")->getLayer2DDisplayObject()->alpha(), outerAlpha * boxAlpha) << outerAlpha;
            EXPECT_EQ(element("label")->getAbsoluteAlpha(), outerAlpha * boxAlpha) << outerAlpha;
        }
        // Undoes both the state and the own value, whichever of them the change used, so the next
        // one starts from 0.8 again.
        element("box")->setState("normal");
        element("box")->setAlpha(0.8);
        runFrames(1);
    }
}

TEST_F(FXElementTest, WhatIsHiddenOrCulledDuringAFadeShowsAgainWithTheFadedAlpha) {
    open("<element name='outer'><element name='shut'><text name='inShut' text='Hi'/></element>"
         "<container name='mArea' width='200' height='100'><element name='data'>"
         "<element name='mTall' width='10' height='400'/><text name='mFar' y='300' text='Ho'/></element></container>"
         "</element>");
    runFrames(1);
    // Hidden after it was shown, so that its parts keep their places and are only hidden with it.
    element("shut")->setVisible(false);
    runFrames(1);
    // Makes sure the text really is culled: at y 300 it lies below the area's height of 100.
    // Without this the test could pass without testing anything.
    ASSERT_FALSE(element("mFar")->getLayer2DDisplayContainer()->visible());
    for (const double alpha : {0.5, 0.25}) {
        element("outer")->setAlpha(alpha);
        runFrames(1);
        // Laid out again between two steps of the fade that pass over it.
        if (alpha == 0.5) {
            // The new text marks the element while it is culled, so it gets laid out between two
            // steps of the fade.
            element("mFar")->setText("Hey");
            runFrames(1);
        }
    }
    runFrames(1);
    ASSERT_FALSE(element("mFar")->getLayer2DDisplayContainer()->visible());
    EXPECT_EQ(element("mFar")->getAbsoluteAlpha(), 0.25) << "as read while it is culled";
    element("shut")->setVisible(true);
    // Scrolls to the far end, 100 - 400 = -300, which brings the text to the top of the area.
    element<FXContainer>("mArea")->setScrollY(-300);
    runFrames(2);
    ASSERT_TRUE(element("mFar")->getLayer2DDisplayContainer()->visible());
    for (const char* name : {"inShut", "mFar"})
        EXPECT_EQ(element(name)->getLayer2DDisplayObject()->alpha(), 0.25) << name;
}

TEST_F(FXElementTest, AMoveLeavesEveryDescendantWhereAWholeLayoutWouldPutIt) {
    open(R"(<element name='panel' x='101' y='51' width='401' height='301' scaleX='0.75' scaleY='1.25'>
              <element name='box' x='7' y='9' width='51%' height='33' halign='center' margin='3'>
                <element name='end' x='-5' width='11' height='13' halign='right' valign='bottom'/>
                <element name='mid' width='9' height='7' valign='center' pivotX='3' scaleX='1.5'/>
              </element>
              <element name='top' y='3' height='21'/>
              <element name='below' y='5' height='11' belowSibling='true'><element name='in' x='3' y='1'/></element>
            </element>)");
    const char* names[] = {"panel", "box", "end", "mid", "top", "below", "in"};
    const auto allBounds = [&] {
        std::string all;
        for (const char* name : names)
            all += boundsOf(name) + "; ";
        return all;
    };
    // Uses fractions and negative values together with uneven scales, so that a move which added
    // up rounded steps would drift from a full layout. The box gets its own x as well, which makes
    // a move inside a move.
    for (const auto& [x, y] : {std::pair(0.5, 0.25), {-13.3, 7.7}, {3.49, -2.51}, {250.75, 101.5}}) {
        element("panel")->setX(x);
        element("panel")->setY(y);
        element("box")->setX(x / 3);
        runFrames(1);
        const std::string moved = allBounds();
        // Forces a full layout at the same position. Its bounds are the reference that the cheaper
        // move must match exactly.
        element("panel")->invalidate();
        runFrames(1);
        EXPECT_EQ(moved, allBounds()) << x << ", " << y;
    }
}

TEST_F(FXElementTest, AMoveLaidOutAtOnceCarriesWhatTheElementHolds) {
    open(R"(<element name='panel' x='16' y='40' width='320' height='400'>
              <element name='skin' width='100%' height='100%'><element name='face' x='8' y='8'/></element>
            </element>)");
    const std::string laidOut = boundsOf("skin") + "; " + boundsOf("face");
    for (const double y : {-104.0, 60.0}) {
        element("panel")->setY(y);
        // As a screen measures where a figure now stands before the frame lays it out.
        element("panel")->calc();
        // Compared before any frame has run: the skin fills the panel, so it must have been
        // carried along by the direct call.
        EXPECT_EQ(boundsOf("panel"), boundsOf("skin")) << y;
        runFrames(1);
        const std::string moved = boundsOf("skin") + "; " + boundsOf("face");
        element("panel")->invalidate();
        runFrames(1);
        EXPECT_EQ(moved, boundsOf("skin") + "; " + boundsOf("face")) << y;
        // Guards against an empty success, in which nothing moved and both readings equal the
        // first layout.
        EXPECT_NE(moved, laidOut) << y;
    }
}

TEST_F(FXElementTest, HidesWhatAnElementHoldsWithoutLayingItOutAndLaysItOutWhenShown) {
    ElementFactory::registerClass<CountingElement>("counter");
    open("<element name='outer'><element name='middle'><counter name='inner' x='3'/>"
         "<counter name='off' visible='false'/></element></element>");
    const auto inner = element<CountingElement>("inner");
    const auto off = element<CountingElement>("off");
    inner->passes = off->passes = 0;

    element("outer")->setVisible(false);
    runFrames(2);
    EXPECT_EQ(inner->passes, 0);
    for (const char* path : {"outer", "middle", "inner", "off"})
        EXPECT_FALSE(element(path)->getAbsoluteVisibility()) << path;
    // Hiding the outer element reaches the display containers below it, not just the answer that
    // each element gives.
    EXPECT_FALSE(element("middle")->getLayer2DDisplayContainer()->visible());

    // Changed while hidden, it is laid out as before; shown again, all of it is.
    inner->setWidth(6);
    runFrames(1);
    // Marking still works on a hidden element: the new width costs one pass.
    EXPECT_EQ(inner->passes, 1);
    element("outer")->setVisible(true);
    runFrames(1);
    EXPECT_EQ(inner->passes, 2);
    EXPECT_TRUE(element("inner")->getAbsoluteVisibility());
    EXPECT_TRUE(element("middle")->getLayer2DDisplayContainer()->visible());
    // Showing the parent does not override the element's own visible='false'.
    EXPECT_FALSE(element("off")->getAbsoluteVisibility());
    EXPECT_EQ(boundsOf("inner"), "3 0 6 1");
}

TEST_F(FXElementTest, ShowsATooltipOnceThePointerHasRested) {
    // Records the text shown last. It is a local object that the elements reach through a plain
    // pointer, so it must be unregistered before the test ends.
    struct Handler final : ITooltipHandler {
        void initTooltip() override {}
        void onShowTooltip(FXElement& element) override { shown = element.getTooltip(); }
        void onHideTooltip(FXElement&) override { shown.clear(); }
        Ref<FXElement> getTooltipOwnerElement() const override { return {}; }
        std::string shown;
    } handler;
    open("<element tooltip='Hint'><element name='part' width='50' height='50'/></element>");
    FXElement::setTooltipHandler(&handler);
    FXElement::setTooltipDelay(0.5);
    // The tooltip belongs to the nameless parent, but the pointer rests on its child, so the text
    // has to be found further up.
    move(centerOf("part"));
    waitMs(400);
    EXPECT_EQ(handler.shown, "");
    // The rest now totals 600 ms and passes the delay of 0.5 s, which 400 ms did not.
    waitMs(200);
    EXPECT_EQ(handler.shown, "Hint");
    move({500, 500});
    EXPECT_EQ(handler.shown, "");
    // Must come before the handler goes out of scope, or the elements would keep a dangling
    // pointer. The checks above are all EXPECT, which lets a failing test still reach this line.
    FXElement::setTooltipHandler(nullptr);
}

// A drag reports its horizontal total while it goes and ends as a swipe only when long and flat enough, also when it
// starts on a part of the element.
TEST_F(FXElementTest, ReportsADragAndTellsASwipeFromAShortOrSteepOne) {
    open("<element name='strip' y='100' width='600' height='300'><element name='part' width='200' height='100'/>"
         "</element>");
    std::vector<std::string> heard;
    // Notes the total only for the running drag; for a swipe the type alone is kept. One list for
    // all three types also proves their order.
    const auto report = Listener::unowned([&heard](Event& event) {
        const double total = event.getParam().toDouble();
        heard.push_back(event.type() + (event.type() == FXElement::SWYPING ? fmt::format(" {}", total) : ""));
    });
    for (const char* type : {FXElement::SWYPING, FXElement::SWYPE_LEFT, FXElement::SWYPE_RIGHT})
        element("strip")->addEventListener(type, report);

    // Going from 500 to 300 in four steps gives totals of -50 to -200, counted from the start of
    // the drag and not from the last step.
    drag({500, 200}, {300, 200}, 4);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"swyping -50", "swyping -100", "swyping -150", "swyping -200", "swypeLeft"}));
    heard.clear();
    drag({100, 200}, {300, 200}, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"swyping 100", "swyping 200", "swypeRight"}));
    heard.clear();
    // Too short, then too steep: each ends with a total of nothing.
    drag({300, 200}, {330, 200}, 1);
    // Goes 100 across but 260 down, so it is too steep for a swipe despite its length.
    drag({300, 120}, {200, 380}, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"swyping 30", "swyping 0", "swyping -100", "swyping 0"}));
    heard.clear();
    // Starts inside the part, which covers x 0 to 200 and y 100 to 200, yet the strip that holds
    // it reports the drag.
    drag({190, 150}, {10, 150}, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"swyping -90", "swyping -180", "swypeLeft"}));
}

} // namespace
