/*
 * Builds the gold row and the premium row from the templates of the calling screen and appends
 * them to its list in that order. The premium row is added even when no time is left, with a text
 * that says so.
 */
#include "screens/options/account/TransferRows.h"

#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

namespace TransferRows {

void add(const FXScreen& screen, FXListBox& list, int gold, int premiumSeconds) {
    const Ref<FXElement> goldRow = screen.createElement("tUITransferableGold");
    const std::string amount = Locale::number(gold);
    // The amount is passed twice, to fill two places in the translated text.
    goldRow->require("mTextLabel")->setText(Locale::translate("IDS_TRANSFERABLE_GOLD", {amount, amount}));
    list.addRow(goldRow);
    const Ref<FXElement> premiumRow = screen.createElement("tUIPlusAccount");
    // A clock standing at 00:00:00 would read as time running out rather than none to take along.
    premiumRow->require("mTextLabel")
        ->setText(premiumSeconds > 0
                      ? Locale::translate("IDS_PLUS_ACCOUNT_COUNTDOWN", {Locale::countdownDHNS(premiumSeconds)})
                      : Locale::translate("IDS_PLUS_ACCOUNT_NO_TIME"));
    list.addRow(premiumRow);
}

} // namespace TransferRows
