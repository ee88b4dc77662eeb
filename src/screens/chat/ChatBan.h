/*
 * Declares the ban screen and its table of durations, whose order is the order in which the button
 * offers them.
 */
#pragma once

#include "screens/base/Screen.h"

#include <array>

class FXDefaultTextInput;
class FXTextInput;
class Message;

/// Lets a chat moderator ban the writer of a chat line for a while, with a comment.
class ChatBan final : public Screen {
public:
    struct Duration {
        const char* label;
        int seconds;
    };
    // The label is a text key, the seconds go to the server. The last entry is a finite ban as
    // well: 365 * 86400 = 31536000 seconds.
    static constexpr std::array<Duration, 6> DURATIONS = {{{"IDS_ONE_MINUTE", 60},
                                                           {"IDS_TEN_MINUTES", 600},
                                                           {"IDS_ONE_HOUR", 3600},
                                                           {"IDS_12_HOURS", 43200},
                                                           {"IDS_24_HOURS", 86400},
                                                           {"IDS_UNLIMITED", 31536000}}};
    // Counted in UTF-16 units: nine leave the ban button off, ten turn it on.
    static constexpr int MIN_COMMENT_LENGTH = 10;

    explicit ChatBan(Ref<Message> line);

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showDuration();
    void ban();

    Ref<Message> mLine;
    // Index into DURATIONS.
    size_t mDuration = 0;
    Ref<FXDefaultTextInput> mComment;
};
