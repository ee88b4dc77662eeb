#pragma once

#include "screens/base/Screen.h"

/// Changes the address of the account at the lobby: the new address typed twice.
class OptionsChangeEmail final : public Screen {
public:
    OptionsChangeEmail();

    /// Both entries are a valid address, and the same one.
    static bool canSend(std::string_view address, std::string_view repeated);

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;

private:
    void onLoadComplete() override;
    bool entriesPass() const;
    void onChanged(const Value& answer);
    void onFailed(int code, const std::string& text);
};
