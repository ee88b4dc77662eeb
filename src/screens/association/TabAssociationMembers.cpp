/*
 * Lists the members of one association by title and carries out what the viewer does with them:
 * apply, withdraw, leave, promote, demote, remove and accept. updateScreen() chooses the visible
 * action button and starts reload(), whose answer rebuilds the list in onAnswer(). Changes go
 * through the manager behind MemberListing, and their callbacks then adjust rows and labels or
 * reload. The action label is also state, since onAction() reads it to decide between applying and
 * leaving. Row buttons carry a member's ID and title as data, which the option panels pass on.
 */
#include "screens/association/TabAssociationMembers.h"

#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "screens/association/Association.h"
#include "screens/association/AssociationFound.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/ContainerMemberCorporation.h"
#include "screens/association/ContainerMemberManager.h"
#include "screens/association/MemberListing.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"

namespace {

// Only one of these is visible at a time, chosen in updateScreen(), yet all three get the same
// label and lead to onAction().
constexpr const char* ACTION_BUTTONS[] = {"mBtApply", "mBtWithdrawApplication", "mBtLeaveAssociation"};

// A viewer without an association gets NO_TITLE, so the manager's title is not asked for in that
// case.
int viewerTitle() {
    return MemberListing::manager().hasCorporation() ? MemberListing::manager().getTitle()
                                                     : CorporationManager::NO_TITLE;
}

bool isEndgame() {
    return core()->gameManager()->isEndgame();
}

} // namespace

TabAssociationMembers::TabAssociationMembers(const Ref<Screen>& host, std::string screenFile, std::string marker)
    : AbstractTab(host, std::move(screenFile), std::move(marker)), mLoader(make<ScreenLoader>()) {}

TabAssociationMembers::~TabAssociationMembers() = default;

void TabAssociationMembers::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mOptionsEdit = require("mOptionsEdit");
    mOptionsApplication = require("mOptionsApplication");
    mLb = require<FXListBox>("mLbCorporations");
    mUserID = core()->profileManager()->getUserID();
    // Fixed when the tab loads. It goes on naming the association shown here after the player has
    // left it, so he can apply to it again.
    mCorpID = MemberListing::manager().getID();
    mLb->setAllowSelection(true);
    mLb->setAllowSameSelection(true);
    // Hidden until an answer shows that the viewer leads the association.
    require("mBtEdit")->setVisible(false);
    // Needs mLb, which is why the list is fetched first: without it updateScreen() returns at
    // once.
    updateScreen();
    for (const char* name : {"mBtApply", "mBtWithdrawApplication", "mBtLeaveAssociation", "mBtEdit"})
        SitterRightsHelper::prepareForSitterMode(require(name));
}

void TabAssociationMembers::updateScreen(const GameModel&) {
    if (!mLb)
        return;
    // The list is fetched again only while the player still belongs to the association this tab
    // was opened for.
    if (MemberListing::manager().hasCorporation() && MemberListing::manager().getID() == mCorpID)
        reload();
    // Deputies and members may leave, applicants may withdraw. Everyone else, the leader included,
    // gets the apply button, whose label says what it does.
    const int title = viewerTitle();
    const char* shown = title == CorporationTitles::DEPUTY || title == CorporationTitles::MEMBER ? "mBtLeaveAssociation"
                        : title == CorporationTitles::APPLICANT ? "mBtWithdrawApplication"
                                                                : "mBtApply";
    // The string_view compares the text; comparing the bare pointers would test addresses.
    for (const char* name : ACTION_BUTTONS)
        require(name)->setVisible(std::string_view(name) == shown);
}

void TabAssociationMembers::reload() {
    // List and rank are separate requests, so neither waits for the other.
    mLoader->screenLoaderRequest(SERVER_INTERFACE, SERVER_METHOD, {mCorpID}, {this, &TabAssociationMembers::onAnswer});
    MemberListing::manager().getRank(mCorpID,
                                     {this, [this](int rank) {
                                          // The rank text is optional, so a missing element is
                                          // passed over.
                                          if (const Ref<FXElement> ranking = searchElementByName("mTextRanking"))
                                              ranking->setText(Locale::number(rank));
                                      }});
    showCrest();
}

