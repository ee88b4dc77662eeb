#pragma once

#include "screens/base/Screen.h"

/// Changes the password of the account at the lobby: the current one, and the new one typed twice. Nothing typed here
/// is kept, logged or shown.
class OptionsChangePassword final : public Screen {
public:
    OptionsChangePassword();

    /// The warning for entries that cannot be sent, or empty when they can.
    static std::string entriesWarning(std::string_view current, std::string_view fresh, std::string_view repeated);

    void onButtonClick(FXButton& button) override;

private:
    static constexpr const char* ENTRIES[] = {"mInputCurrent", "mInputNew", "mInputConfirm"};

    void onLoadComplete() override;
    std::string entered(const char* input) const;
    void clearEntries();
    void onChanged();
    void onFailed(int code, const std::string& text);
};
