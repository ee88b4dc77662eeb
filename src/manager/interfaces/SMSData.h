#pragma once

#include "base/Value.h"

#include <array>

/// The catalogue of notifications: for each type its text, colour, icon and the option that switches it off. What a
/// tap on one opens is the widget's (`SMSLinkActions`). The comment on a type lists the parameters that its sender
/// gives.
class SMSData final {
public:
    static constexpr const char* SMS_SCREEN_DEFAULT = "Default";
    static constexpr const char* SMS_SCREEN_RED = "Red";
    static constexpr const char* SMS_SCREEN_ORANGE = "Orange";
    static constexpr const char* SMS_SCREEN_GREEN = "Green";

    static constexpr int NOTIFICATION_PLUS_ACCOUNT_BOUGHT = 0;
    static constexpr int NOTIFICATION_PLUS_ACCOUNT_EXTENDED = 1;
    static constexpr int NOTIFICATION_PLUS_STARTER_PACKAGE = 2;
    static constexpr int NOTIFICATION_OPTIONS_CHANGED = 3;
    static constexpr int NOTIFICATION_TRAIN_BOUGHT = 4;
    static constexpr int NOTIFICATION_TRAINS_BOUGHT = 5;
    static constexpr int NOTIFICATION_ASSOCIATION_LEFT = 6;
    static constexpr int NOTIFICATION_MECHANIC = 7;
    static constexpr int NOTIFICATION_MECHANICS = 8; ///< number of trains
    static constexpr int NOTIFICATION_BOOST = 9;
    static constexpr int NOTIFICATION_BOOSTS = 10; ///< number of trains
    static constexpr int NOTIFICATION_SCHEDULE = 11;
    static constexpr int NOTIFICATION_SCHEDULES = 12;
    static constexpr int NOTIFICATION_CITY_LEVEL_UP = 13; ///< city id as third
    static constexpr int NOTIFICATION_CITY_LEVEL_UP_2 = 14;
    static constexpr int NOTIFICATION_ENDGAME_WARE = 15; ///< good's name, city name, city id
    static constexpr int NOTIFICATION_ENDGAME_WARE_2 = 16;
    static constexpr int NOTIFICATION_FACTORY_LEVEL_UP = 17; ///< 17 to 23: factory name, factory id
    static constexpr int NOTIFICATION_MAJORITY_WON = 18;
    static constexpr int NOTIFICATION_MAJORITY_LOST = 19;
    static constexpr int NOTIFICATION_MAJORITY_WON_FRIEND = 20;
    static constexpr int NOTIFICATION_MAJORITY_LOST_FRIEND = 21;
    static constexpr int NOTIFICATION_MAJORITY_LOST_RIVAL = 22;
    static constexpr int NOTIFICATION_MAJORITY_WON_RIVAL = 23;
    static constexpr int SMS_WAIT_TIME = 24;
    static constexpr int SMS_BUILDING = 25; ///< building name
    static constexpr int SMS_LEISURE = 26;
    static constexpr int NOTIFICATION_BONUS_COLLECTED = 27; ///< player id
    static constexpr int SMS_MONEY = 28;
    static constexpr int TT_MONEY_LIMIT_REACHED = 29;
    static constexpr int SMS_RESEARCH = 30;
    static constexpr int SMS_BID = 31;              ///< city id
    static constexpr int SMS_CITY_COMPETITION = 32; ///< city id
    static constexpr int SMS_LICENCE = 33;
    static constexpr int NOTIFICATION_LICENCE_WON = 34; ///< good's name
    static constexpr int NOTIFICATION_LICENCE_LOST = 35;
    static constexpr int SMS_PERSONALITY_NEW = 36; ///< worker's name
    static constexpr int SMS_PERSONALITY_OFFER = 37;
    static constexpr int SMS_PERSONALITY_WON = 38;  ///< worker's name
    static constexpr int SMS_PERSONALITY_LOST = 39; ///< winning association's name, worker's name
    static constexpr int NOTIFICATION_RESSOURCE_AVAILABLE = 40;
    static constexpr int SYSTEM_MAIL_TEXT_9 = 41; ///< 41 to 44: player id
    static constexpr int SYSTEM_MAIL_TEXT_85 = 42;
    static constexpr int SYSTEM_MAIL_TEXT_84 = 43;
    static constexpr int NOTIFICATION_BONUS_TRAIN = 44;
    static constexpr int NOTIFICATION_TRACK_FINISHED = 45; ///< start location id, end location id
    static constexpr int NOTIFICATION_CITY_CONNECTED = 46; ///< city id as third
    static constexpr int NOTIFICATION_ADDED_TO_ASSOCIATION = 47;
    static constexpr int NOTIFICATION_HEADQUARTERS_DONATION = 48; ///< donor's name
    static constexpr int NOTIFICATION_HEADQUARTERS_LEVEL_UP = 49;
    static constexpr int NOTIFICATION_USER_ONLINE = 50;  ///< player name, player id
    static constexpr int NOTIFICATION_USER_OFFLINE = 51; ///< player name, player id
    static constexpr int NOTIFICATION_BONUS_COLLECTABLE = 52;
    static constexpr int SMS_MESSAGE = 53; ///< sender's id
    static constexpr int NOTIFICATION_TRAIN_CONDITION = 54;
    static constexpr int NOTIFICATION_FREE_ENGINE_SLOT = 55;
    static constexpr int NOTIFICATION_LICENCE_BID_SUCCESS = 56;
    static constexpr int NOTIFICATION_LICENCE_RETURN = 57;
    static constexpr int NOTIFICATION_ACHIEVEMENT_REDEEMED = 58;
    static constexpr int NOTIFICATION_COMPETITION_SIGNUP = 59;
    static constexpr int NOTIFICATION_ACHIEVEMENT_COMPLETED = 60;
    static constexpr int NOTIFICATION_ENGINE_BOUGHT = 61;
    static constexpr int NOTIFICATION_WAGGON_BOUGHT = 62;
    static constexpr int NOTIFICATION_WAGGONS_BOUGHT = 63;
    static constexpr int NOTIFICATION_WAGGON_SOLD = 64;
    static constexpr int NOTIFICATION_WAGGONS_SOLD = 65;
    static constexpr int NOTIFICATION_ENGINE_SOLD = 66;
    static constexpr int NOTIFICATION_WATCHLIST = 67;
    static constexpr int NOTIFICATION_IGNORELIST = 68;
    static constexpr int NOTIFICATION_ASSOCIATION_INVITATION_SENT = 69;     ///< player name, association name
    static constexpr int NOTIFICATION_ASSOCIATION_INVITATION_RECEIVED = 70; ///< association name, association id
    static constexpr int NOTIFICATION_FRIEND_INVITATION_SENT = 71;
    static constexpr int NOTIFICATION_FRIEND_INVITATION_RECEIVED = 72; ///< player name, player id
    static constexpr int NOTIFICATION_FRIEND_INVITATION_ACCEPTED = 73;
    static constexpr int NOTIFICATION_FRIEND_INVITATION_REJECTED = 74;
    static constexpr int NEWSPAPER_HEADLINE_6 = 75;
    static constexpr int NOTIFICATION_SERVICE = 76;
    static constexpr int NOTIFICATION_PASSWORD_CHANGED = 77;
    static constexpr int NOTIFICATION_UPGRADE_RESEARCHED = 78;
    static constexpr int NOTIFICATION_TRAIN_IN_MUSEUM = 79;
    static constexpr int NOTIFICATION_TRAINS_IN_MUSEUM = 80;
    static constexpr int NOTIFICATION_ENGINE_RENAMED = 81;
    static constexpr int NOTIFICATION_TRAINS_SERVICED = 82;
    static constexpr int NOTIFICATION_ENGINES_BOUGHT = 83; ///< number of engines
    static constexpr int NOTIFICATION_PERSONALITY_BID = 84;
    static constexpr int NOTIFICATION_SITTER_ADDED = 85; ///< sitter's name
    static constexpr int NOTIFICATION_AVATARITEM_BOUGHT = 86;
    static constexpr int NOTIFICATION_AVATARITEM_CHANGED = 87;
    static constexpr int NOTIFICATION_UPGRADE_INSTALLED = 88;
    static constexpr int NOTIFICATION_FACTORY_INVESTED = 89;
    static constexpr int NOTIFICATION_MINIGAME_PRIZE_REDEEMED = 90;
    static constexpr int TYPE_COUNT = 91;

    /// Many of these can arrive together, so at most one of each is showing or waiting. A competition's sign-up is
    /// told both by its row and by its full view above the row.
    static constexpr std::array SMS_SAME_TIME_TYPES = {SMS_WAIT_TIME, NOTIFICATION_TRAIN_CONDITION,
                                                       NOTIFICATION_COMPETITION_SIGNUP};
    static constexpr int NO_GATE = -1;

    SMSData() = delete;

    // Each throws for a number that is no type.
    static std::string smsText(int type);
    static std::string smsColor(int type);
    static std::string smsIcon(int type, int additionalData = -1);
    /// One of `OptionTypes`, or `NO_GATE`.
    static int smsGate(int type);
};
