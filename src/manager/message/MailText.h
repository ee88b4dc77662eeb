#pragma once

#include "base/Value.h"

/// All that the text of a mail depends on.
struct MailContent {
    /// One of `MessageType`.
    int type = 0;
    /// The text of a plain message, or the parameters of a system mail.
    ValueList values;
    bool isOwn = false;
    bool isAuthorIgnored = false;
    /// Seconds from now.
    int releasedIn = 0;
    /// The thread's first participant other than the player.
    std::string partnerName;
};

/// Markup, in which every value is escaped.
std::string mailText(const MailContent& mail);
