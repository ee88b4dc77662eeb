/*
 * Checks small helpers behind the screens: icon names, picture scaling, hints, a batch queue,
 * layout changes and web links. The first three tests call static functions and need no game. The
 * others use the UiTest fixture, since their results depend on frames that run or on elements and
 * popups that are shown.
 */
#include "base/Json.h"
#include "manager/icons/IconUtils.h"
#include "screens/base/Popup.h"
#include "screens/utils/AvatarItemContainer2.h"
#include "screens/utils/Batcher.h"
#include "screens/utils/FXElementHelper.h"
#include "screens/utils/HintData.h"
#include "screens/utils/NavigateToUrlUtil.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"

namespace {

using ScreenUtilitiesTest = UiTest;

TEST(IconUtils, NamesAnIconOrNone) {
    EXPECT_EQ(IconUtils::getIconName(7, IconUtils::GROUP_RESOURCE, IconUtils::SIZE_SMALL), "Goods/48/Good07");
    EXPECT_EQ(IconUtils::getIconName(7, IconUtils::GROUP_RESOURCE, IconUtils::SIZE_EXTRA_SMALL), "");
    EXPECT_EQ(IconUtils::getIconName(103, IconUtils::GROUP_EVENTS, 3, 1.25), "Icons/IcoCityCompetitionBonusx125");
    EXPECT_EQ(IconUtils::getIconName(103, IconUtils::GROUP_EVENTS, 3, 3), "");
}

// The tighter side decides: 200 by 50 in a cell of 100 by 100 gives min(100/200, 100/50) = 0.5.
// For 50 by 50 both ratios are 2, and the cap at 1.0 applies.
TEST(AvatarItemContainer2, AnItemPictureIsShrunkToItsCellButNeverEnlarged) {
    EXPECT_DOUBLE_EQ(AvatarItemContainer2::pictureScale(200, 50, 100, 100), 0.5);
    EXPECT_DOUBLE_EQ(AvatarItemContainer2::pictureScale(50, 50, 100, 100), 1.0);
    EXPECT_DOUBLE_EQ(AvatarItemContainer2::pictureScale(50, 400, 100, 100), 0.25);
}

TEST(HintData, CountsErasFromZeroAndDaysFromOne) {
    EXPECT_EQ(HintData::getValidHints(5, 14, 7).size(), 14u);
    EXPECT_TRUE(HintData::getValidHints(6, 1, 0).empty());
    EXPECT_TRUE(HintData::getValidHints(0, 0, 0).empty());
}

TEST_F(ScreenUtilitiesTest, ABatcherWaitsForEachItem) {
    const auto batcher = make<Batcher>();
    const auto events = listen(batcher, {Batcher::FINISH});
    ValueList seen;
    Callback<> next;
    // The lambda keeps the done callback in next instead of calling it, so the test decides when
    // an item counts as finished. It captures locals by reference, which hold as long as the
    // batcher runs within this test.
    batcher->setBatchFunction(Batcher::Function::unowned([&](const Value& item, const Callback<>& done) {
        seen.push_back(item);
        next = done;
    }));
    batcher->pushAll({1, 2});
    batcher->start();
    // start() hands out nothing at once; the first item comes with the frames that follow.
    EXPECT_TRUE(seen.empty());
    runFrames(3);
    EXPECT_EQ(seen, ValueList{1});
    next();
    runFrames(3);
    // Both items are out by now, but the second is not done, so FINISH must not have been sent.
    EXPECT_TRUE(events->empty());
    next();
    EXPECT_EQ(seen, ValueList({1, 2}));
    EXPECT_EQ(events->size(), 1u);
}

TEST_F(ScreenUtilitiesTest, APathThatLeadsNowhereSparesTheOthers) {
    const auto screen = open(R"(<group name="mRow"><group><image name="mIcon" image="Red"/></group></group>)");
    // The first path names mNone, which the layout lacks, so x stays 0. The second path must still
    // be applied, and it skips the unnamed group between mRow and mIcon.
    FXElementHelper::apply(*screen, *parseJson(R"({"mRow.mNone.mIcon": {"x": 5}, "mRow.mIcon": {"visible": false}})"));
    EXPECT_EQ(element("mIcon")->x(), 0);
    EXPECT_FALSE(element("mIcon")->visible());
}

TEST_F(ScreenUtilitiesTest, OnlyWebAddressesAreOffered) {
    useGameTexts();
    NavigateToUrlUtil::navigate("file:///etc/passwd");
    EXPECT_FALSE(Popup::current());
    // The scheme is matched without regard to case. The popup shows that the address is offered
    // first, not opened straight away.
    NavigateToUrlUtil::navigate("HTTPS://example.org");
    EXPECT_TRUE(Popup::current());
    runFrames(3);
}

} // namespace
