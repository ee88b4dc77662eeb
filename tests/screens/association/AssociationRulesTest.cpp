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
        for (int row = LEADER; row <= APPLICANT; ++row)
            EXPECT_EQ(offersOptions(viewer, row), offered[row]) << "viewer " << viewer << ", row " << row;
    }
    EXPECT_FALSE(offersOptions(-1, MEMBER).has_value()) << "without an association the button stays as it is";
}