void TabAssociationMembers::showCrest() {
    const Ref<VCardManagerCorporation> cards = core()->vcardCorporationManager();
    // A card already held is marked invalid before the new request, so that a changed crest is not
    // drawn from old data.
    if (const Ref<VCardCorporation> card = cards->getVCard(mCorpID))
        card->invalidate();
    VCardObjectCorporation view;
    // The name is left off the card because showHead() is given a text of its own for it.
    view.setShowCorporationName(false);
    cards->requestVCard(VCardDescriptorCorporation{
        .id = mCorpID, .requestContainer = this, .containerFX = require("mGroupCrest"), .vcardObject = view});
}

void TabAssociationMembers::onAnswer(const DataObject& answer) {
    const Value& body = answer.value;
    // Stops for an empty answer and for one that comes after dispose() has cleared the list.
    if (!body || !mLb)
        return;
    MemberListing::showHead(*this, body, "mTextAssociation");
    // The head is updated even if the answer has no members; the rows already shown then stay.
    if (!body["member"])
        return;

    mLb->clearData();
    // The grouping is a shared instance, so it is reset and bound to this list before new groups
    // go in. Otherwise it would still hold groups from an earlier fill.
    const Ref<ContainerMemberManager> grouping = ContainerMemberManager::getInstance();
    grouping->reset();
    grouping->setParentListBox(mLb);
    require("mBtEdit")->setVisible(false);

    std::vector<VCardDescriptor> requests;
    std::shared_ptr<std::vector<Ref<FXElement>>> group;
    int groupTitle = -1;
    int ownTitle = CorporationManager::NO_TITLE;
    // A heading is added whenever the title differs from the last one, so entries of one title
    // must stand together. For the titles deputy, member, member this gives two headings.
    for (const Value& entry : MemberListing::byTitle(body["member"])) {
        const int title = entry["title"].toInt();
        const std::string userID = entry["user_id"].toString();
        const auto row = make<ContainerMemberCorporation>(*this, MemberListing::rowRecord(userID, title));
        // Taken from the answer, not from the manager. It stays NO_TITLE if the viewer is not in
        // the list, and the label below then offers to apply.
        if (userID == mUserID)
            ownTitle = title;
        if (title != CorporationTitles::NOT) {
            if (userID == mUserID && title != MemberListing::manager().getTitle()) {
                // Let in since the screen opened: the other tabs are open to him now.
                MemberListing::manager().setTitle(mUserID, title);
                if (const Ref<Association> host = getScreenContainer().as<Association>())
                    host->admitToTabs();
            }
            // Nobody but the leader may edit, and not even he during the endgame.
            if (userID == mUserID && title == CorporationTitles::LEADER && !isEndgame())
                require("mBtEdit")->setVisible(true);
            if (title != groupTitle) {
                groupTitle = title;
                mLb->addRow(MemberListing::header(*this, title));
                // A new vector for each title, handed over while still empty. As it is shared, the
                // rows pushed below are seen through the same pointer.
                group = std::make_shared<std::vector<Ref<FXElement>>>();
                grouping->setContainers(title, group);
            }
        }
        // Comes after the title correction above, so the manager already knows the viewer's new
        // title when his own row sets its buttons.
        row->enableButtons();
        // A row of no title stands under the group before it, but takes no part in its order.
        if (group && title != CorporationTitles::NOT)
            group->push_back(row);
        requests.push_back(row->requestVCard());
        mLb->addRow(row);
    }
    core()->vcardManager()->requestVCards(requests, this);
    // An absent viewer applies, an applicant withdraws, anyone else leaves. The choice sets the
    // behaviour of the button as well as its text.
    setActionLabel(ownTitle == CorporationManager::NO_TITLE   ? "IDS_APPLY"
                   : ownTitle == CorporationTitles::APPLICANT ? "IDS_REJECT_APPLICATION"
                                                              : "IDS_BTN_LEAVE_CORP");
    mLb->updateSize();
}

void TabAssociationMembers::setActionLabel(const char* label) {
    // Kept because onAction() compares it with IDS_APPLY. A new label therefore needs a look at
    // that test too.
    mActionLabel = label;
    for (const char* name : ACTION_BUTTONS)
        require(name)->setText(label);
    // The chair's leave stands on the button that otherwise applies.
    MemberListing::styleAction(*require("mBtApply"), label);
}

