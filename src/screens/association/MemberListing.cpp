/*
 * Holds the stateless helpers with which an association's data becomes text and rows. A caller
 * fills the head with showHead, sorts the members with byTitle, and builds the list from header
 * and rowRecord; memberRows and rowOf later read that list back, telling members from headers by
 * the row's class. The player's own association is reached through manager().
 */
#include "screens/association/MemberListing.h"

#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/ContainerMemberCorporation.h"
#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace MemberListing {

// Dereferences without a check, so it may be called only while the core has a corporation manager.
CorporationManager& manager() {
    return *core()->corporationManager();
}

void showHead(FXElement& root, const Value& answer, std::string_view nameElement) {
    // The room follows from the level of the headquarters: 12 members at a level with room for 20
    // read "12 / 20".
    const int room = CorporationManager::getHqData(answer["level"].toInt()).getMembers();
    root.require("mTextMembers")->setText(Locale::number(answer["member"].size()) + " / " + Locale::number(room));
    root.require("mTextPrestige")->setText(Locale::number(answer["prestige"].toDouble()));
    // Description and name are free text and go in literally, whereas setText is given a text key
    // such as "IDS_COUNTRY_5" for country 5.
    root.require("mTextDescription")->setLiteralText(answer["description"].toString());
    root.require(nameElement)->setLiteralText(answer["name"].toString());
    root.require("mTextNationality")->setText("IDS_COUNTRY_" + std::to_string(answer["country"].toInt()));
    // A home town that the map doesn't know leaves the city text as it was.
    if (const Ref<City> town = core()->objectManager()->getCity(answer["homeTown"].toString()))
        root.require("mTextCity")->setLiteralText(town->getName());
}

// Sorts by ascending title number on a copy of the entries. Being stable, it keeps members with
// the same title in the order of the answer: titles 3, 1, 3 become 1, 3, 3, with the two 3s as
// they came.
ValueList byTitle(const Value& members) {
    ValueList entries = members.items();
    std::ranges::stable_sort(entries, {}, [](const Value& entry) { return entry["title"].toInt(); });
    return entries;
}

Value rowRecord(const Value& userID, int title) {
    return Value::record({{"userID", userID},
                          {"showCorpEmblem", true},
                          {"title", title},
                          {"showCorpTitle", false},
                          {"showPrestige", true}});
}

Ref<FXElement> header(const FXScreen& screen, int title) {
    const Ref<FXElement> row = screen.createElement("tUILineHeader");
    row->require("mTextJobPosition")->setText(AssociationRules::titleText(title));
    return row;
}

// Adds without looking for an earlier row, so a second call would give a second header and a
// second row; rowOf tells whether the player is already listed.
void addApplicant(const FXScreen& screen, FXListBox& list, const std::string& userID) {
    list.addRow(header(screen, CorporationTitles::APPLICANT));
    const auto row = make<ContainerMemberCorporation>(screen, rowRecord(userID, CorporationTitles::APPLICANT));
    list.addRow(row);
    core()->vcardManager()->requestVCard(row->requestVCard());
}

// Headers fail the cast and are not counted: two headers with five members give 5.
int memberRows(const FXListBox& list) {
    return static_cast<int>(std::ranges::count_if(
        list.getRows(), [](const Ref<FXElement>& row) { return row.as<ContainerMemberCorporation>() != nullptr; }));
}

Ref<FXElement> rowOf(const FXListBox& list, const std::string& userID) {
    for (const Ref<FXElement>& row : list.getRows()) {
        // The cast is null for a header, so it has to be tested before the user ID is read.
        if (const auto member = row.as<ContainerMemberCorporation>(); member && member->getUserID() == userID)
            return row;
    }
    return nullptr;
}

// Compares the text key, not the translated label, so it works in every language.
void styleAction(FXElement& button, std::string_view label) {
    button.require("mSkin")->setImage(label == "IDS_BTN_LEAVE_CORP" ? "SpriteUIDangerButton" : "SpriteUIDefaultButton");
}

void askToLeave(const AssociationRules::LeaveOutcome& outcome, int title, const Callback<>& onOk) {
    // Here onOk is dropped: the player gets a message and nothing else follows.
    if (!outcome.asks)
        return Popup::showPopup(outcome.text);
    // Only the text for withdrawing an application takes the association's name as a parameter. An
    // applicant whose outcome closes the association gets the plain text, like the members.
    const bool withdraws = title == CorporationTitles::APPLICANT && !outcome.closes;
    Popup::confirm(withdraws ? Locale::translate(outcome.text, {manager().getName()}) : Locale::translate(outcome.text),
                   onOk);
}

} // namespace MemberListing
