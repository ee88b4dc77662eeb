/*
 * Builds a screen from a layout in stages, then serves its input until it is disposed. loadXML
 * requests the file, readXMLScreen loads the layout's library, buildFrom creates the content, and
 * showLoaded makes the screen visible and announces it; a failure in the first two stages ends in
 * onLoadFailed. Widgets report clicks and changes to the screen, which passes them to a hook
 * chosen by the widget's kind. Leftward drags move the screen and may end in dispose, which also
 * takes it off the waiting list and the root's closeable stack.
 */
#include "system/UI/fxUI/FXScreen.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Xml.h"
#include "system/UI/fxUI/FXComboBox.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXSlider.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/UI/fxUI/FXUI.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace {

/// A swipe closes a screen once it has moved it by this share of its width, or by the smaller one when it is quick.
constexpr double SWIPE_CLOSE_SHARE = 0.7;
constexpr double QUICK_SWIPE_CLOSE_SHARE = 0.05;
// Counted from the first leftward movement, not from the press.
constexpr int QUICK_SWIPE_MS = 300;

/// Screens that wait for their libraries. Some are held by nobody else until they have loaded.
std::vector<Ref<FXScreen>> sWaitingScreens;

/// Each class's name is spelled out once: a list may make a screen of the same class for each of its rows.
const std::string& classNameOf(const FXScreen& screen) {
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_index kind(typeid(screen));
    if (const auto known = names.find(kind); known != names.end())
        return known->second;
    const char* mangled = kind.name();
    // __cxa_demangle returns memory from malloc, hence std::free, and null on failure, when the
    // mangled name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return names.emplace(kind, name ? name.get() : mangled).first->second;
}

/// Goes by kind, not by class: a check box is a button, but has a hook of its own.
template <class Widget> void routeTo(FXScreen& screen, void (FXScreen::*hook)(Widget&), FXElement& element) {
    // The cast throws std::bad_cast if a class reports a widget's TYPE without deriving from that
    // widget.
    if (element.getType() == Widget::TYPE)
        (screen.*hook)(dynamic_cast<Widget&>(element));
}

} // namespace

FXScreen::FXScreen(const Ref<FXLibrary>& library) : FXElement(library), mLocalLib(make<FXLibrary>()) {}

void FXScreen::onCreate() {
    FXElement::onCreate();
    // Only an own name counts, so one that comes from a template or the defaults is overridden by
    // the class name.
    if (!hasProperty(PROPERTY_NAME))
        setName(classNameOf(*this));
}

void FXScreen::loadXML(std::string_view xmlFile) {
    invalidate();
    mFileName = xmlFile;
    FXUI::getInstance()->loadLayoutFile(xmlFile, {this, &FXScreen::readXMLScreen}, {this, &FXScreen::onLoadFailed});
}

void FXScreen::readXMLScreen(const XmlDocument& xml) {
    const XmlNode library = xml.root().child("library");
    if (!library) {
        logError("layout {} has no library element", mFileName);
        return onLoadFailed();
    }
    atTeardown([] { sWaitingScreens.clear(); });
    // Entered before the library is read, so that buildFrom finds the entry even if the callback
    // comes at once. After a failure, dispose removes it.
    sWaitingScreens.push_back(this);
    mLocalLib->readXML(library, {this, [this, xml] { buildFrom(xml); }}, {this, &FXScreen::onLoadFailed});
}

void FXScreen::buildFrom(const XmlDocument& xml) {
    std::erase(sWaitingScreens, this);
    // Set before the data is read, so that whatever asks getLibrary meanwhile gets the layout's
    // own library.
    setLibrary(mLocalLib);
    if (const XmlNode data = xml.root().child(TYPE))
        readXML(data);
    invalidate();
    update();
    // If building or updating got the screen disposed, it must not be completed.
    if (isDisposed())
        return;
    setVisible(false);
    setClickable(false);
    complete();
}

void FXScreen::onLoadComplete() {
    showLoaded(searchElementByName(STD_CLOSE_BUTTON_NAME) || searchElementByName(STD_BACK_BUTTON_NAME));
}

void FXScreen::showLoaded(bool isCloseable) {
    const Ref<FXUI> root = FXUI::getInstance();
    registerEventListener(root, FXUI::RESIZE, {this, &FXScreen::onResize});
    // Runs before the screen is shown, so a subclass can arrange its content unseen.
    onResize();
    setVisible(showsWhenLoaded());
    setClickable(true);
    // Without a close or back button, "swipeClose" has no effect here.
    if (isCloseable) {
        root->addCloseableScreen(this);
        useSwypeToClose(truthyProperty(PROPERTY_SWIPE_CLOSE));
    }
    dispatchEvent(SCREEN_LOADED);
}

Ref<FXElement> FXScreen::getTemplate(std::string_view name) const {
    return mLocalLib->getTemplate(name);
}

Ref<FXElement> FXScreen::instantiate(std::string_view templateName) const {
    const Ref<FXElement> source = getTemplate(templateName);
    return source ? source->createInstance() : nullptr;
}

