#pragma once

#include "screens/lists/AbstractContacts.h"

/// The player's contacts in groups that open and close: the connected cities' forums, the association's, friends,
/// the watch list and, on the contacts tab, the ignore list. Every group starts open, also after each rebuild.
class ContactList final : public AbstractContacts {
public:
    /// `tabMode` is the contacts tab's form; without it, the picker of a new conversation has no ignore group, no "+"
    /// buttons, and leaves out an empty group of players.
    ContactList(const Ref<FXListBox>& list, const FXScreen& screen, bool tabMode);

    /// Empties and rebuilds the whole list.
    void updateList();
    /// The rows of the friends, watch and ignore groups, "+" buttons included.
    std::vector<Ref<FXElement>> users() const;

private:
    void onCreate() override;
    void addGroup(const std::string& name, const std::string& label, std::vector<Ref<FXElement>> rows, bool shown,
                  const char* addButton);

    bool mTabMode;
};
