#pragma once

#include "screens/base/Screen.h"

class ContactList;

/// Chooses whom to write to: a contact, a player found by name, or a forum.
class MessengerNewChat final : public Screen {
public:
    MessengerNewChat();

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    /// What a contact's row leads to, by the row's kind of contact.
    void choose(int contactType, const std::string& id);
    void writeToPlayer(const std::string& userID, bool reuseThread);
    void openForum(int messageGroup, const std::string& id);
    void open(const Ref<FXScreen>& screen);

    Ref<ContactList> mList;
    Weak<FXScreen> mOpened;
};
