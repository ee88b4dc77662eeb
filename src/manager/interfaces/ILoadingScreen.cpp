/*
 * Lets progress be reported through `loadingScreen()` whether or not a screen is registered.
 */
#include "manager/interfaces/ILoadingScreen.h"

#include "base/Installed.h"

namespace {

class NoLoadingScreen final : public ILoadingScreen {
public:
    // Null, so a caller must check the result before adding it to the UI.
    Ref<FXScreen> make() override { return nullptr; }
    void setProgress(int) override {}
    void remove(bool, bool) override {}
};

using InstalledLoadingScreen = Installed<ILoadingScreen, NoLoadingScreen>;

} // namespace

void ILoadingScreen::install(ILoadingScreen& screen) {
    InstalledLoadingScreen::install(screen);
}

ILoadingScreen& loadingScreen() {
    return InstalledLoadingScreen::get();
}
