#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "system/UI/fxUI/FXElement.h"

#include <optional>

class FXScreen;
class ThreadData;
class VCard;
class VCardCorporation;

/// A line of the chats list: a conversation, or a forum with its newest topic in front. A connected city whose forum
/// has no topic yet has a line of its own, whose id is the city's.
class MessageContainer final : public FXElement {
public:
    static constexpr int READ_TYPE_ALL = 0;
    static constexpr int READ_TYPE_ONE = 1;
    static constexpr int EMPTY_GROUP_CITY = 1;

    MessageContainer(const Ref<FXElement>& content, std::string threadID, int emptyGroupType = -1);

    bool isEmptyGroup() const { return mEmptyGroupType != -1; }
    const std::string& threadID() const { return mThreadID; }
    /// The city's group for a city without topics, else the thread's.
    int messageGroup() const;
    std::string cityID() const;
    const std::string& corporationID() const { return mCorporationID; }
    void setCorporationID(std::string id) { mCorporationID = std::move(id); }
    void addThread(const std::string& threadID) { mThreads.push_back(threadID); }
    /// The topics of the forum, the line's own first.
    std::vector<std::string> threadIds();

    /// The card of the partner: the last participant who is not the player.
    std::optional<VCardDescriptor> requestVCard();
    std::optional<VCardDescriptorCorporation> requestCorpVCard();
    void setOrvik();
    void setSystem();
    /// Greys the mark while the forum's notifications are off.
    void updateNotifications(const std::string& forumKey);
    void setRead(int type);
    /// Gives the forum's key: its city, or the association.
    std::string forumKey() const;

    void dispose() override;

private:
    Ref<ThreadData> thread() const;
    void fill();
    void showIndicator(bool shown);

    std::string mThreadID;
    Ref<FXElement> mContent;
    Ref<FXElement> mIndicator;
    std::string mCorporationID;
    int mUnread = 0;
    int mEmptyGroupType;
    std::vector<std::string> mThreads;
};
