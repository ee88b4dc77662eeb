#pragma once

#include "screens/base/AbstractTab.h"

class ContactList;

/// The messenger's contacts: the forums of the connected cities and of the association, friends, the watch list and
/// the ignore list, with a name search to add players to the last three.
class TabContacts final : public AbstractTab {
public:
    TabContacts(const Ref<Screen>& messenger, std::string layoutFile, std::string marker);

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void rebuild();
    void searchPlayer(std::string_view addButton);
    void onPlayerPicked(const std::string& name, const std::string& userID);
    void writeTo(int messageGroup, const std::string& id);
    void open(const Ref<FXScreen>& screen);
    void onOpenedClosed();

    Ref<FXListBox> mLb;
    Ref<ContactList> mList;
    Weak<FXScreen> mOpened;
    bool mOpenedProfile = false;
    std::string mAddButton;
};