void TabAssociationMembers::onButtonClick(FXButton& button) {
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtApply") || button.hasName("mBtWithdrawApplication") ||
        button.hasName("mBtLeaveAssociation")) {
        onAction();
    } else if (button.hasName("mBtOptions")) {
        // The data is the member record of the row, and openOptions() hands it to the buttons of
        // the panel.
        openOptions(button.data());
    } else if (button.hasName("mBtPromote")) {
        promote(button.data());
    } else if (button.hasName("mBtDemote")) {
        // A greater title number is a lower rank, so adding 1 moves the member one step down.
        // openOptions() enables this button for deputies only.
        MemberListing::manager().changeUserTitle(button.data()["userID"].toString(), button.data()["title"].toInt() + 1,
                                                 {this, &TabAssociationMembers::onTitleChanged});
        closeOptions();
    } else if (button.hasName("mBtRemove") || button.hasName("mBtDecline")) {
        // Removing a member and declining an applicant are the same request.
        MemberListing::manager().removePlayer(button.data()["userID"].toString(),
                                              {this, &TabAssociationMembers::onRemoved});
        closeOptions();
    } else if (button.hasName("mBtAccept")) {
        const std::string userID = button.data()["userID"].toString();
        // A sitter cannot accept applicants and nobody can accept himself, but the panel closes in
        // either case.
        if (!core()->gameManager()->isSitterMode() && userID != mUserID)
            MemberListing::manager().changeUserTitle(userID, CorporationTitles::MEMBER,
                                                     {this, &TabAssociationMembers::onTitleChanged});
        closeOptions();
    } else if (button.hasName("mBtCancel")) {
        closeOptions();
    } else if (button.hasName("mBtEdit")) {
        // The members show the new name and crest once the change is in.
        getScreenContainer()->addChild(make<AssociationFound>(Callback<>{this, [this] { reload(); }}, true));
    } else if (button.hasName("mBtAssoRanking")) {
        if (const Ref<Screen> rankings = FeatureScreens::associationRankings(mCorpID).as<Screen>())
            addSubScreen(rankings, getScreenContainer());
    } else if (button.hasName("mBtVisit")) {
        // This button is traced to its member through the row around it, not through data of its
        // own.
        if (const auto row = button.ancestor<ContainerMemberCorporation>()) {
            core()->gameOverlay()->watchOtherPlayer(row->getUserID());
            FXUI::getInstance()->closeAllScreens();
        }
    }
    AbstractTab::onButtonClick(button);
}

void TabAssociationMembers::onAction() {
    if (std::string_view(mActionLabel) == "IDS_APPLY")
        apply();
    else
        leave();
}

void TabAssociationMembers::apply() {
    // Whoever already has an association only gets the message, and no request is sent.
    if (MemberListing::manager().hasCorporation()) {
        Popup::showPopup("IDS_ERROR_CODE_10008");
        return;
    }
    // The application is sent only after the player confirms, and onApplied() runs only once that
    // request has succeeded.
    Popup::confirm("IDS_MESSAGE_CAPTION_JOIN_CORP",
                   {this, [this] {
                        MemberListing::manager().applyOnCorporation(mCorpID, {this, &TabAssociationMembers::onApplied});
                    }});
}

void TabAssociationMembers::onApplied() {
    // The viewer's row and the new label are put in place directly, without fetching the whole
    // list.
    setActionLabel("IDS_REJECT_APPLICATION");
    MemberListing::addApplicant(*this, *mLb, mUserID);
}

void TabAssociationMembers::leave() {
    const int title = viewerTitle();
    // Worked out from the rows present before the question is asked. The result is copied into the
    // callbacks, so later changes to the list do not alter it.
    const AssociationRules::LeaveOutcome outcome =
        AssociationRules::leaveOutcome(MemberListing::memberRows(*mLb), title, isEndgame(), true);
    const bool closes = outcome.closes;
    MemberListing::askToLeave(
        outcome, title, {this, [this, closes] {
                             MemberListing::manager().leaveCorporation({this, [this, closes] { onLeft(closes); }});
                         }});
}

void TabAssociationMembers::onLeft(bool closed) {
    // With the association closed there is nothing left to list. The return is needed because
    // dispose() has cleared mLb, which the lines below use.
    if (closed) {
        dispose();
        return;
    }
    setActionLabel("IDS_APPLY");
    // A row taken out of the list is no longer disposed with it, and its card requests hold it.
    if (const Ref<FXElement> own = MemberListing::rowOf(*mLb, mUserID)) {
        mLb->removeRow(mLb->getRowIndex(own));
        own->dispose();
    }
}

