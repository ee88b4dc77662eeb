/*
 * Holds the player's options in one record, where an option can have two keys: its plain id and
 * the id behind MOBILE_PREFIX. getOption and setOption use the prefixed one, except for the
 * language. init fills in defaults, setOptions lays given values over them, and setOption changes
 * a single value, applies it and may save. saveOptions sends everything together with the
 * notification settings of single threads; after a success, onSaved takes a new snapshot and
 * applies what differs from the old one.
 */
#include "manager/options/OptionsManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/PendingCallback.h"
#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/sound/SoundManager.h"
#include "manager/train/TrainManager.h"
#include "region/Region2D.h"
#include "region/objects/ObjectManager.h"

#include <charconv>
#include <optional>

namespace {

/// "MOB_" and a GUID.
constexpr int THREAD_KEY_LENGTH = 40;
constexpr int DEFAULT_VOLUME = 80;
// The order must match that of a MessageOption's defaults, which defaultChannels pairs with these
// by index. Each value needs a bit of its own, as masks are built by adding and tested with &.
constexpr int CHANNELS[] = {OptionsManager::NOTIFICATION_TYPE_MESSAGE, OptionsManager::NOTIFICATION_TYPE_SMS,
                            OptionsManager::NOTIFICATION_TYPE_EMAIL};

// A type may appear only once, since getOptionData stops at the first match. init and
// getBoolOption both take their defaults from here.
constexpr MessageOption MESSAGE_OPTIONS[] = {
    {"IDS_NOTIFICATIONS_ERA_CHANGE", OptionTypes::NOTIFICATION_ERA_CHANGE, {0, 0, 2}, {false, false, true}},
    {"IDS_NOTIFICATIONS_TRAIN_CONDITION", OptionTypes::NOTIFICATION_TRAIN_CONDITION, {0, 0, 2}, {false, false, true}},
    {"IDS_NOTIFICATIONS_CITY_GROWTH", OptionTypes::NOTIFICATION_CITY_GROWTH, {1, 1, 0}, {true, true, false}},
    {"IDS_NOTIFICATIONS_ENDGAME", OptionTypes::NOTIFICATION_ENDGAME_WARE_COMPLETED, {1, 0, 0}, {true, true, false}},
    {"IDS_NOTIFICATIONS_PRESTIGE_CITY", OptionTypes::NOTIFICATION_PRESTIGE_CITY, {1, 0, 0}, {true, false, false}},
    {"IDS_NOTIFICATIONS_FACTORY_GROWTH", OptionTypes::NOTIFICATION_FACTORY_GROWTH, {1, 1, 0}, {true, true, false}},
    {"IDS_NOTIFICATIONS_FACTORY_MAJORITY", OptionTypes::NOTIFICATION_FACTORY_MAJORITY, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_FACTORY_WORKLOAD", OptionTypes::NOTIFICATION_FACTORY_WORKLOAD, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_BUILDING_FINISHED",
     OptionTypes::NOTIFICATION_BUILDING_FINISHED,
     {0, 1, 0},
     {false, true, false}},
    {"IDS_NOTIFICATIONS_BONUS_COLLECTABLE",
     OptionTypes::NOTIFICATION_BONUS_COLLECTABLE,
     {0, 1, 0},
     {false, true, false}},
    {"IDS_NOTIFICATIONS_BONUS_COLLECTED", OptionTypes::NOTIFICATION_BONUS_COLLECTED, {1, 0, 0}, {true, false, false}},
    {"IDS_NOTIFICATIONS_ACCOUNT_LIMIT", OptionTypes::NOTIFICATION_ACCOUNT_LIMIT, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_RESEARCH_POINT", OptionTypes::NOTIFICATION_RESEARCH_POINT, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_START_COMPETITION",
     OptionTypes::NOTIFICATION_START_COMPETITION,
     {0, 1, 0},
     {false, true, false}},
    {"IDS_NOTIFICATIONS_RESULT_COMPETITION",
     OptionTypes::NOTIFICATION_RESULT_COMPETITION,
     {1, 0, 0},
     {true, false, false}},
    {"IDS_NOTIFICATIONS_START_LICENCE", OptionTypes::NOTIFICATION_START_LICENCE, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_RESULT_LICENCE", OptionTypes::NOTIFICATION_RESULT_LICENCE, {1, 0, 0}, {true, false, false}},
    {"IDS_NOTIFICATIONS_START_WORKER", OptionTypes::NOTIFICATION_START_WORKER, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_END_WORKER", OptionTypes::NOTIFICATION_END_WORKER, {1, 1, 0}, {true, true, false}},
    {"IDS_NOTIFICATIONS_WORKER_BID", OptionTypes::NOTIFICATION_WORKER_BID, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_TITLE", OptionTypes::NOTIFICATION_TITLE, {1, 0, 0}, {true, false, false}},
    {"IDS_NOTIFICATIONS_INTERESTS", OptionTypes::NOTIFICATION_INTERESTS, {1, 0, 0}, {true, false, false}},
    {"IDS_NOTIFICATIONS_NEW_RESSOURCE", OptionTypes::NOTIFICATION_NEW_RESSOURCE, {1, 0, 0}, {true, false, false}},
    {"IDS_NOTIFICATIONS_SUPPORT", OptionTypes::NOTIFICATION_SUPPORT, {0, 1, 0}, {false, true, false}},
    {"IDS_NOTIFICATIONS_SYSTEM_MAIL_RECEIVED",
     OptionTypes::NOTIFICATION_SYSTEM_MAIL_RECEIVED,
     {0, 1, 0},
     {false, true, false}},
    {"IDS_NOTIFICATION_ACHIEVEMENT_COMPLETED",
     OptionTypes::NOTIFICATION_ACHIEVEMENT_COMPLETED,
     {0, 1, 0},
     {false, true, false}},
};

constexpr int ON_BY_DEFAULT[] = {
    OptionTypes::AUDIO_TRAIN_ENABLED,
    OptionTypes::AUDIO_SOUND_ENABLED_INACTIVE,
    OptionTypes::VISUAL_MAP_BIRDS,
    OptionTypes::VISUAL_MAP_ANIMATION,
    OptionTypes::VISUAL_MAP_CITYNAMES,
    OptionTypes::VISUAL_SCREEN_ANIMATION,
    OptionTypes::VISUAL_MAP_BADGES,
    OptionTypes::SMS,
    OptionTypes::SYSTEM_MESSAGES,
    OptionTypes::SMS_PERSONALITY,
    OptionTypes::SMS_LICENCE,
    OptionTypes::SMS_FACTORY,
    OptionTypes::SMS_STATION,
    OptionTypes::SMS_TENDERING,
    OptionTypes::SMS_NEWS,
    OptionTypes::SMS_MONEY_LIMIT,
    OptionTypes::SMS_PAYMENT_FEATURES,
    OptionTypes::SYSTEM_MESSAGE_CORPORATION,
    OptionTypes::SYSTEM_MESSAGE_CITY,
    OptionTypes::SYSTEM_MESSAGE_FACTORY,
    OptionTypes::SYSTEM_MESSAGE_TENDERING,
    OptionTypes::VISUAL_SHOW_HINTS,
    OptionTypes::VISUAL_SHOW_ACHIEVEMENTPOPUP,
    OptionTypes::SHOW_ACTIVE_LICENCE_INDICATOR,
    OptionTypes::SHOW_CHAT,
    OptionTypes::VISUAL_STATION,
};
// Stored as an explicit 0, so getOption returns that and not the caller's fallback. An option in
// none of the lists, such as VISUAL_MAP_WATER, gives the fallback until something sets it.
constexpr int OFF_BY_DEFAULT[] = {
    OptionTypes::VISUAL_MAP_CLOUDS,       OptionTypes::VISUAL_MAP_SMOKE,
    OptionTypes::LOTTERY_AUTOMATIC_BUY,   OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN,
    OptionTypes::VISUAL_MAP_FACTORYNAMES, OptionTypes::FIRST_GOLD_REWARD_ANNOUNCEMENT,
};
constexpr int VOLUMES[] = {
    OptionTypes::AUDIO_MUSIC_VOL,   OptionTypes::AUDIO_TRAIN_VOL, OptionTypes::AUDIO_ENVIRONMENT_VOL,
    OptionTypes::AUDIO_WARNING_VOL, OptionTypes::AUDIO_CLICK_VOL, OptionTypes::AUDIO_CITYFACTORY_VOL,
};

std::string mobileKey(int id) {
    return OptionsManager::MOBILE_PREFIX + std::to_string(id);
}

// Code that goes to mobileKey directly, as getBoolOption does, would miss the language.
std::string ownKey(int id) {
    return id == OptionTypes::LANGUAGE ? std::to_string(id) : mobileKey(id);
}

// Takes a key only if all of it is a number that fits an int: "12" gives 12, while "12a", an empty
// key and an overflowing number give nothing.
std::optional<int> plainOptionId(std::string_view key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), id);
    return error == std::errc() && end == key.end() ? std::optional(id) : std::nullopt;
}

// Defaults of {true, true, false} give NOTIFICATION_TYPE_MESSAGE + NOTIFICATION_TYPE_SMS.
int defaultChannels(const MessageOption& option) {
    int mask = 0;
    for (std::size_t i = 0; i < option.defaults.size(); ++i)
        mask += option.defaults[i] ? CHANNELS[i] : 0;
    return mask;
}

} // namespace

const std::span<const MessageOption> OptionsManager::MESSAGE_OPTION_MAP = MESSAGE_OPTIONS;

// Null if the id is no message option. The pointer leads into the static table, so the caller must
// not free it.
const MessageOption* OptionsManager::getOptionData(int type) {
    const auto found = std::ranges::find(MESSAGE_OPTIONS, type, &MessageOption::type);
    return found == std::end(MESSAGE_OPTIONS) ? nullptr : found;
}

// Has to run before setOptions, because it overwrites what is stored under these ids. It neither
// applies nor saves anything, and in sitter mode it sets no defaults.
void OptionsManager::init(const Value&, const Callback<>&) {
    if (core()->isSitterMode())
        return;
    for (const int id : ON_BY_DEFAULT)
        setBoolOption(id, 1);
    for (const int id : OFF_BY_DEFAULT)
        setBoolOption(id, 0);
    for (const MessageOption& option : MESSAGE_OPTIONS)
        setBoolOption(option.type, defaultChannels(option));
    for (const int id : VOLUMES)
        setBoolOption(id, DEFAULT_VOLUME);
}

void OptionsManager::setBoolOption(int id, const Value& value) {
    mOptions.set(id, value).set(mobileKey(id), value);
}

bool OptionsManager::getBoolOption(int id, int channel) const {
    const Value value = mOptions[mobileKey(id)];
    if (channel == NOTIFICATION_TYPE_NO)
        return value.toBool();
    int mask = value.toInt();
    // A message option whose mask equals NOTIFICATION_TYPE_NO gets the channels of its table row;
    // other options keep the mask they have.
    if (const MessageOption* option = getOptionData(id); option && mask == NOTIFICATION_TYPE_NO)
        mask = defaultChannels(*option);
    // The count rejects a channel that is not one of the three; the bit test alone could let a sum
    // of two channels through.
    return mask > 0 && std::ranges::count(CHANNELS, channel) > 0 && (mask & channel) != 0;
}

Value OptionsManager::getOption(int id, const Value& fallback) const {
    const Value value = mOptions[ownKey(id)];
    return value.isNone() ? fallback : value;
}

void OptionsManager::setOption(int id, const Value& value, bool save) {
    if (isDisposed())
        return;
    mOptions.set(ownKey(id), value);
    // Comes after the value is stored, since applyOption hands on no more than the id.
    applyOption(id);
    if (save)
        saveOptions();
}

std::map<int, Value> OptionsManager::getOptions() const {
    std::map<int, Value> options;
    for (const auto& [key, value] : mOptions.members()) {
        // An option without a default has no plain key until the browser client has set it.
        const std::string_view digits =
            key.starts_with(MOBILE_PREFIX) ? key.c_str() + std::strlen(MOBILE_PREFIX) : key.c_str();
        // Both keys of an option end up in one entry, and getOption supplies the value: if the
        // plain key of 7 holds 0 and the prefixed one 1, the result is 1 in either order.
        if (const auto id = plainOptionId(digits))
            options[*id] = getOption(*id);
    }
    return options;
}

void OptionsManager::setOptions(const Value& options) {
    // Length alone decides: 4 characters of prefix and 36 of GUID make 40, and such a key goes to
    // the thread notifications. Keys missing from the argument keep their values.
    for (const auto& [key, value] : options.members())
        (utf16Length(key) == THREAD_KEY_LENGTH ? mThreadNotifications : mOptions).set(key, value);
    core()->soundManager()->updateAllVolumesFromOptionManager();
}

void OptionsManager::setNotificationsOptions(const Value& options) {
    for (const auto& [key, value] : options.members())
        mThreadNotifications.set(key, value);
}

void OptionsManager::saveOptions(const Callback<>& onDone) {
    if (core()->isSitterMode()) {
        onDone();
        return;
    }
    // Works on a clone, so that the thread notifications are sent along but stay out of mOptions.
    // setOptions separates them again.
    Value all = mOptions.clone();
    for (const auto& [key, value] : mThreadNotifications.members())
        all.set(key, value);
    Value language = getOption(OptionTypes::LANGUAGE);
    // init gives the language no default, so the one the game runs in is sent instead.
    if (language.isNone())
        language = core()->gameManager()->getCurrentLanguage();

    // A failed save leaves mSnapshot alone, so the next success still compares with the last saved
    // state.
    const auto onFailed = [](const DataObject& answer) { logDebug("OptionsManager::onFailed: {}", answer.error_code); };
    serverCall("Account", "setOptions", {language, toJson(all)},
               {this, [this, done = PendingCallback<>(onDone)] { onSaved(done); }}, {this, onFailed});
}

void OptionsManager::onSaved(const Callback<>& callback) {
    callback();
    // The callback may have disposed the manager, and its records must then stay empty.
    if (isDisposed())
        return;
    // Walks the old snapshot with the new one already in place: a plain key that held 1 and now
    // holds 0 is applied, and one missing from the old snapshot is skipped. The loose comparison
    // keeps a number and its text from counting as a change.
    for (const auto& [key, saved] : std::exchange(mSnapshot, mOptions.clone()).members()) {
        if (const auto id = plainOptionId(key); id && !saved.looseEquals(mOptions[key]))
            applyOption(*id);
    }
}

// Hands out clones, so a caller's changes do not reach the manager. INITIAL_TYPE gives the state
// taken at the last successful save, and an unknown type an empty record.
Value OptionsManager::getOptionsByType(int type) const {
    return type == INITIAL_TYPE ? mSnapshot.clone() : type == OPTIONS_TYPE ? mOptions.clone() : Value::record();
}

// The region, trains, objects and HUD may each be absent, hence the null checks. An id without a
// case has no effect here.
void OptionsManager::applyOption(int id) {
    switch (id) {
    case OptionTypes::VISUAL_MAP_BIRDS:
    case OptionTypes::VISUAL_MAP_CLOUDS:
    case OptionTypes::VISUAL_MAP_INDICATORS:
        if (const auto map = core()->region2D())
            map->updateMapOptions(id);
        break;
    case OptionTypes::VISUAL_MAP_SMOKE:
        if (const auto trains = core()->trainManager())
            trains->updateMapOptions(id);
        if (const auto objects = core()->objectManager())
            objects->updateMapOptions(id);
        MainZarventhal::getInstance()->updateMapOptions(id);
        break;
    case OptionTypes::VISUAL_MAP_WATER:
        MainZarventhal::getInstance()->updateMapOptions(id);
        break;
    case OptionTypes::VISUAL_MAP_CITYNAMES:
    case OptionTypes::VISUAL_MAP_FACTORYNAMES:
    case OptionTypes::VISUAL_MAP_BADGES:
        if (const auto objects = core()->objectManager())
            objects->updateMapOptions(id);
        break;
    case OptionTypes::SHOW_CHAT:
        if (const auto hud = core()->hud())
            hud->showChat();
        break;
    }
}

// Afterwards setOption returns early, and a late answer to a save runs its callback without
// touching the records.
void OptionsManager::dispose() {
    mOptions = Value::record();
    mThreadNotifications = Value::record();
    mSnapshot = Value::record();
    RootObject::dispose();
}
