/*
 * Fixes the text of the event names, so that the code that dispatches an event and the code that
 * listens for it agree without knowing each other. Nothing runs here: the constants are pointers
 * to constant text, and `inline` makes each one a single object for the whole program instead of a
 * copy per source file. Name and text often differ in case, prefix or a whole word, so a text
 * cannot be derived from its constant. Two constants with the same text would name the same event,
 * so a new one needs a text of its own. Comparing two of them with `==` compares addresses;
 * comparing the words takes a string type.
 */
#pragma once

/// The names of the events on `Core`. Several also travel between players' clients, so their spelling is fixed.
namespace CoreEvents {

// Messages and support
inline constexpr const char* UNREAD_MESSAGES_GAMEOVERLAY = "UNREAD_MESSAGES_GAMEOVERLAY";
// Differs from the name above by the one word SUPPORT, in the constant and in the text. Both have
// the same type, so the compiler does not notice when one is used for the other.
inline constexpr const char* UNREAD_SUPPORT_MESSAGES_GAMEOVERLAY = "UNREAD_SUPPORT_MESSAGES_GAMEOVERLAY";
// The text is `mail_event`, which shares just one word with the constant. A literal written after
// the constant's name would match nothing, so use the constant on both sides.
inline constexpr const char* EVENT_MAIL_UPDATE = "mail_event";
inline constexpr const char* EVENT_DELETE_THREAD = "delete_thread";
inline constexpr const char* EVENT_ORVIK_MESSAGE = "event_orvik_message";
inline constexpr const char* EVENT_UPDATE_SUPPORT_THREADS = "EVENT_UPDATE_SUPPORT_THREADS";

// Map
inline constexpr const char* PLAYER_START_LOCATION = "PLAYER_START_LOCATION";
/// The map has the player's start and the loading screen goes: what greets the player may begin.
inline constexpr const char* MAP_STARTED = "MAP_STARTED";
// Easily confused with the next constant: this one stands for `update_chaining`, while
// EVENT_CHAINING_UPDATE has its own name as text. They are two separate events.
inline constexpr const char* EVENT_CHAINING = "update_chaining";
inline constexpr const char* EVENT_CHAINING_UPDATE = "EVENT_CHAINING_UPDATE";
inline constexpr const char* EVENT_UPDATE_DEPOT = "EVENT_UPDATE_DEPOT";
inline constexpr const char* EVENT_TRACK_BUILDING_FINISHED = "EVENT_TRACK_BUILDING_FINISHED";
inline constexpr const char* EVENT_FACTORY_ACTIVATED = "EVENT_FACTORY_ACTIVATED";

// Association
inline constexpr const char* EVENT_UPDATE_DATA = "update_event";
// From here to the demotions the texts are in lower case and lack the EVENT_ prefix, so this
// constant stands for `corporation_found`.
inline constexpr const char* EVENT_CORPORATION_FOUND = "corporation_found";
inline constexpr const char* EVENT_CORPORATION_LEAVE = "corporation_leave";
inline constexpr const char* EVENT_CORPORATION_INVESTMENT = "corporation_investment";
// The text begins with the whole text of the constant above, `corporation_investment`. Code that
// tests for a prefix would take a level-up for an investment, so compare the full text.
inline constexpr const char* EVENT_CORPORATION_INVESTMENT_LEVEL_UP = "corporation_investment_level_up";
inline constexpr const char* EVENT_CORPORATION_JOIN = "corporation_join";
inline constexpr const char* EVENT_CORPORATION_JOIN_MEMBER = "corporation_join_member";
inline constexpr const char* EVENT_CORPORATION_REMOVE_MEMBER = "corporation_remove_member";
inline constexpr const char* EVENT_CORPORATION_KICK = "corporation_kick";
// The texts of the two promotions have `promot` where the constants have PROMOTED. Keep them
// letter for letter: for a name that travels, a client with another spelling would no longer
// recognise the event.
inline constexpr const char* EVENT_CORPORATION_PROMOTED_USER = "corporation_promot_user";
inline constexpr const char* EVENT_CORPORATION_PROMOTED_MEMBER = "corporation_promot_member";
inline constexpr const char* EVENT_CORPORATION_DEMOTED_USER = "corporation_demote_user";
inline constexpr const char* EVENT_CORPORATION_DEMOTED_MEMBER = "corporation_demote_member";
// Breaks with the lower case of the group: here the text repeats the constant, capitals and prefix
// included.
inline constexpr const char* EVENT_UPDATE_CORPORATION = "EVENT_UPDATE_CORPORATION";

// Players and push
inline constexpr const char* EVENT_USER_ONLINE = "EVENT_USER_ONLINE";
inline constexpr const char* EVENT_USER_OFFLINE = "EVENT_USER_OFFLINE";
inline constexpr const char* EVENT_VCARD = "EVENT_VCARD";
inline constexpr const char* EVENT_VCARD_UPDATE = "EVENT_VCARD_UPDATE";
inline constexpr const char* EVENT_UPDATE_USER_IMAGE = "update_user_image";
inline constexpr const char* EVENT_ONLINE_CHECKS = "EVENT_ONLINE_CHECKS";
inline constexpr const char* SITTER_REQUEST = "SITTER_REQUEST";
inline constexpr const char* SITTER_ANSWER = "SITTER_ANSWER";
inline constexpr const char* EVENT_CHATMANAGER_UPDATE = "EVENT_CHATMANAGER_UPDATE";
inline constexpr const char* UPDATE_TYPE_FACTORYINVESTMENT = "UPDATE_TYPE_FACTORYINVESTMENT";
// The text keeps just the last word of the constant, INVESTED.
inline constexpr const char* UPDATE_ACTION_INVESTED = "INVESTED";
// Lower-casing a constant does not give its text reliably: this one keeps its prefix as
// `event_update_licence`, while the next one drops it and becomes `update_personalities`.
inline constexpr const char* EVENT_UPDATE_LICENCE = "event_update_licence";
inline constexpr const char* EVENT_UPDATE_PERSONALITIES = "update_personalities";

// Avatar items
inline constexpr const char* USER_ITEMS_SET = "USER_ITEMS_SET";
// One letter apart from USER_ITEMS_SET, in the constant and in the text, yet a separate event.
inline constexpr const char* USER_ITEM_SET = "USER_ITEM_SET";
inline constexpr const char* USER_ITEM_BOUGHT = "USER_ITEM_BOUGHT";

// Workers (personalities)
inline constexpr const char* EVENT_AUCTION_START = "EVENT_AUCTION_START";
inline constexpr const char* EVENT_AUCTION_FINISHED = "EVENT_AUCTION_FINISHED";
// Not the same event as EVENT_UPDATE_PERSONALITIES further up, whose text is
// `update_personalities`.
inline constexpr const char* EVENT_UPDATE_ALL_PERSONALITIES = "EVENT_UPDATE_ALL_PERSONALITIES";
inline constexpr const char* EVENT_PERSONALITY_TIMED_OUT = "EVENT_PERSONALITY_TIMED_OUT";
inline constexpr const char* EVENT_PERSONALITY_DELETED = "EVENT_PERSONALITY_DELETED";
inline constexpr const char* EVENT_PERSONALITY_AUCTION_OFFER = "EVENT_PERSONALITY_AUCTION_OFFER";
inline constexpr const char* EVENT_PERSONALITY_AUCTION_LEADERCHANGE = "EVENT_PERSONALITY_AUCTION_LEADERCHANGE";

// Profile and accounts
inline constexpr const char* EVENT_RECOURCES_UPDATE = "EVENT_RECOURCES_UPDATE";
inline constexpr const char* EVENT_INVITE_BONI_UPDATE = "EVENT_INVITE_BONI_UPDATE";
inline constexpr const char* EVENT_UPDATE_SCIENTIST = "EVENT_UPDATE_SCIENTIST";
inline constexpr const char* EVENT_ACCOUNT_BOUGHT = "EVENT_ACCOUNT_BOUGHT";
inline constexpr const char* EVENT_ACCOUNT_EXPIRED = "EVENT_ACCOUNT_EXPIRED";
inline constexpr const char* EVENT_UPDATE_ACCOUNTS = "EVENT_UPDATE_ACCOUNTS";
inline constexpr const char* EVENT_SITTERS_UPDATED = "EVENT_SITTERS_UPDATED";

// Game clock and endgame
inline constexpr const char* EVENT_UPDATE_EVENTS = "EVENT_UPDATE_EVENTS";
inline constexpr const char* EVENT_UPDATE_ERA = "EVENT_UPDATE_ERA";
inline constexpr const char* EVENT_CHANGE_ERA = "EVENT_CHANGE_ERA";
inline constexpr const char* CHANGE_LANGUAGE = "CHANGE_LANGUAGE";
inline constexpr const char* EVENT_ENDGAME_FINISHED = "ENDGAME_FINISHED";
inline constexpr const char* EVENT_ENDGAME_STARTED = "ENDGAME_STARTED";
// The endgame texts lack the EVENT_ prefix, and this one also changes its ending: UPDATE in the
// constant, UPDATED in the text.
inline constexpr const char* EVENT_ENDGAME_UPDATE = "ENDGAME_UPDATED";
inline constexpr const char* EVENT_CAPITALS_UDPATED = "CAPITALS_UPDATED";

// Station buildings and lottery
inline constexpr const char* UPDATE_EFFECTMANAGER = "UPDATE";
inline constexpr const char* BUILDING_FINISHED = "BUILDING_FINISHED";
inline constexpr const char* BUILDING_READY_FOR_HARVEST = "BUILDING_READY_FOR_HARVEST";
inline constexpr const char* BUILDING_FOR_HARVESTED = "BUILDING_FOR_HARVESTED";
inline constexpr const char* PLAY_LOTTO = "playLotto";
// The lottery texts are the words of their constants in camel case, so REDEEM_LOTTO stands for
// `redeemLotto`.
inline constexpr const char* REDEEM_LOTTO = "redeemLotto";
inline constexpr const char* REDEEM_COINS = "redeemCoins";
inline constexpr const char* UPDATE_LOTTO = "updateLotto";

// Competitions
inline constexpr const char* EVENT_TENDERING_UPDATE_ALL = "EVENT_TENDERING_UPDATE_ALL";
/// The first update of the competitions is in, which the welcome screen waits for.
inline constexpr const char* COMPETITIONS_LOADED = "COMPETITIONS_LOADED";
inline constexpr const char* EVENT_TENDERING_ANNOUNCEMENT_START = "EVENT_TENDERING_ANNOUNCEMENT_START";
inline constexpr const char* EVENT_TENDERING_START = "EVENT_TENDERING_START";
inline constexpr const char* EVENT_TENDERING_FINISH = "EVENT_TENDERING_FINISH";
inline constexpr const char* EVENT_TENDERING_ACCOMPLISHED = "EVENT_TENDERING_ACCOMPLISHED";
inline constexpr const char* EVENT_TENDERING_ACCCEPT = "EVENT_TENDERING_ACCEPT";

// Trains and waggons
inline constexpr const char* EVENT_WAREHOUSE_CONNECTED_AND_WAGGON_UPDATE =
    "EVENT_WAREHOUSE_CONNECTED_AND_WAGGON_UPDATE";
inline constexpr const char* EVENT_WAGGON_BOUGHT = "EVENT_WAGGON_BOUGHT";
inline constexpr const char* EVENT_WAGGON_SOLD = "EVENT_WAGGON_SOLD";
inline constexpr const char* EVENT_WAGGONS_SET = "EVENT_WAGGONS_SET";
inline constexpr const char* GLOBAL_TRAIN_UPDATE = "GLOBAL_TRAIN_UPDATE";

// Licence auctions
inline constexpr const char* EVENT_LICENCE_AUCTIONS_UPDATE = "auctionsUpdate";
// The text, `auctionStarted`, does not mention licences. The workers' auctions have an event of
// their own, EVENT_AUCTION_START, with a different text.
inline constexpr const char* EVENT_LICENCE_AUCTION_STARTED = "auctionStarted";
inline constexpr const char* EVENT_LICENCE_AUCTION_RESULT = "licenceAuctionResult";
inline constexpr const char* EVENT_LICENCE_AUCTION_NEW_BIDDER = "licenceAuctionNewBidder";
inline constexpr const char* EVENT_LICENCES_OWN_UPDATE = "licencesOwnUpdate";
inline constexpr const char* EVENT_LICENCE_OWN_FINISHED = "licenceOwnFinished";
// The text is `licenceDeleted`, without the OWN of the constant, although the finished event above
// keeps it as `licenceOwnFinished`.
inline constexpr const char* EVENT_LICENCE_OWN_DELETED = "licenceDeleted";
inline constexpr const char* EVENT_LICENCE_FAKED = "licenceFaked";

// Achievements and contacts
inline constexpr const char* EVENT_ACHIEVEMENTS_UPDATE = "EVENT_ACHIEVEMENTS_UPDATE";
inline constexpr const char* EVENT_CONDITIONS_UPDATE = "EVENT_CONDITIONS_UPDATE";
inline constexpr const char* EVENT_USER_ADDED_TO_IGNORE_LIST = "EVENT_USER_ADDED_TO_IGNORE_LIST";
inline constexpr const char* EVENT_USER_REMOVED_FROM_IGNORE_LIST = "EVENT_USER_REMOVED_FROM_IGNORE_LIST";
inline constexpr const char* EVENT_USERS_UPDATED = "EVENT_USERS_UPDATED";
inline constexpr const char* EVENT_FRIEND_ADDED = "EVENT_FRIEND_ADDED";
inline constexpr const char* EVENT_FRIEND_REMOVED = "EVENT_FRIEND_REMOVED";
inline constexpr const char* EVENT_OBSERVED_ADDED = "EVENT_OBSERVED_ADDED";
inline constexpr const char* EVENT_OBSERVED_REMOVED = "EVENT_OBSERVED_REMOVED";

// Search minigame
inline constexpr const char* MINIGAME_SEARCH_FIND = "minigameSearchFind";
// LAST is missing from the text, which reads `minigameSearchFindNormal`. The redeem event for the
// last item does keep the word.
inline constexpr const char* MINIGAME_SEARCH_FIND_LAST_NORMAL = "minigameSearchFindNormal";
inline constexpr const char* MINIGAME_SEARCH_FIND_SPECIAL = "minigameSearchFindSpecial";
inline constexpr const char* MINIGAME_SEARCH_REDEEM = "minigameSearchRedeem";
inline constexpr const char* MINIGAME_SEARCH_REDEEM_LAST_ITEM = "minigameSearchRedeemLastItem";
inline constexpr const char* MINIGAME_SEARCH_UPDATE = "minigameSearchUpdate";
inline constexpr const char* MINIGAME_SEARCH_ENDED = "minigameSearchEnded";
inline constexpr const char* MINIGAME_SEARCH_START = "minigameSearchStart";

// Advent calendar
inline constexpr const char* ADVENT_CALENDAR_OPEN_DOOR = "adventCalendarOpenDoor";
// The text has `Last` in its middle, so neither door event's text is a prefix of the other's.
inline constexpr const char* ADVENT_CALENDAR_OPEN_LAST_DOOR = "adventCalendarOpenLastDoor";
inline constexpr const char* ADVENT_CALENDAR_UPDATE = "adventCalendarUpdate";

} // namespace CoreEvents
