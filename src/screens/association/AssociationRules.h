#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The rules of the association's screens, on plain values.
namespace AssociationRules {

/// What a press on "leave" leads to.
struct LeaveOutcome {
    /// The message, or the question when `asks`.
    const char* text;
    /// A question whose OK sends "leave"; otherwise only a message.
    bool asks;
    /// OK closes the association, whose only member the player is.
    bool closes;
};

/// `members` counts the rows of the association's list, applicants included; `title` is the player's. An applicant's
/// question names the application when `namesApplication`, else it is the plain one to leave.
LeaveOutcome leaveOutcome(int members, int title, bool endgame, bool namesApplication);

/// Whether a row of a member of that title offers the viewer its options; none where the viewer's title leaves the
/// button as it is.
std::optional<bool> offersOptions(int viewerTitle, int rowTitle);

/// The most UTF-16 units an association's name and description may hold.
inline constexpr int MAX_CHARS_NAME = 15;
inline constexpr int MAX_CHARS_DESCRIPTION = 150;
/// The characters a name may not contain, as UTF-32.
inline constexpr std::u32string_view NAME_FORBIDDEN =
    U"+*\u00A7!$?=~%&\\.;:(){}\"'-,<>#@\u20AC\u00A3\u04B0^|[]/\u00B7\u00A5\u2022";

/// The name as it is sent: without the spaces (U+0020 only) before and after it.
std::string trimName(std::string_view typed);
/// Whether a trimmed name may be sent: not empty, and free of the forbidden characters.
bool isValidName(std::string_view name);

/// The worker slots: those of the headquarters' level and those bought, and never fewer than the workers hired.
int workerSlots(int hired, int levelSlots, int boughtSlots);

/// Whether the association may take on the auction's worker: a slot is free, a worker of the same type is employed,
/// whom the new one replaces, or a contract ends before the auction does. `shortestContract` is the smallest remaining
/// contract, or the whole length without any.
bool canHire(int hired, int slots, bool sameTypeHired, int auctionRemaining, int shortestContract);

/// Whether a bid of `amount` can be made: into an open auction, outside sitter mode, with the money for it.
bool canBid(bool sitter, bool hireable, bool auctionOpen, int money, int amount);

/// "IDS_CORP_STATUS_" and the title.
std::string titleText(int title);

} // namespace AssociationRules
