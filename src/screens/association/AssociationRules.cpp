/*
 * Answers, from plain values alone, what the association's screens may offer: leaving, hiring,
 * bidding, naming and member options. The functions keep no state and do not call each other, but
 * isValidName expects a name that trimName has already treated.
 */
#include "screens/association/AssociationRules.h"

#include "base/Text.h"
#include "enums/vestrel/CorporationTitles.h"

#include <algorithm>

namespace AssociationRules {

int workerSlots(int hired, int levelSlots, int boughtSlots) {
    // With 5 hired, 3 slots by level and 1 bought, the result is 5, so free slots never come out
    // negative.
    return std::max(hired, levelSlots + boughtSlots);
}

bool canHire(int hired, int slots, bool sameTypeHired, int auctionRemaining, int shortestContract) {
    // The contract must end strictly earlier: with all slots taken, 600 left in the auction and a
    // contract of 500 pass, 500 and 500 do not.
    return slots > hired || sameTypeHired || auctionRemaining > shortestContract;
}

bool canBid(bool sitter, bool hireable, bool auctionOpen, int money, int amount) {
    return !sitter && hireable && auctionOpen && money >= 0 && amount > 0 && amount <= money;
}

std::string trimName(std::string_view typed) {
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For two spaces, "AB" and a space, first is 2 and the last letter is at 3, which gives a
    // length of 2.
    return std::string(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
}

bool isValidName(std::string_view name) {
    if (name.empty())
        return false;
    // The loop has no step of its own, as nextCodePoint moves the offset on. Whole code points are
    // compared because a character such as the euro sign takes several bytes. A space is not
    // forbidden, so an untrimmed blank name would pass.
    for (std::size_t offset = 0; offset < name.size();) {
        if (NAME_FORBIDDEN.find(nextCodePoint(name, offset)) != std::u32string_view::npos)
            return false;
    }
    return true;
}

LeaveOutcome leaveOutcome(int members, int title, bool endgame, bool namesApplication) {
    constexpr bool ASKS = true;
    constexpr bool CLOSES = true;
    // Tested before the title, so that a leader who is alone can close the association instead of
    // being told to promote someone.
    if (members <= 1) {
        return endgame ? LeaveOutcome{"IDS_MESSAGE_TEXT_CLOSE_CORP_ENDGAME", !ASKS, !CLOSES}
                       : LeaveOutcome{"IDS_MESSAGE_TEXT_CLOSE_CORP", ASKS, CLOSES};
    }
    if (title == CorporationTitles::LEADER) {
        // A leader with others listed hands the lead over first.
        return {endgame ? "IDS_MESSAGE_TEXT_LEAVE_CORP_ENDGAME" : "IDS_MESSAGE_CAPTION_PROMOTE_FIRST", !ASKS, !CLOSES};
    }
    if (title == CorporationTitles::APPLICANT) {
        // An application may be withdrawn during the endgame too.
        return {namesApplication ? "IDS_CONFIRMATION_REJECT_APPLICATION" : "IDS_MESSAGE_TEXT_LEAVE_CORP", ASKS,
                !CLOSES};
    }
    if (endgame)
        return {"IDS_MESSAGE_TEXT_LEAVE_CORP_ENDGAME", !ASKS, !CLOSES};
    return {"IDS_MESSAGE_TEXT_LEAVE_CORP", ASKS, !CLOSES};
}

// A leader gets true for any row, even his own, so the caller must rule that one out.
std::optional<bool> offersOptions(int viewerTitle, int rowTitle) {
    switch (viewerTitle) {
    case CorporationTitles::LEADER:
        return true;
    case CorporationTitles::DEPUTY:
        return rowTitle == CorporationTitles::MEMBER || rowTitle == CorporationTitles::APPLICANT;
    case CorporationTitles::MEMBER:
    case CorporationTitles::APPLICANT:
        return false;
    default:
        return std::nullopt;
    }
}

std::string titleText(int title) {
    return "IDS_CORP_STATUS_" + std::to_string(title);
}

} // namespace AssociationRules
