/*
 * Holds the root of the interface and the services shared by all screens: parsed layout files,
 * property defaults, text filters, the stack of closeable screens and the list of exclusive
 * elements. `getInstance` makes the root on demand; `dispose` empties it and gives up its place,
 * so a later call starts a new one. A layout request is posted to the event loop and answered from
 * the kept documents or the archive. The values of its tags are then found by identity through
 * `keptAttributes`.
 */
#include "system/UI/fxUI/FXUI.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Xml.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUtils.h"
#include "system/UI/fxUI/PropertyDefaults.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <unordered_map>

namespace {

Ref<FXUI> sRoot;
FXUI::TranslateFunc sTranslate = nullptr;

void disposeRoot() {
    if (sRoot)
        sRoot->dispose();
}

} // namespace

/// The layout and library files read so far, by path.
/// The values of their elements are read once with each file, since screens are built from the same files each
/// time they open. A document is never let go while these are kept, so no element of another document can have
/// the identity of one of its elements.
struct FXUI::LayoutFiles {
    // A map never moves its entries, so the returned pointer stays good while more files are
    // added. A failed read is not remembered: the next request for that path tries again.
    const XmlDocument* read(const std::string& path) {
        if (const auto known = documents.find(path); known != documents.end())
            return &known->second;
        std::string error;
        const std::optional<std::string> text = Archive::read(path, &error);
        if (const std::optional<XmlDocument> document = text ? XmlDocument::parse(*text, &error) : std::nullopt) {
            const XmlDocument& kept = documents.emplace(path, *document).first->second;
            // The identities must come from the kept document, since its tags are the ones
            // `keptAttributes` is asked about later.
            keepAttributes(kept.root());
            return &kept;
        }
        logError("layout {} cannot be read: {}", path, error);
        return nullptr;
    }

    void keepAttributes(const XmlNode& tag) {
        const std::vector<XmlAttribute> given = tag.attributes();
        Attributes& values = attributes[tag.identity()];
        values.reserve(given.size());
        for (const XmlAttribute& attribute : given)
            values.emplace_back(attribute.name, FXUtils::parseValue(attribute.value));
        for (XmlNode child = tag.child(); child; child = child.nextSibling())
            keepAttributes(child);
    }

    std::map<std::string, XmlDocument> documents;
    std::unordered_map<const void*, Attributes> attributes;
};

FXUI::FXUI() : mLayoutFiles(std::make_shared<LayoutFiles>()) {}

void FXUI::onCreate() {
    FXScreen::onCreate();
    onAddToStage();
    setRelativeWidth(100);
    setRelativeHeight(100);
}

Ref<FXUI> FXUI::getInstance() {
    if (!sRoot) {
        sRoot = make<FXUI>();
        atTeardown(&disposeRoot);
    }
    return sRoot;
}

Ref<FXUI> FXUI::existing() {
    return sRoot;
}

const FXUI::Attributes* FXUI::keptAttributes(const XmlNode& tag) {
    if (!sRoot || !sRoot->mLayoutFiles)
        return nullptr;
    const auto& kept = sRoot->mLayoutFiles->attributes;
    const auto found = kept.find(tag.identity());
    return found == kept.end() ? nullptr : &found->second;
}

std::string FXUI::translate(std::string_view key, const ValueList& params) {
    return sTranslate ? sTranslate(key, params) : Locale::translate(key, params);
}

void FXUI::setTranslateFunc(TranslateFunc func) {
    sTranslate = func;
    atTeardown([] { sTranslate = nullptr; });
}

void FXUI::init() {
    // A source set through `setClickListener` before this call is kept, and a second `init` adds
    // no listeners.
    if (!mInputSource)
        setClickListener(Stage::getInstance());
}

void FXUI::dispose() {
    if (isDisposed())
        return;
    // Input is cut off before anything is taken apart, so no press or key arrives for a
    // half-emptied tree.
    removeClickListener();
    clearCloseableElements();
    clearExclusiveElements();
    // The children go while this is still the root: some of them turn to it as they do.
    while (const Ref<FXElement> child = getChildAt(getNumChildren() - 1)) {
        // Detached before it is disposed: a child that throws is already out of the list, so the
        // loop still moves on to the next.
        removeChild(child);
        // A screen's fault at teardown costs that screen, not the process: the rest still goes.
        try {
            if (child->isValid())
                child->dispose();
        } catch (const std::exception& error) {
            logError("A screen cannot be disposed with the interface: {}", error.what());
        }
    }
    // These references would otherwise keep disposed elements alive.
    clearMouseClickTriggerElements();
    mMoveCaptor = nullptr;
    // The defaults are not members of the root, so without this the next root would inherit them.
    resetPropertyDefaults();
    forgetResolvedValues();
    if (sRoot == this)
        sRoot = nullptr;
    FXScreen::dispose();
}

