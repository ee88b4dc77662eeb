#pragma once

#include "system/UI/fxUI/FXScreen.h"

#include <string>
#include <string_view>

/// What a popup offers beside its message.
struct PopupOptions {
    /// Called once the popup has closed by its confirm button.
    Callback<> okCB;
    /// Called once it has closed by any other button. The back key calls neither.
    Callback<> noCB;
    /// In the shared layout folder; `IDialogs::CONFIRMATION` is the yes-or-no question.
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

/// How managers and the map put a message or a question before the player: through the one dialog of the screens
/// (`Popup`), which the start-up registers. Without one, a message is logged as an error and dropped.
///
///     dialogs().showPopup("IDS_THIS_IS_A_VILLAGE");
class IDialogs {
public:
    static constexpr const char* CONFIRMATION = "Confirmation.xml";

    /// The message is a text or a text id. An open popup also comes to the top and takes the look and alignment.
    virtual void showPopup(std::string_view message, const PopupOptions& options = {}) = 0;
    /// An open popup takes only the message and the countdown. Null when nothing shows.
    virtual Ref<FXScreen> showPopupInfo(std::string_view message, const PopupOptions& options = {}) = 0;
    /// Null while none is open.
    virtual Ref<FXScreen> current() const = 0;

    /// Until the next `tearDown`.
    static void install(IDialogs& dialogs);

protected:
    ~IDialogs() = default;
};

/// The registered dialogs, or a stand-in that logs each message as an error.
IDialogs& dialogs();
