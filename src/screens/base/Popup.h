#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

class CountDown;

/// What a popup offers beside its message.
struct PopupOptions {
    /// Called once the popup has closed by its confirm button.
    Callback<> okCB;
    /// Called once it has closed by any other button. The back key calls neither.
    Callback<> noCB;
    /// In the shared layout folder; `Popup::CONFIRMATION` is the yes-or-no question.
    std::string screenFile = "ErrorMessage.xml";
    std::string okLabel;
    std::string cancelLabel;
    std::string halign;
    /// When not 0, the message is a text id whose first parameter counts these seconds down.
    int countdown = 0;
    /// Hides the confirm button of a popup with labels.
    bool isIOS = false;
    bool showRedButton = false;
    /// Where the popup is placed instead of the UI's root.
    Ref<FXElement> container;
};

/// The one dialog for messages and questions. While it is open, a further message only replaces its text: layout,
/// labels and callbacks stay those of the call that opened it.
///
///     Popup::showPopup("IDS_SELL_TRAIN", {.okCB = {this, &TrainRow::sell}, .screenFile = Popup::CONFIRMATION});
class Popup final : public Screen, public IPopupOverlay {
public:
    static constexpr const char* CONFIRMATION = "Confirmation.xml";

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
