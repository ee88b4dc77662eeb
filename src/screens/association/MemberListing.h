#pragma once

#include "base/Callback.h"
#include "base/Value.h"
#include "screens/association/AssociationRules.h"

class CorporationManager;
class FXElement;
class FXListBox;
class FXScreen;

/// What the members tab and the members dialog share: an association's head data and its members under a header per
/// title, from the answer of "Corporation" "get".
namespace MemberListing {

/// The player's association.
CorporationManager& manager();

/// Name, description, prestige, members of room, country and home town; the name goes into `nameElement`.
void showHead(FXElement& root, const Value& answer, std::string_view nameElement);
/// The entries of "member" by title, leaders first.
ValueList byTitle(const Value& members);
/// The record of a member's row.
Value rowRecord(const Value& userID, int title);
/// A header of a title's group.
Ref<FXElement> header(const FXScreen& screen, int title);
/// The member rows that the list holds, applicants included.
int memberRows(const FXListBox& list);
/// Adds the player's own row under the applicants' header at the end of the list, and asks for its card.
void addApplicant(const FXScreen& screen, FXListBox& list, const std::string& userID);
/// The member's row, or null.
Ref<FXElement> rowOf(const FXListBox& list, const std::string& userID);
/// Gives the button that applies or leaves by its label the look of what it does: leaving is red.
void styleAction(FXElement& button, std::string_view label);
/// What a press on "leave" says: only the message where the outcome asks nothing, else its question, which names the
/// association when an applicant withdraws, and whose OK runs `onOk`.
void askToLeave(const AssociationRules::LeaveOutcome& outcome, int title, const Callback<>& onOk);

} // namespace MemberListing
