#pragma once

#include "base/Numbers.h"
#include "platform/text/TextFilter.h"
#include "system/UI/fxUI/FXScreen.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class KeyEvent;
class XmlNode;
class PointerEvent;

/// The root of the element tree. It spans the stage, carries the design scale and turns raw input into calls on
/// elements; what hits no element goes out as the "outside" events, which is how the map gets its input.
class FXUI final : public FXScreen {
public:
    static constexpr const char* UI_READY = "uiReady";
    static constexpr const char* RESIZE = "FXUIResize";
    /// Every press; the parameter is the element under it, or the root.
    static constexpr const char* SELECTION = "externalElementSelection";
    /// The parameter is the element.
    static constexpr const char* ELEMENT_CLICKED = "elementClicked";
    // The parameter of these is a record of "x" and "y" in stage pixels, and "buttonDown" or the wheel's "delta".
    static constexpr const char* DOWN_OUTSIDE = "clickOutside";
    static constexpr const char* UP_OUTSIDE = "upOutside";
    static constexpr const char* MOVE_OUTSIDE = "moveOutside";
    static constexpr const char* WHEEL_OUTSIDE = "wheelOutside";
    /// Also dispatched without a parameter, to end drags.
    static constexpr const char* UP_EVENT = "upEvent";
    static constexpr const char* MOVE_EVENT = "moveEvent";

    using TranslateFunc = std::string (*)(std::string_view key, const ValueList& params);

    FXUI();

    /// Makes a root on first use, and again after `dispose`.
    static Ref<FXUI> getInstance();
    /// Null when there is no root; for code that must not make one, such as a `dispose`.
    static Ref<FXUI> existing();

    static std::string translate(std::string_view key, const ValueList& params = {});
    static void setTranslateFunc(TranslateFunc func);

    /// Listens to the stage's input, unless there is an input source already.
    void init();
    void start() { dispatchEvent(UI_READY); }
    void dispose() override;

    void updateView(double viewWidth, double viewHeight);
    /// The design size, which the scale fits into the stage.
    double getViewWidth() const { return mViewWidth; }
    double getViewHeight() const { return mViewHeight; }
    void setScale(double scale);
    double getAbsoluteWidth() const override;
    double getAbsoluteHeight() const override;

    /// The prefix of every layout and library file name.
    const std::string& getWorkingDirectory() const { return mWorkingDirectory; }
    void setWorkingDirectory(std::string_view directory) { mWorkingDirectory = directory; }
    /// Reads a layout or library file, on a later turn. Each file is parsed once. A failure is logged.
    void loadLayoutFile(std::string_view file, const Callback<const XmlDocument&>& onLoaded,
                        const Callback<>& onFailed);
    using Attributes = std::vector<std::pair<PropertyKey, Value>>;
    /// The values that an element of a file read by `loadLayoutFile` gives, read once with the file; null for an
    /// element of any other document.
    static const Attributes* keptAttributes(const XmlNode& tag);

    void addDefault(PropertyKey name, Value value);
    Value getDefault(PropertyKey name) const;
    void deleteDefault(PropertyKey name);

    void addNativeFilter(std::string_view name, const TextFilter& filter);
    std::optional<TextFilter> getNativeFilter(std::string_view name) const;
    void deleteNativeFilter(std::string_view name);

    // The screens that the back key works on, the last one on top.
    void addCloseableScreen(const Ref<FXScreen>& screen);
    void removeCloseableScreen(const Ref<FXScreen>& screen);
    void clearCloseableElements() { mCloseableScreens.clear(); }
    int getNumCloseableScreens() const { return static_cast<int>(mCloseableScreens.size()); }
    bool closeLastScreen();
    bool backOutLastScreen();
    void closeAllScreens();

    // While there are exclusive elements, presses and moves reach only them and their descendants.
    void addExclusiveElement(const Ref<FXElement>& element);
    void removeExclusiveElement(const Ref<FXElement>& element);
    void clearExclusiveElements() { mExclusiveElements.clear(); }
    /// Whether a press on `element` would get past the exclusive elements.
    bool acceptsInputOn(const Ref<FXElement>& element);

    void setClickListener(const Ref<EventDispatcher>& target);
    void removeClickListener();
    /// Moves always reach the pointed element, whatever is asked for here: swipes and scratching depend on them.
    void enableMouseOver(bool /*enable*/ = true) {}
    /// While locked, the outside events are held back. Locks are counted; `force` sets the count to 1 or 0.
    void lockMouse(bool lock = true, bool force = false);
    bool isMouselocked() const { return mMouseLock != 0; }
    /// Whether the last move was over no element.
    bool isMouseOutside() const { return mIsMouseOutside; }
    /// The captor gets every move until the next release.
    void setMouseMoveCaptor(const Ref<FXElement>& element) { mMoveCaptor = element; }
    Ref<FXElement> getMouseMoveCaptor() const { return mMoveCaptor; }
    /// Forgets the pressed and the pointed element, without telling them.
    void clearMouseClickTriggerElements();
    /// The topmost element at a stage point, from `element` down. Groups and nested screens are never the answer.
    /// What takes a press at the point within `element`; `passThrough` and all in it are walked past as if absent.
    Ref<FXElement> searchClickElement(FXElement& element, double mouseX, double mouseY,
                                      const FXElement* passThrough = nullptr) const;
    void onMouseMoveEvent(PointerEvent& event);

private:
    struct LayoutFiles;

    void onCreate() override;
    void onResize() override { dispatchEvent(RESIZE); }
    Ref<FXScreen> popCloseableScreen();

    void onMouseDownEvent(PointerEvent& event);
    void onMouseUpEvent(PointerEvent& event);
    void onMouseWheelEvent(PointerEvent& event);
    void onKeyDown(KeyEvent& event);
    void onKeyUp(KeyEvent& event);
    void releaseElement(FXElement& pressed, bool isOverIt, const PointerEvent& event);
    void pointAt(const Ref<FXElement>& element, const PointerEvent& event);
    void leavePointedElement(const Ref<FXElement>& newElement, const PointerEvent& event);
    void dispatchOutside(const char* type, const PointerEvent& event);

    double mViewWidth = NOT_A_NUMBER;
    double mViewHeight = NOT_A_NUMBER;
    std::string mWorkingDirectory;
    std::shared_ptr<LayoutFiles> mLayoutFiles;
    std::map<std::string, TextFilter, std::less<>> mNativeFilters;
    std::vector<Ref<FXScreen>> mCloseableScreens;
    std::vector<Ref<FXElement>> mExclusiveElements;

    Ref<EventDispatcher> mInputSource;
    Ref<FXElement> mPressedElement;
    Ref<FXElement> mPointedElement;
    Ref<FXElement> mMoveCaptor;
    int64_t mPressTime = 0;
    int mMouseLock = 0;
    bool mIsMouseOutside = false;
    std::set<int> mKeyDown;
};
