#pragma once

#include "manager/interfaces/IDialogs.h"
#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

class CountDown;

/// The one dialog for messages and questions. While it is open, a further message only replaces its text: layout,
/// labels and callbacks stay those of the call that opened it.
///
///     Popup::showPopup("IDS_SELL_TRAIN", {.okCB = {this, &TrainRow::sell}, .screenFile = Popup::CONFIRMATION});
class Popup final : public Screen, public IPopupOverlay {
public:
    static constexpr const char* CONFIRMATION = IDialogs::CONFIRMATION;

    /// This dialog as managers and the map see it, for `IDialogs::install`.
    static IDialogs& host();

    /// The message is a text or a text id. An open popup also comes to the top and takes the look and alignment.
    static void showPopup(std::string_view message, const PopupOptions& options = {});
    /// A question with the buttons "Yes" and "No".
    static void ask(std::string_view question, const Callback<>& onYes);
    /// A question with the buttons "OK" and "Cancel".
    static void confirm(std::string_view question, const Callback<>& onOk);
    /// An open popup takes only the message and the countdown.
    static Ref<Popup> showPopupInfo(std::string_view message, const PopupOptions& options = {});
    /// Null while none is open.
    static Ref<Popup> current();

    explicit Popup(const PopupOptions& options);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void setMessage(std::string_view message);
    void setButtonColor(bool isRed);
    void setPanelAlignment(std::string_view halign);
    void applyLabels();

    PopupOptions mOptions;
    std::string mMessage;
    Ref<CountDown> mCD;
    /// The callbacks' owners, which may have no other holder while the player decides.
    Ref<Object> mOkOwner;
    Ref<Object> mNoOwner;
};
