/*
 * Gives the start screens their common access to the controller, the stores and the UI root, and
 * carries out the steps they share. The longest path is the guest sign-up: it creates an account,
 * stores its token, logs in and then closes the tutorial, each step starting from the callback of
 * the one before.
 */
#include "screens/startflow/StartFlow.h"

#include "manager/core/Core.h"
#include "mobile/DeviceUniqueId.h"
#include "platform/io/LocalStore.h"
#include "platform/io/SecureStore.h"
#include "screens/base/Popup.h"
#include "screens/startflow/ITutorialRunner.h"
#include "screens/startflow/StartFlowConfig.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/lumerd/Lumerd.h"
#include "utils/Utils.h"

namespace StartFlow {

Ref<IStartFlowCtrl> ctrl() {
    return core()->startFlowCtrl();
}

Ref<LocalStore> localData() {
    return LocalStore::open(LocalStore::LOCAL_DATA);
}

std::string storedLanguage() {
    return localData()->get(LANGUAGE).toString();
}

std::string deviceId() {
    return DeviceUniqueId::getInstance()->deviceUniqueId();
}

void useStateOf(const std::string& accountKey) {
    ctrl()->setState(make<StartFlowState>(accountKey));
}

// The state is made on first use, under the controller's e-mail as key; later calls return the
// same one until `useStateOf` replaces it.
Ref<StartFlowState> state() {
    if (!ctrl()->state())
        useStateOf(ctrl()->userEMail());
    return ctrl()->state();
}

// The selected world is dereferenced unchecked, so one must have been selected before.
void setStep(StartFlowState::Step step) {
    state()->setStateFor(*Lumerd::getInstance()->getSelectedGameWorld(), step);
}

void show(const Ref<FXElement>& element) {
    // Taking the element off first lets one that is already shown move to the top.
    element->removeFromParent();
    FXUI::getInstance()->addChild(element);
}

// A root design width of twice `DESIGN_WIDTH` gives 2.0 in landscape; the cast keeps the fraction
// that an integer division would lose.
double startDesignScale(int rootDesignWidth, bool portrait) {
    return portrait ? 1.0 : static_cast<double>(rootDesignWidth) / StartFlowConfig::DESIGN_WIDTH;
}

void keepStartDesignSize(FXElement& screen) {
    const Ref<Layer2DUI> layer = Layer2DUI::getInstance();
    // Without a layer there is no design width to compare with, and the screen keeps its scale.
    if (!layer)
        return;
    const double scale = startDesignScale(layer->designWidth(), Utils::isPortraitMode());
    screen.setScaleX(scale);
    screen.setScaleY(scale);
}

void clearUI() {
    // A popup that is only taken off would swallow every later message.
    RootObject::kill(Popup::current());
    const Ref<FXUI> root = FXUI::getInstance();
    root->removeChildren();
    // The screens taken off must not be closed again later, when the back key or a new screen closes the open ones.
    root->clearCloseableElements();
}

std::string typedText(const FXElement& screen, std::string_view inputName) {
    return screen.require<FXDefaultTextInput>(inputName)->enteredText();
}

void showLobbyFault(int code, const std::string& text, const Callback<>& onClosed) {
    // The watcher's popup may be open for the same cause, and would keep its own callbacks.
    RootObject::kill(Popup::current());
    Popup::showPopupInfo(Lumerd::faultMessage(code, text), {.okCB = onClosed});
}

// The lambdas are written in reverse order of their running: `onCreated` comes first, then
// `onSignedIn` or `onRefused`. They capture the screen as a raw pointer, so they hold no reference
// of their own to it.
void signUpAsGuest(const Ref<FXElement>& screen) {
    const auto onSignedIn = [screen = screen.get()] {
        localData()->set(INSTANT_LOGIN, true);
        closeTutorial(screen, &IStartFlowCtrl::onTutorialClosed);
    };
    const auto onRefused = [](int code, const std::string& text) { showLobbyFault(code, text); };
    const auto onCreated = [=, screen = screen.get()](const std::string& token) {
        // The token is stored before the login, so it is kept even if the login is refused.
        // `INSTANT_LOGIN` is set only after a successful one.
        SecureStore::setItem(GUEST_TOKEN, token);
        useStateOf(StartFlowState::GUEST_KEY);
        Lumerd::getInstance()->instantLogin(token, deviceId(), {screen, onSignedIn}, {screen, onRefused});
    };
    ctrl()->createInstantAccount({screen, onCreated});
}

void closeTutorial(const Ref<FXElement>& screen, void (IStartFlowCtrl::*onClosed)()) {
    clearUI();
    RootObject::kill(screen);
    const Ref<IStartFlowCtrl> startFlow = ctrl();
    // When a tutorial runs, the runner calls the operation after closing; when none runs, `close`
    // returns false without a call and the operation runs here. Either way it runs once.
    if (!tutorialRunner().close({startFlow, [startFlow, onClosed] { (*startFlow.*onClosed)(); }}))
        (*startFlow.*onClosed)();
}

} // namespace StartFlow
