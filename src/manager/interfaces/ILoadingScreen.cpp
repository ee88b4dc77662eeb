#include "manager/interfaces/ILoadingScreen.h"

#include "base/Teardown.h"

namespace {

class NoLoadingScreen final : public ILoadingScreen {
public:
    Ref<FXScreen> make() override { return nullptr; }
    void setProgress(int) override {}
    void remove(bool, bool) override {}
};

NoLoadingScreen sNoLoadingScreen;
ILoadingScreen* sScreen = &sNoLoadingScreen;

} // namespace

void ILoadingScreen::install(ILoadingScreen& screen) {
    sScreen = &screen;
    atTeardown([] { sScreen = &sNoLoadingScreen; });
}

ILoadingScreen& loadingScreen() {
    return *sScreen;
}
