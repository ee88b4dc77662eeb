#pragma once

#include "base/Value.h"

#include <string>

/// Tells the player, in a notification of the `SMSData` catalogue, what has happened. The notification widget
/// implements it, and `Core::notifier` is null until the HUD has loaded. A sender is not told whether its notification
/// is shown, queued or dropped.
///
///     if (const auto notices = core()->notifier())
///         notices->addSMS(SMSData::NOTIFICATION_ENGINES_BOUGHT, {count});
class INotifier {
public:
    /// `type` is one of `SMSData`; a tap scrolls the map to the object `locationID`.
    virtual void addSMS(int type, const ValueList& stringData = {}, const std::string& locationID = {},
                        int iconData = -1) = 0;
    /// With that player's avatar in place of the icon.
    virtual void addSMSWithAvatar(int type, const std::string& userID, const ValueList& stringData = {}) = 0;

protected:
    ~INotifier() = default;
};
