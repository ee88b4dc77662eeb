/*
 * Sorts the invitations into groups by status and rebuilds the list as a heading followed by its
 * records, group by group. A group without records gets no heading.
 */
#include "screens/options/invite/InviteList.h"

#include "screens/options/invite/InviteContainer.h"
#include "screens/options/invite/OptionsInviteFriends.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

// The name serves both as the key of the group and as the name of its heading button, which
// OptionsInviteFriends::onButtonClick tests to expand or fold it.
struct InviteGroup {
    int status;
    const char* name;
    const char* label;
};

constexpr InviteGroup INVITE_GROUPS[] = {
    {OptionsInviteFriends::STATUS_INVITED, "mBtInvited", "IDS_INVITE_FRIENDS_INVITED"},
    {OptionsInviteFriends::STATUS_REGISTERED, "mBtRegistered", "IDS_INVITE_FRIENDS_REGISTERED"},
    {OptionsInviteFriends::STATUS_ACTIVATED, "mBtActivated", "IDS_INVITE_FRIENDS_ACTIVATED"},
};

} // namespace

InviteList::InviteList(const ValueList& invitations, const Ref<FXListBox>& list, const FXScreen& screen)
    : AbstractContacts(list, screen) {
    mLb->setAllowSelection(true);
    mLb->setAllowSameSelection(true);
    updateList(invitations);
}

void InviteList::updateList(const ValueList& invitations) {
    clear();
    // The records of each status, in their given order.
    ValueList byStatus[std::size(INVITE_GROUPS)];
    for (const Value& invitation : invitations) {
        const int status = invitation["status"].toInt();
        // The status is used as an index into byStatus, so this test also keeps it within the
        // array: -1 or 3 is dropped.
        if (status >= OptionsInviteFriends::STATUS_INVITED && status <= OptionsInviteFriends::STATUS_ACTIVATED)
            byStatus[status].push_back(invitation);
    }
    for (const InviteGroup& group : INVITE_GROUPS) {
        const ValueList& records = byStatus[group.status];
        if (records.empty())
            continue;
        // Taken before the heading is added, hence the 1. With three rows present the heading
        // becomes row 3 and its first record row 4.
        const int firstRow = mLb->getNumRows() + 1;
        addHeading(createListBtn(group.label, group.name, Value::record({{"expand", true}, {"idx", firstRow}})));
        for (const Value& record : records)
            addToGroup(group.name, make<InviteContainer>(screen(), record));
    }
}
