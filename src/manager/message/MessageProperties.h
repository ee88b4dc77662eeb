#pragma once

#include <array>
#include <string_view>

/// The constants that all mail code shares.
namespace MessageProperties {

enum MessageGroup {
    /// Conversations, the advisor's threads and system mail.
    MESSAGE_GROUP_PERSONAL,
    MESSAGE_GROUP_CITY,
    MESSAGE_GROUP_CORPORATION,
    MESSAGE_GROUP_SUPPORT,
    /// Only selects the call that lists the threads.
    MESSAGE_GROUP_ALL,
};

/// For a personal message; those of forums and tickets may be twice as long.
inline constexpr int MESSAGE_MAX_CHARS = 512;
inline constexpr int TOPIC_MAX_CHARS = 25;

/// On the controller, from the thread view, after the player's own message was sent.
inline constexpr const char* MESSAGE_SEND_AND_UPDATE = "MESSAGE_SEND_AND_UPDATE";
/// On the thread; on the controller with {threadId, messageGroup, cityId}.
inline constexpr const char* EVENT_THREAD_READ = "eventThreadRead";
/// On the controller, with {messageGroup, threadID, cityID}.
inline constexpr const char* EVENT_THREAD_DELETED = "eventThreadDelete";

/// A function of the game server; empty where a group does not have the action.
struct ServerFunction {
    std::string_view interfaceName;
    std::string_view functionName;
};
using FunctionsByGroup = std::array<ServerFunction, MESSAGE_GROUP_ALL + 1>;

inline constexpr FunctionsByGroup ALL_THREADS = {{{}, {}, {}, {"Vossa", "getThreads"}, {"Com", "getThreads"}}};
inline constexpr FunctionsByGroup SEND_MESSAGE = {
    {{"Message", "send"}, {"CityForum", "send"}, {"CorporationForum", "send"}, {"Vossa", "send"}}};
inline constexpr FunctionsByGroup MESSAGE_DELETE = {
    {{"Message", "delete"}, {"CityForum", "delete"}, {"CorporationForum", "delete"}}};
inline constexpr FunctionsByGroup MESSAGE_THREADS = {
    {{"Message", "getThread"}, {"CityForum", "getThread"}, {"CorporationForum", "getThread"}, {"Vossa", "getThread"}}};
inline constexpr FunctionsByGroup UNREAD_THREAD = {{{"Message", "getUnreadForThread"},
                                                    {"CityForum", "getUnreadForThread"},
                                                    {"CorporationForum", "getUnreadForThread"}}};

} // namespace MessageProperties

using MessageProperties::MessageGroup;
