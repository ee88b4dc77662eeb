#pragma once

#include "screens/lists/AbstractContacts.h"

/// The invitations of the invite-friends page in up to three groups, by how far each friend has come: invited,
/// registered, playing. Every group starts open, also after each rebuild.
class InviteList final : public AbstractContacts {
public:
    /// `invitations` are records of the referral list, in the order to show them.
    InviteList(const ValueList& invitations, const Ref<FXListBox>& list, const FXScreen& screen);

    /// Rebuilds the whole list. Records of another status are left out.
    void updateList(const ValueList& invitations);
};
