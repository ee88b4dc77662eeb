/*
 * Shows an association's members grouped by title and lets the player apply, leave, visit a member
 * or open a profile. Loading sends a server call for the members and asks separately for the rank
 * and the crest. The apply button has two roles, chosen by the label key last set, so that key
 * must change together with the button's text. The handlers for applying and leaving first check
 * that the dialog is not closing, because disposal lets go of the list they use.
 */
#include "screens/association/AssociationMembersDialog.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/ContainerMemberCorporation.h"
#include "screens/association/MemberListing.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"

namespace {} // namespace

AssociationMembersDialog::AssociationMembersDialog(std::string corpID, int userTitle)
    : mCorpID(std::move(corpID)), mUserTitle(userTitle) {
    loadXML(orientedLayout("AssociationMembersDialog"));
}

AssociationMembersDialog::~AssociationMembersDialog() = default;

void AssociationMembersDialog::onLoadComplete() {
    Screen::onLoadComplete();
    mUserID = core()->profileManager()->getUserID();
    mLb = require<FXListBox>("mLbCorporations");
    mLb->setAllowSelection(true);
    mLb->setAllowSameSelection(true);
    SitterRightsHelper::prepareForSitterMode(require("mBtApply"));
    updateScreen();
}

void AssociationMembersDialog::updateScreen() {
    serverCall(SERVER_INTERFACE, SERVER_METHOD, {mCorpID}, {this, &AssociationMembersDialog::onAnswer});
    MemberListing::manager().getRank(
        mCorpID, {this, [this](int rank) { require("mTextRanking")->setText(Locale::number(rank)); }});
    showCrest();
}

void AssociationMembersDialog::showCrest() {
    // A cached card gives the crest at once; otherwise it comes with the card.
    core()->vcardCorporationManager()->requestVCard(
        VCardDescriptorCorporation{.id = mCorpID, .requestContainer = this, .containerFX = require("mGroupCrest")});
}

void AssociationMembersDialog::onAnswer(const DataObject& answer) {
    const Value& body = answer.value;
    // dispose() sets the list to null, so an answer that arrives afterwards is dropped here, as is
    // an empty one.
    if (!body || !mLb)
        return;
    MemberListing::showHead(*this, body, "mLabel");
    // An answer without members leaves the rows and the button's label as they were.
    if (body["member"]) {
        mLb->clearData();
        std::vector<VCardDescriptor> requests;
        bool listsViewer = false;
        int lastTitle = -1;
        for (const Value& entry : MemberListing::byTitle(body["member"])) {
            const int title = entry["title"].toInt();
            // The exchange stores the title while comparing it, so a header is added only where
            // the title changes: with none of them NOT, titles 3, 3, 4 give two headers. This
            // relies on equal titles standing together. NOT gets no header and leaves lastTitle
            // untouched.
            if (title != CorporationTitles::NOT && title != std::exchange(lastTitle, title))
                mLb->addRow(MemberListing::header(*this, title));
            listsViewer = listsViewer || entry["user_id"].toString() == mUserID;
            const auto row = make<ContainerMemberCorporation>(*this, MemberListing::rowRecord(entry["user_id"], title));
            // Each row hands over its card request, and the whole batch goes to the card manager
            // after the loop.
            requests.push_back(row->requestVCard());
            mLb->addRow(row);
        }
        core()->vcardManager()->requestVCards(requests, this);
        // The viewer counts as listed under any title, NOT included, so the button then offers to
        // leave.
        setApplyLabel(listsViewer ? "IDS_BTN_LEAVE_CORP" : "IDS_APPLY");
    }
    mLb->updateSize();
}

void AssociationMembersDialog::setApplyLabel(const char* label) {
    // Remembered because onButtonClick() decides between applying and leaving by this key, not by
    // the displayed text.
    mApplyLabel = label;
    const Ref<FXElement> button = require("mBtApply");
    button->setText(label);
    MemberListing::styleAction(*button, label);
}

