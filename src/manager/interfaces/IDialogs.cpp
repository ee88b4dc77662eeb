#include "manager/interfaces/IDialogs.h"

#include "base/Log.h"
#include "base/Teardown.h"

namespace {

class MissingDialogs final : public IDialogs {
public:
    void showPopup(std::string_view message, const PopupOptions&) override {
        logError("no dialog shows the message {}", message);
    }
    Ref<FXScreen> showPopupInfo(std::string_view message, const PopupOptions& options) override {
        showPopup(message, options);
        return nullptr;
    }
    Ref<FXScreen> current() const override { return nullptr; }
};

MissingDialogs sMissing;
IDialogs* sDialogs = &sMissing;

} // namespace

void IDialogs::install(IDialogs& dialogs) {
    sDialogs = &dialogs;
    atTeardown([] { sDialogs = &sMissing; });
}

IDialogs& dialogs() {
    return *sDialogs;
}
