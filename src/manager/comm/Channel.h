#pragma once

#include "manager/comm/ChatProperties.h"
#include "system/basic/RootObject.h"

#include <map>

struct MessageChannelEvent;
struct NamesEvent;
struct NickEvent;

/// A chat channel: whether the player has joined it, and who else has. It passes the chat events about it on.
class Channel : public RootObject {
public:
    Channel(std::string shortName, std::string displayName);

    /// The name on the push server, which serves several worlds.
    static std::string fullNameOf(std::string_view shortName);

    /// Only while joined.
    virtual void send(const std::string& text);
    /// The channel counts as joined once the server has confirmed it.
    virtual void join();
    virtual void leave();

    bool isConnected() const { return mActive; }
    const std::string& ChannelName() const { return mName; }
    const std::string& ChannelNameWithoutPrefix() const { return mNameWithoutPrefix; }
    const std::string& displayname() const { return mDisplayName; }
    int numUsers() const { return static_cast<int>(mUsers.size()); }

    void dispose() override;

private:
    bool isNamed(std::string_view fullName) const;
    void onUserJoined(MessageChannelEvent& event);
    void onUserLeft(MessageChannelEvent& event);
    void onJoinSucceeded(MessageChannelEvent& event);
    void onNamesReceived(NamesEvent& event);
    void onNickChanged(NickEvent& event);

    std::string mName;
    std::string mNameWithoutPrefix;
    std::string mDisplayName;
    bool mActive = false;
    /// Names by user id.
    std::map<std::string, std::string> mUsers;
};

/// Several channels in one view. What the player writes into it goes to the world.
class CompositeChannel final : public Channel {
public:
    /// A channel, and how its lines are marked among the others.
    struct SubChannel {
        Ref<Channel> channel;
        std::string color;
        std::string prefix;
        ChatProperties::ChannelType type;
    };

    CompositeChannel();

    /// A name that is there already, in any case, keeps its first entry.
    void addSubChannel(const Ref<Channel>& channel, std::string color, std::string prefix,
                       ChatProperties::ChannelType type);
    void removeSubChannel(const Channel& channel);
    /// By full or short name; null when there is none.
    const SubChannel* getSubChannelInfo(std::string_view name) const;

    void send(const std::string& text) override;
    void join() override;
    void leave() override;

private:
    std::map<std::string, SubChannel> mSubChannels;
};