void AssociationMembersDialog::onButtonClick(FXButton& button) {
    // A click the helper has dealt with goes no further, so it neither applies nor leaves.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtApply")) {
        if (std::string_view(mApplyLabel) == "IDS_APPLY")
            apply();
        else
            leave();
    } else if (button.hasName("mBtAssoRanking")) {
        if (const Ref<Screen> rankings = FeatureScreens::associationRankings(mCorpID).as<Screen>())
            addSubScreen(rankings, this);
    } else if (button.hasName("mBtVisit")) {
        // The visit button sits inside a member's row, so the enclosing row tells which player to
        // watch.
        if (const auto row = button.ancestor<ContainerMemberCorporation>()) {
            core()->gameOverlay()->watchOtherPlayer(row->getUserID());
            FXUI::getInstance()->closeAllScreens();
        }
        // All screens have been told to close, this dialog among them, so the base handler is
        // skipped.
        return;
    }
    Screen::onButtonClick(button);
}

void AssociationMembersDialog::apply() {
    // A player who already has an association gets a message and no request is sent.
    if (MemberListing::manager().hasCorporation()) {
        Popup::showPopup("IDS_ERROR_CODE_10008");
        return;
    }
    Popup::confirm(
        "IDS_MESSAGE_TEXT_JOIN_CORP",
        {this, [this] {
             const Ref<FXElement> button = require("mBtApply");
             // Disabled until the answer comes, so that a second click cannot send another
             // application; onApplied() enables it again.
             button->setEnable(false);
             button->setState(FXLayout::STATE_DISABLED);
             MemberListing::manager().applyOnCorporation(mCorpID, {this, &AssociationMembersDialog::onApplied});
         }});
}

void AssociationMembersDialog::onApplied() {
    // The manager's answer may come while the dialog slides out, its list let go of.
    if (isClosing())
        return;
    setApplyLabel("IDS_BTN_LEAVE_CORP");
    const Ref<FXElement> button = require("mBtApply");
    button->setEnable(true);
    button->setState(FXLayout::STATE_NORMAL);
    // The player's row is added locally, without fetching the member list again.
    MemberListing::addApplicant(*this, *mLb, mUserID);
}

void AssociationMembersDialog::leave() {
    const int title =
        MemberListing::manager().hasCorporation() ? MemberListing::manager().getTitle() : CorporationManager::NO_TITLE;
    // Worked out from the rows on display before the player is asked, and not worked out again on
    // confirmation.
    const AssociationRules::LeaveOutcome outcome = AssociationRules::leaveOutcome(
        MemberListing::memberRows(*mLb), title, core()->gameManager()->isEndgame(), false);
    if (!outcome.asks) {
        Popup::showPopup(outcome.text);
        return;
    }
    // Copied out because the callback runs later, when the local outcome may be gone.
    const bool closes = outcome.closes;
    Popup::confirm(outcome.text,
                   {this, [this, closes] {
                        // With closes set, onLeft() returns before the lines that enable the
                        // button, so it is not disabled here either.
                        if (!closes) {
                            const Ref<FXElement> button = require("mBtApply");
                            button->setEnable(false);
                            button->setState(FXLayout::STATE_DISABLED);
                        }
                        MemberListing::manager().leaveCorporation({this, [this, closes] { onLeft(closes); }});
                    }});
}

void AssociationMembersDialog::onLeft(bool closed) {
    if (isClosing())
        return;
    if (closed) {
        // Only the rows go; the dialog stays open with its label unchanged.
        mLb->clearData();
        return;
    }
    setApplyLabel("IDS_APPLY");
    const Ref<FXElement> button = require("mBtApply");
    button->setEnable(true);
    button->setState(FXLayout::STATE_NORMAL);
    // A row taken out of the list is no longer disposed with it, and its card requests hold it.
    if (const Ref<FXElement> own = MemberListing::rowOf(*mLb, mUserID)) {
        // Taken out of the list first and disposed afterwards, so the list does not hold a
        // disposed row.
        mLb->removeRow(mLb->getRowIndex(own));
        own->dispose();
    }
}

void AssociationMembersDialog::onListBoxChange(FXListBox& list) {
    const auto row = list.getSelectedRow().as<ContainerMemberCorporation>();
    // A selection that is not a member's row, or a row with the nil ID, opens no profile.
    if (!row || row->getUserID() == NIL_GUID)
        return;
    if (const Ref<Screen> profile = FeatureScreens::profile(row->getUserID()).as<Screen>())
        addSubScreen(profile, this);
}

void AssociationMembersDialog::dispose() {
    // onAnswer() tests for this null to recognise an answer that comes too late.
    mLb = nullptr;
    Screen::dispose();
}
