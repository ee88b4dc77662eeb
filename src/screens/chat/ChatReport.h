#pragma once

#include "screens/base/Screen.h"

class FXDefaultTextInput;
class FXTextInput;
class Message;

/// Reports a chat line to the support, with the player's description.
class ChatReport final : public Screen {
public:
    static constexpr int STATE_GAME_SUPPORT = 0;

    explicit ChatReport(Ref<Message> line);

    /// The ticket's text: channel, reporter, offender with the line, the comment, and the excerpt.
    static std::string reportText(const Message& line, const std::string& reporterName, const std::string& reporterID,
                                  const std::string& comment);
    /// "[time] sender: text", as the line stands.
    static std::string excerpt(const Message& line);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void report();

    Ref<Message> mLine;
    Ref<FXDefaultTextInput> mDescription;
};