void FXScreen::throwBadTemplate(std::string_view templateName) const {
    throw std::logic_error(fmt::format("layout {}: template {} {}", mFileName, templateName,
                                       getTemplate(templateName) ? "has the wrong kind" : "not found"));
}

void FXScreen::onElementClick(FXElement& element) {
    routeTo(*this, &FXScreen::onImageClick, element);
    routeTo(*this, &FXScreen::onTextClick, element);
    routeTo(*this, &FXScreen::onButtonClick, element);
    routeTo(*this, &FXScreen::onCheckboxClick, element);
    routeTo(*this, &FXScreen::onSwitchClick, element);
    routeTo(*this, &FXScreen::onProgressBarClick, element);
    routeTo(*this, &FXScreen::onSliderClick, element);
    routeTo(*this, &FXScreen::onRadioButtonClick, element);
}

void FXScreen::onElementClickLong(FXElement& element) {
    routeTo(*this, &FXScreen::onButtonClickLong, element);
}

void FXScreen::onChangeElement(FXElement& element) {
    routeTo(*this, &FXScreen::onRadioButtonChange, element);
    routeTo(*this, &FXScreen::onListBoxChange, element);
    routeTo(*this, &FXScreen::onComboBoxChange, element);
    routeTo(*this, &FXScreen::onTextInputChange, element);
}

void FXScreen::onButtonClick(FXButton& button) {
    // Another screen's button may bear the same standard name, and must not close this one. An
    // override of this method has to call it to keep the three buttons working.
    if (button.getParentScreen() != this)
        return;
    if (button.hasName(STD_CLOSE_BUTTON_NAME))
        onClose();
    else if (button.hasName(STD_BACK_BUTTON_NAME))
        onBack();
    else if (button.hasName(STD_HELP_BUTTON_NAME))
        onHelp();
}

void FXScreen::close() {
    dispatchEvent(SCREEN_CLOSED, this);
}

void FXScreen::useSwypeToClose(bool on) {
    mCloseBySwype = on;
    const std::pair<const char*, Listener> listeners[] = {{SWYPING, {this, &FXScreen::onSwyping}},
                                                          {SWYPE_LEFT, {this, &FXScreen::onSwypeLeft}},
                                                          {SWYPE_RIGHT, {this, &FXScreen::cancelSwype}}};
    for (const auto& [type, listener] : listeners) {
        if (on)
            addEventListener(type, listener);
        else
            removeEventListener(type, listener);
    }
    // Puts a half-dragged screen back to x = 0.
    if (!on)
        cancelSwype();
}

// The distance is negative for a leftward drag; at 0 or above the swipe is called off. Dividing by
// the root's scale gives the screen's own units: -120 at a scale of 1.5 sets x to -80.
void FXScreen::onSwyping(Event& event) {
    const double distance = event.getParam().toDouble();
    if (distance >= 0)
        return cancelSwype();
    if (!mStartSwypeTime)
        mStartSwypeTime = nowMs();
    setX(distance / FXUI::getInstance()->scaleX());
}

// For a width of 400, a slow swipe must have moved the screen by more than 280 to close it, and a
// quick one by more than 20. Anything less slides it back.
void FXScreen::onSwypeLeft() {
    const bool isQuick = mStartSwypeTime && nowMs() - *mStartSwypeTime < QUICK_SWIPE_MS;
    if (-x() <= width() * (isQuick ? QUICK_SWIPE_CLOSE_SHARE : SWIPE_CLOSE_SHARE))
        return cancelSwype();
    // Cleared before dispose, which switches swiping off and would otherwise move the screen back
    // to 0 through cancelSwype.
    mStartSwypeTime.reset();
    mInitialX = x();
    dispose();
}

void FXScreen::cancelSwype() {
    // x is touched only while a swipe is under way, so a call at any other time leaves the
    // screen's position alone.
    if (std::exchange(mStartSwypeTime, std::nullopt))
        setX(0);
}

void FXScreen::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    mMouseDown = true;
    FXElement::onDescendantMouseDown(element, pointer);
}

void FXScreen::onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) {
    FXElement::onDescendantMouseOut(element, newElement, pointer);
    finishSwipe();
}

void FXScreen::finishSwipe() {
    // A start time that is still set means that no swipe event has settled the drag, so it is
    // judged as if it had ended leftwards.
    if (mStartSwypeTime)
        dispatchEvent(SWYPE_LEFT);
    discardSwipe();
}

// A call after disposal throws, while one made during it returns quietly. The flag is needed
// because isDisposed is not yet true when the listeners run.
void FXScreen::dispose() {
    if (isDisposed())
        throw std::logic_error("double dispose");
    if (std::exchange(mIsDisposing, true)) // a listener below disposes the screen that it hears about
        return;
    std::erase(sWaitingScreens, this);
    useSwypeToClose(false);
    // Asks for the existing root only, and does without it if there is none.
    if (const Ref<FXUI> root = FXUI::existing()) {
        root->removeCloseableScreen(this);
        root->dispatchEvent(SCREEN_DISPOSED, this);
    }
    // Listeners hear of this before the library and the element are torn down, so they can still
    // read the screen.
    dispatchEvent(SCREEN_DISPOSED, this);
    mLocalLib->dispose();
    FXElement::dispose();
}
