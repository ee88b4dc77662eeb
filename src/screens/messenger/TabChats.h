#pragma once

#include "screens/base/AbstractTab.h"

#include <map>

class MessageContainer;

/// The messenger's list of conversations, of the association's forum and of the forums of the cities served.
class TabChats final : public AbstractTab {
public:
    /// The key under which the line of the association's forum is kept.
    static constexpr const char* ASSOCIATION_LINE = "2";

    TabChats(const Ref<Screen>& messenger, std::string layoutFile, std::string marker, std::string preselectedID,
             int preselectedGroup);

    void updateScreen(const GameModel& model = {}) override;
    /// Opens the forum of that city (group 1) or association.
    void deeplink(int messageGroup, const std::string& id);
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void buildList();
    void preselect();
    void open(MessageContainer& line);
    void openForum(MessageContainer& line);
    void openChild(const Ref<FXScreen>& screen, bool isForum);
    void onChildClosed(Event& event);
    void onNotificationsChanged(Event& event);
    void onThreadRead(Event& event);
    void onThreadDeleted();
    void deleteConversations();

    Ref<FXListBox> mLb;
    std::map<std::string, Ref<MessageContainer>> mForumLines;
    std::vector<Ref<MessageContainer>> mLines;
    Weak<FXScreen> mChild;
    std::string mPreselectedID;
    int mPreselectedGroup;
};
