#pragma once

#include <array>
#include <string>
#include <string_view>

/// The constants that the chat's model, controller and views share.
namespace ChatProperties {

enum ChannelType {
    WORLD_CHANNEL,
    PRIVATE_CHANNEL,
    ASSOCIATION_CHANNEL,
    CITY_CHANNEL,
    COUNTRY_CHANNEL,
    COMPOSITE_CHANNEL,
};

/// What the chat shows, and so where a typed line goes.
enum ChatState { STATE_CHANNEL, STATE_CHANNEL_PRIVATE, STATE_CHANNEL_CITY, STATE_CHANNEL_COUNTRY };

/// Whether the player wrote a line.
enum MessageKind { TYPE_SELF, TYPE_STANDARD };

/// Short channel names by type. An association's id, a city's id or a language code completes those of their types.
inline constexpr std::array CHANNELS = {"_world", "_private", "_company", "_city", "_", "_sink"};
/// Text ids by type.
inline constexpr std::array CHANNEL_LABELS = {"IDS_CHAT_WORLD", "IDS_PRIVATE_CHAT", "IDS_CORPORATION",
                                              "IDS_CITY_CHAT",  "IDS_COUNTRY_CHAT", "IDS_COMPOSITE_CHAT"};

/// Other players' lines take the first two in turn, the player's own the third.
inline constexpr std::array COLORS = {"ffffff", "ffffff", "ffd141"};
inline constexpr const char* OWN_COLOR = COLORS[2];
inline constexpr const char* PRIVATE_COLOR = "f06eaa";
inline constexpr const char* MODERATOR_COLOR = "cf2092";

/// A line that begins with this is a moderator's.
inline constexpr const char* MODERATOR_MARK = "/";

// The kinds of link in a line. The parameter is the sender's id and, after the separator, what the comment says.
inline constexpr const char* LINK_USER = "user";
inline constexpr const char* LINK_CHANNEL = "channel";                 ///< the channel's type
inline constexpr const char* LINK_CITY_CHANNEL = "city-channel";       ///< the channel's short name
inline constexpr const char* LINK_PRIVATE_CHANNEL = "private-channel"; ///< the partner's name
inline constexpr const char* LINK_SEPARATOR = ";";

inline constexpr int MIN_LENGTH = 1;
inline constexpr int MAX_LENGTH = 200;
inline constexpr std::size_t LARGE_BUFFER_SIZE = 5120;

inline std::string shortName(ChannelType type, std::string_view id = {}) {
    return CHANNELS.at(type) + std::string(id);
}

} // namespace ChatProperties
