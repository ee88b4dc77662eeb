#pragma once

#include "screens/base/Screen.h"

class CountDown;
class FXListBox;

/// Takes the bought gold and the premium time out of this world, for another world to collect, and logs the player
/// out. With no gold to take, it offers to delete the account in this world instead. Gold bought in the last seven
/// days holds the transfer back.
class OptionsGoldTransfer final : public Screen {
public:
    explicit OptionsGoldTransfer(bool useBackButton = true);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onRequestAndLoadComplete(const DataObject& data) override;
    void showNoGold();
    void showTransfer(int gold, int premiumSeconds);
    void showLock(int secondsLeft);
    void askToDelete();
    void askToTransfer();
    void onUploaded();

    Ref<FXListBox> mList;
    Ref<CountDown> mLock;
};
