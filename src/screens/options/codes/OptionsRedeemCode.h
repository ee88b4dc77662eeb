#pragma once

#include "screens/base/Screen.h"

class WarningConvertCode;

/// The options page on which the player types a bonus code. The server checks it: a refused code says why under the
/// entry, an accepted one opens the dialog that shows what it holds and redeems it.
class OptionsRedeemCode final : public Screen {
public:
    // Why the server refuses a code.
    static constexpr int CODE_ALREADY_USED = -1;
    static constexpr int PACKET_ALREADY_USED = -2;
    static constexpr int TOO_MUCH_POINTS = -3;

    OptionsRedeemCode();

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showChecked(const DataObject& answer, const std::string& code);
    void showRefusal(const Value& answer);
    void onDialogDisposed(Event& event);

    Ref<WarningConvertCode> mDialog;
};