void FXUI::updateView(double viewWidth, double viewHeight) {
    mViewWidth = viewWidth;
    mViewHeight = viewHeight;
}

void FXUI::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

double FXUI::getAbsoluteWidth() const {
    return Stage::getInstance()->stageWidth();
}

double FXUI::getAbsoluteHeight() const {
    return Stage::getInstance()->stageHeight();
}

// The path is joined at the call, so a later `setWorkingDirectory` does not redirect a request
// that is waiting.
void FXUI::loadLayoutFile(std::string_view file, const Callback<const XmlDocument&>& onLoaded,
                          const Callback<>& onFailed) {
    // Not tied to the root: a shared library goes on loading while the UI is rebuilt.
    EventLoop::instance()->post(Callback<>::unowned([files = mLayoutFiles, path = mWorkingDirectory + std::string(file),
                                                     requester = onLoaded.owner(), onLoaded, onFailed] {
        // One check covers both callbacks: a requester that is gone hears neither success nor
        // failure, and the file is not read for it.
        if (!onLoaded.isLive())
            return;
        if (const XmlDocument* document = files->read(path))
            onLoaded(*document);
        else
            onFailed();
    }));
}

void FXUI::addDefault(PropertyKey name, Value value) {
    propertyDefaults().set(name, std::move(value));
    // Values resolved earlier may rest on the old default.
    forgetResolvedValues();
}

Value FXUI::getDefault(PropertyKey name) const {
    const Value* value = propertyDefaults().find(name);
    return value ? *value : Value();
}

void FXUI::deleteDefault(PropertyKey name) {
    propertyDefaults().erase(name);
    forgetResolvedValues();
}

void FXUI::addNativeFilter(std::string_view name, const TextFilter& filter) {
    mNativeFilters[std::string(name)] = filter;
}

std::optional<TextFilter> FXUI::getNativeFilter(std::string_view name) const {
    const auto found = mNativeFilters.find(name);
    return found == mNativeFilters.end() ? std::nullopt : std::optional(found->second);
}

void FXUI::deleteNativeFilter(std::string_view name) {
    mNativeFilters.erase(std::string(name));
}

void FXUI::addCloseableScreen(const Ref<FXScreen>& screen) {
    // Taking it out first moves a screen that is added again to the top instead of listing it
    // twice.
    removeCloseableScreen(screen);
    mCloseableScreens.push_back(screen);
}

void FXUI::removeCloseableScreen(const Ref<FXScreen>& screen) {
    std::erase(mCloseableScreens, screen);
}

Ref<FXScreen> FXUI::popCloseableScreen() {
    if (mCloseableScreens.empty())
        return nullptr;
    const Ref<FXScreen> top = mCloseableScreens.back();
    mCloseableScreens.pop_back();
    return top;
}

// The screen leaves the stack before `onClose` runs, so calling `removeCloseableScreen` while
// closing does no harm, and a screen added meanwhile ends up on top.
bool FXUI::closeLastScreen() {
    const Ref<FXScreen> screen = popCloseableScreen();
    if (screen)
        screen->onClose();
    return screen != nullptr;
}

bool FXUI::backOutLastScreen() {
    const Ref<FXScreen> screen = popCloseableScreen();
    if (screen)
        screen->onBack();
    return screen != nullptr;
}

// Screens added by an `onClose` are closed as well, since the loop ends only with an empty stack.
void FXUI::closeAllScreens() {
    while (closeLastScreen()) {
    }
}

void FXUI::addExclusiveElement(const Ref<FXElement>& element) {
    // Null must stay out, as `acceptsInputOn` calls into the entries without a check.
    if (element && std::ranges::count(mExclusiveElements, element) == 0)
        mExclusiveElements.push_back(element);
}

void FXUI::removeExclusiveElement(const Ref<FXElement>& element) {
    std::erase(mExclusiveElements, element);
}

bool FXUI::acceptsInputOn(const Ref<FXElement>& element) {
    // Disposed entries go first; one left behind would go on refusing input meant for other
    // elements. With A and B listed and B disposed, only A and what is in it pass; with both gone,
    // everything does.
    std::erase_if(mExclusiveElements, [](const Ref<FXElement>& exclusive) { return !exclusive->isValid(); });
    return mExclusiveElements.empty() || std::ranges::any_of(mExclusiveElements, [&](const auto& exclusive) {
               return exclusive->isDescendant(element);
           });
}
