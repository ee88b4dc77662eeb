#pragma once

#include "screens/base/Screen.h"

class CountDown;

/// Renames the player: free once the last change is thirty days old, for gold before that, with a countdown of the
/// time left until it is free again.
class OptionsChangeName final : public Screen {
public:
    using Renamed = Callback<const std::string&>;

    explicit OptionsChangeName(const Renamed& onRenamed = {});

    void onButtonClick(FXButton& button) override;
    void dispose() override;

    /// The text for a refused change, or empty when the refusal has none.
    static std::string refusalText(const Value& exception);

private:
    void onLoadComplete() override;
    void onProfile(const DataObject& answer);
    void showFreeMode();
    void showPaidMode(int secondsLeft);
    void confirm(bool paid);
    void send(bool paid);
    void onChanged(const DataObject& answer);
    void onRefused(const DataObject& answer);

    Renamed mOnRenamed;
    Ref<CountDown> mCountDown;
};
