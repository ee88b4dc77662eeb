#pragma once

#include "base/Value.h"
#include "manager/comm/ChatProperties.h"

class City;

/// Something that the chat can be switched to, or a menu of such things.
struct ChatEntry {
    ChatProperties::ChannelType type = ChatProperties::COMPOSITE_CHANNEL;
    std::string label = {};
    /// The channel's short name.
    std::string channelName = {};
    std::string icon = {};
    /// Set for a conversation.
    std::string partnerID = {};
    std::string partnerName = {};
    std::vector<ChatEntry> children = {};
};

/// The entries of the chat's channel picker. It registers their channels with the chat controller.
class ChatChannelList {
public:
    static constexpr int NO_ENTRY = -1;

    /// Where an entry stands in the picker.
    struct Position {
        int entry = NO_ENTRY;
        int child = NO_ENTRY;
    };

    /// The entry of the composite channel, the world or the private chat.
    static ChatEntry fixedEntry(ChatProperties::ChannelType type);
    /// The codes of the language channels that a world offers beside its world channel.
    static std::vector<std::string> languageCodes(bool isMultiLanguage, const std::vector<std::string>& languages,
                                                  const std::string& loginCountry);

    /// Adds what the player has at the start of the game.
    void fill();
    /// Does nothing for a player who is no member, or when the entry exists.
    void addAssociation();
    void removeAssociation();
    /// Adds the entry unless it exists.
    ChatEntry addConversation(const std::string& name, const std::string& userID);
    /// Makes the entries again in the language now chosen, keeping the conversations.
    void relabel();
    /// The entry with that channel or partner, or null.
    const ChatEntry* find(const ChatEntry& wanted) const;

    /// For a `FilterScreen`; each item's "entry" is its boxed `ChatEntry`.
    ValueList pickerItems() const;
    Position positionOf(const ChatEntry& wanted) const;

private:
    static ChatEntry addCity(const City& city);
    void addCities();
    void addLanguages();

    std::vector<ChatEntry> mEntries;
};
