#pragma once

#include "manager/options/OptionTypes.h"
#include "system/basic/RootObject.h"

#include <array>
#include <map>
#include <span>

/// One kind of notification. Both arrays go by channel: system message, on-screen notification, e-mail.
struct MessageOption {
    const char* textId;
    int type;
    std::array<int, 3> checkboxes;
    std::array<bool, 3> defaults;
};

/// The player's client options, saved with the account as one JSON text. The browser client shares that text: this
/// client keeps its values under "MOB_" and the id, and carries the rest unchanged. Only the language is common to
/// both.
class OptionsManager final : public RootObject {
public:
    /// The channels of a notification option, whose value is the sum of those that are on.
    static constexpr int NOTIFICATION_TYPE_NO = -1;
    static constexpr int NOTIFICATION_TYPE_MESSAGE = 1;
    static constexpr int NOTIFICATION_TYPE_SMS = 2;
    static constexpr int NOTIFICATION_TYPE_EMAIL = 4;
    /// For `getOptionsByType`: as last saved, and as they are now.
    static constexpr int INITIAL_TYPE = 0;
    static constexpr int OPTIONS_TYPE = 1;
    static constexpr const char* MOBILE_PREFIX = "MOB_";
    static const std::span<const MessageOption> MESSAGE_OPTION_MAP;

    /// Null when the option is no notification option.
    static const MessageOption* getOptionData(int type);

    /// Writes the defaults, unless the player is sitting.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    /// Sets the option for both clients, with no side effect.
    void setBoolOption(int id, const Value& value = 1);
    /// With a channel: whether that channel of a notification option is on.
    bool getBoolOption(int id, int channel = NOTIFICATION_TYPE_NO) const;
    /// `fallback` only when the option is not set; 0, false and the empty text are values.
    Value getOption(int id, const Value& fallback = {}) const;
    /// Takes effect on the map and the HUD at once.
    void setOption(int id, const Value& value, bool save = false);
    /// A copy of this client's values, by option id.
    std::map<int, Value> getOptions() const;
    /// Merges the parsed options text of the account.
    void setOptions(const Value& options);

    /// A copy of the notification switches of the chat threads: a record of flags by "MOB_" and the thread's id.
    Value getNotificationsOptions() const { return mThreadNotifications.clone(); }
    void setNotificationsOptions(const Value& options);

    /// Calls back only on success. A sitter saves nothing, and is called back at once.
    void saveOptions(const Callback<>& onSaved = {});
    /// A copy, with every key as stored.
    Value getOptionsByType(int type) const;

    void dispose() override;

private:
    void onSaved(const Callback<>& callback);
    void applyOption(int id);

    Value mOptions = Value::record();
    Value mThreadNotifications = Value::record();
    Value mSnapshot = Value::record();
};
