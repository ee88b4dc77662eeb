#pragma once

#include <optional>
#include <string>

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

/// "IDS_CORP_STATUS_" and the title.
std::string titleText(int title);

} // namespace AssociationRules
