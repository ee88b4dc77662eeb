#pragma once

#include "screens/base/Screen.h"

/// The first step in a new world: the player picks a name.
class StartFlowNameSelection final : public Screen {
public:
    static constexpr int MIN_NAME_CHARS = 3;
    static constexpr int MAX_NAME_CHARS = 16;

    /// With `brokenAvatar` the account exists already, so none is created.
    explicit StartFlowNameSelection(bool brokenAvatar = false);

    /// Shows a new one, in place of the one whose name the server has refused, or of the start map.
    static void open(bool brokenAvatar = false);
    static bool hasForbiddenCharacter(std::string_view name);

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void onClose() override;
    void onBack() override { onClose(); }

private:
    void onLoadComplete() override;
    void submit();
    void onAccountCreated();
    void onAccountRefused();

    bool mBrokenAvatar;
    std::string mName;
};