void TabAssociationMembers::openOptions(const Value& member) {
    const int title = member["title"].toInt();
    // Only these two titles open the editing panel and only applicants the other; for a leader
    // neither appears.
    if (title == CorporationTitles::DEPUTY || title == CorporationTitles::MEMBER) {
        const bool deputy = title == CorporationTitles::DEPUTY;
        mOptionsEdit->setVisible(true);
        // Each button gets its own copy of the record, because onButtonClick() reads the member
        // from the button clicked.
        for (const char* name : {"mBtPromote", "mBtDemote", "mBtRemove"})
            mOptionsEdit->require(name)->setData(member);
        // A deputy can rise to leader and a member to deputy, so the two texts name different
        // steps.
        mOptionsEdit->require("mBtPromote")->setText(deputy ? "IDS_PROMOTE_0" : "IDS_PROMOTE_1");
        const Ref<FXElement> demote = mOptionsEdit->require("mBtDemote");
        demote->setText(deputy ? "IDS_DEMOTE_2" : "IDS_DEMOTE");
        // A member is already on the lowest rank that demotion can reach, so his button is
        // disabled.
        demote->setEnable(deputy);
        demote->setState(deputy ? "default" : "disabled");
    } else if (title == CorporationTitles::APPLICANT) {
        mOptionsApplication->setVisible(true);
        for (const char* name : {"mBtAccept", "mBtDecline"})
            mOptionsApplication->require(name)->setData(member);
    }
    // Without a card the name is emptied, so the panel does not show the member it was last opened
    // for.
    const Ref<VCard> card = core()->vcardManager()->getVCard(member["userID"].toString());
    for (const Ref<FXElement>& group : {mOptionsEdit, mOptionsApplication}) {
        if (const Ref<FXElement> name = group->searchElementByName("mTextMemberName"))
            name->setLiteralText(card ? card->getUserName() : std::string());
    }
}

void TabAssociationMembers::closeOptions() {
    mOptionsEdit->setVisible(false);
    mOptionsApplication->setVisible(false);
}

void TabAssociationMembers::promote(const Value& member) {
    const std::string userID = member["userID"].toString();
    // Making a member a deputy happens at once; only the step to leader below asks for
    // confirmation.
    if (member["title"].toInt() == CorporationTitles::MEMBER) {
        MemberListing::manager().changeUserTitle(userID, CorporationTitles::DEPUTY,
                                                 {this, &TabAssociationMembers::onTitleChanged});
        closeOptions();
        return;
    }
    const Ref<VCard> card = core()->vcardManager()->getVCard(userID);
    Popup::confirm(Locale::translate("IDS_MESSAGE_TEXT_NEW_LEADER", {card ? card->getUserName() : std::string()}),
                   {this, [this, userID] {
                        MemberListing::manager().changeUserTitle(userID, CorporationTitles::LEADER,
                                                                 {this, &TabAssociationMembers::onTitleChanged});
                        closeOptions();
                    }});
}

void TabAssociationMembers::onTitleChanged(const std::string& userID) {
    // The manager's title for this player is copied to his card, if one is held, and then his row
    // sets its buttons anew. No new list is requested here.
    if (const Ref<VCard> card = core()->vcardManager()->getVCard(userID))
        card->setCorporationTitle(MemberListing::manager().getTitle(userID));
    if (const auto row = MemberListing::rowOf(*mLb, userID).as<ContainerMemberCorporation>())
        row->enableButtons();
}

void TabAssociationMembers::onRemoved(const std::string& userID) {
    // The row goes at once, and the reload then brings the list and its groups in line with the
    // server.
    if (const Ref<FXElement> row = MemberListing::rowOf(*mLb, userID)) {
        mLb->removeRow(mLb->getRowIndex(row));
        row->dispose();
    }
    reload();
}

void TabAssociationMembers::onListBoxChange(FXListBox& list) {
    // Headings are no member rows, so the cast gives null for them and a click opens nothing.
    const auto row = list.getSelectedRow().as<ContainerMemberCorporation>();
    if (row && row->getUserID() != NIL_GUID)
        openProfile(row->getUserID());
}

void TabAssociationMembers::openProfile(const std::string& userID) {
    if (const Ref<Screen> profile = FeatureScreens::profile(userID).as<Screen>())
        addSubScreen(profile, getScreenContainer());
}

void TabAssociationMembers::dispose() {
    mLoader = kill(mLoader);
    // From here on updateScreen() and onAnswer() return early, as both test the list first.
    mLb = nullptr;
    mOptionsEdit = kill(mOptionsEdit);
    mOptionsApplication = kill(mOptionsApplication);
    AbstractTab::dispose();
}
