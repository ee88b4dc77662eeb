#pragma once

#include "screens/base/Screen.h"

class FXSwitch;

/// The topics of a forum: a city's (group 1) or the association's (group 2), with its notification switch.
class MessengerDirectory final : public Screen {
public:
    /// `threadID` is a topic of the forum; `topicIDs` the topics to list, in their order.
    MessengerDirectory(std::string threadID, std::vector<std::string> topicIDs);

    const std::string& threadID() const { return mThreadID; }
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void onSwitchClick(FXSwitch& switcher) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    int group() const { return mGroup; }
    std::string forumKey() const;
    void buildList();
    void reread();
    void onThreadDeleted();
    void openChild(const Ref<FXScreen>& screen);
    void onChildClosed();

    std::string mThreadID;
    std::vector<std::string> mTopicIDs;
    int mGroup = 1;
    std::string mCityID;
    std::string mOpenedTopic;
    Ref<FXListBox> mLb;
    Weak<FXScreen> mChild;
};
