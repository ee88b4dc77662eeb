#include "drive/ElementQuery.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"

#include <gtest/gtest.h>

namespace {

/// On an upright phone, where a hint that takes room from a list leaves it little.
class AssociationUprightHintTest : public RunningGameTest {
protected:
    AssociationUprightHintTest() : RunningGameTest(drive::Start::VETERAN, true) {}

    void openAssociation() { play("tap mBtMore\n wait 400\n tap mBtAssociation\n until Association\n wait 1500"); }

    /// Expects `element` whole within its scrolling window and above the hint.
    static void expectAboveHint(const FXElement& element, const FXElement& window) {
        const Ref<FXElement> hint = drive::findShown("mHint");
        ASSERT_TRUE(hint);
        const Rect shown = element.getAbsoluteBounds();
        EXPECT_LE(shown.bottom(), hint->getAbsoluteBounds().y + 0.5) << "under the hint";
        EXPECT_LE(shown.bottom(), window.getAbsoluteBounds().bottom() + 0.5) << "cut off by its window";
    }
};

TEST_F(AssociationUprightHintTest, AfterADonationTheHintLeavesTheFirstDonorWhole) {
    openAssociation();
    play("tap mBtHeadquarter\n until mLbDonators\n wait 2000\n tap mBtDonate\n expect-call Corporation.invest\n"
         " wait 2000\n expect mHint text already");
    const auto list = drive::findShown("mLbDonators").as<FXListBox>();
    ASSERT_TRUE(list && !list->getRows().empty());
    expectAboveHint(*list->getRows().front(), *list);
}

TEST_F(AssociationUprightHintTest, TheEndedAuctionsHintLeavesTheWinningBidWhole) {
    openAssociation();
    play("tap mBtWorkers\n until mStepper\n wait 2000\n tap mStepper.mValue\n key select-all\n type 6000000\n"
         " tap mTextHighestBidding\n wait 300\n tap mBtFound\n expect-call Personality.offer\n wait 2000");
    // The clock runs out, and the auction shows its winner for an hour.
    play("skip 9600\n wait 3000\n tap Association.mBtClose\n until Association hidden");
    openAssociation();
    play("tap mBtWorkers\n until mStepper\n wait 2000\n expect mHint text has ended");
    const Ref<FXElement> winner = drive::findShown("containerAssociationHighestBid");
    const Ref<FXElement> page = drive::findShown("mScrollableArea");
    ASSERT_TRUE(winner && page);
    expectAboveHint(*winner, *page);
}

} // namespace
