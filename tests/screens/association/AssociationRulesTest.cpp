/*
 * Checks the rules that decide about leaving, member options, worker slots, hiring and bidding in
 * an association. They are plain functions that get all they need as arguments, so tables of
 * values cover them without a running game.
 */
#include "screens/association/AssociationRules.h"

#include "enums/vestrel/CorporationTitles.h"

#include <gtest/gtest.h>

using namespace AssociationRules;

namespace {

constexpr int LEADER = CorporationTitles::LEADER;
constexpr int DEPUTY = CorporationTitles::DEPUTY;
constexpr int MEMBER = CorporationTitles::MEMBER;
constexpr int APPLICANT = CorporationTitles::APPLICANT;

} // namespace

TEST(AssociationRulesTest, LeavingFollowsTheMembersTheTitleAndTheEndgame) {
    struct Case {
        int members;
        int title;
        bool endgame;
        std::string text;
        bool asks;
        bool closes;
    };
    // Where asks is false, the text only informs and nobody leaves. Only a leader who is the last
    // member closes the association by leaving, and the endgame forbids even that.
    const Case cases[] = {
        {1, LEADER, false, "IDS_MESSAGE_TEXT_CLOSE_CORP", true, true},
        {1, LEADER, true, "IDS_MESSAGE_TEXT_CLOSE_CORP_ENDGAME", false, false},
        // One applicant waiting keeps the leader from leaving.
        {2, LEADER, false, "IDS_MESSAGE_CAPTION_PROMOTE_FIRST", false, false},
        {5, LEADER, true, "IDS_MESSAGE_TEXT_LEAVE_CORP_ENDGAME", false, false},
        {5, DEPUTY, false, "IDS_MESSAGE_TEXT_LEAVE_CORP", true, false},
        {5, MEMBER, true, "IDS_MESSAGE_TEXT_LEAVE_CORP_ENDGAME", false, false},
        // An application can be withdrawn in the endgame too.
        {5, APPLICANT, true, "IDS_CONFIRMATION_REJECT_APPLICATION", true, false},
    };
    for (const Case& c : cases) {
        const LeaveOutcome outcome = leaveOutcome(c.members, c.title, c.endgame, true);
        EXPECT_EQ(outcome.text, c.text) << c.members << " members, title " << c.title << ", endgame " << c.endgame;
        EXPECT_EQ(outcome.asks, c.asks) << c.text;
        EXPECT_EQ(outcome.closes, c.closes) << c.text;
    }
    // The last argument picks the applicant's question: true asks about withdrawing the
    // application, as in the table above, false gives the text a member gets.
    EXPECT_STREQ(leaveOutcome(2, APPLICANT, false, false).text, "IDS_MESSAGE_TEXT_LEAVE_CORP")
        << "the members dialog asks the plain question";
}

TEST(AssociationRulesTest, TheOptionsReachAsFarAsTheViewersTitle) {
    // Rows of the titles 0 to 3, for each viewer.
    const std::pair<int, std::vector<bool>> table[] = {
        {LEADER, {true, true, true, true}},
        {DEPUTY, {false, false, true, true}},
        {MEMBER, {false, false, false, false}},
        {APPLICANT, {false, false, false, false}},
    };
    for (const auto& [viewer, offered] : table) {
        // The row's title is also the index into offered, so the titles must run from 0 without a
        // gap.
        for (int row = LEADER; row <= APPLICANT; ++row)
            EXPECT_EQ(offersOptions(viewer, row), offered[row]) << "viewer " << viewer << ", row " << row;
    }
    // No value differs from false here: false takes the button away, no value leaves it untouched.
    EXPECT_FALSE(offersOptions(-1, MEMBER).has_value()) << "without an association the button stays as it is";
}

TEST(AssociationRulesTest, WorkerSlotsCountABoughtSlotOnceAndNeverFallBelowTheHired) {
    struct Case {
        int hired, levelSlots, bought, slots;
    };
    // The result is the larger of the hired workers and the level's slots plus the bought ones.
    // Two hired with 1 + 1 slots give 2, not 3, as a bought slot in use is not added again; three
    // hired with 1 + 0 still give 3.
    const Case cases[] = {{0, 1, 0, 1}, {1, 1, 1, 2}, {2, 1, 1, 2}, {3, 1, 0, 3}, {0, 2, 1, 3}, {2, 3, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(workerSlots(c.hired, c.levelSlots, c.bought), c.slots)
            << c.hired << " hired, " << c.levelSlots << " + " << c.bought;
    }
}

TEST(AssociationRulesTest, AFullAssociationMayStillHireTheSameTypeOrIntoAnEndingContract) {
    constexpr int DAY = 86'400;
    EXPECT_TRUE(canHire(1, 2, false, 3600, DAY)) << "a free slot";
    // Both slots are taken, and the contract runs for a day while the auction ends after 3600
    // seconds, so no slot comes free in time.
    EXPECT_FALSE(canHire(2, 2, false, 3600, DAY));
    EXPECT_TRUE(canHire(2, 2, true, 3600, DAY)) << "replaces the worker of its type";
    // Here the contract ends after 3600 seconds and the auction after 7200, so the slot is free
    // when the new worker comes.
    EXPECT_TRUE(canHire(2, 2, false, 7200, 3600)) << "a contract ends before the auction";

    EXPECT_TRUE(canBid(false, true, true, 25'000, 20'000));
    EXPECT_FALSE(canBid(false, true, false, 25'000, 20'000)) << "the auction shows its result";
    EXPECT_FALSE(canBid(true, true, true, 25'000, 20'000)) << "a sitter";
    // A bid of 0 is refused however much money there is.
    EXPECT_FALSE(canBid(false, true, true, 25'000, 0));
    EXPECT_FALSE(canBid(false, true, true, 9'999, 10'000));
    EXPECT_FALSE(canBid(false, false, true, 25'000, 10'000));
}
