/*
 * Gives callers of `dialogs()` an object to talk to even when no dialogs are registered.
 */
#include "manager/interfaces/IDialogs.h"

#include "base/Installed.h"
#include "base/Log.h"

namespace {

class MissingDialogs final : public IDialogs {
public:
    // The options are ignored, so neither `okCB` nor `noCB` runs: a caller waiting for the answer
    // gets none.
    void showPopup(std::string_view message, const PopupOptions&) override {
        logError("no dialog shows the message {}", message);
    }
    Ref<FXScreen> showPopupInfo(std::string_view message, const PopupOptions& options) override {
        showPopup(message, options);
        return nullptr;
    }
    Ref<FXScreen> current() const override { return nullptr; }
};

using InstalledDialogs = Installed<IDialogs, MissingDialogs>;

} // namespace

void IDialogs::install(IDialogs& dialogs) {
    InstalledDialogs::install(dialogs);
}

IDialogs& dialogs() {
    return InstalledDialogs::get();
}
