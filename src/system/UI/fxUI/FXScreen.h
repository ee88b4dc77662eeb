#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXProgressBar;
class FXSlider;
class FXSwitch;
class XmlDocument;

/// An element that builds itself from a layout file, and the place where the clicks and changes of its widgets arrive.
/// It stays empty until the file and its libraries are there, and hidden until `onLoadComplete` has run.
class FXScreen : public FXElement {
public:
    static constexpr std::string_view TYPE = "data";

    static constexpr PropertyKey PROPERTY_FADE_IN = "fadein";
    static constexpr PropertyKey PROPERTY_SWIPE_CLOSE = "swipeClose";

    static constexpr const char* SCREEN_LOADED = "screenLoaded";
    /// Dispatched on the root, then on the screen; the parameter is the screen.
    static constexpr const char* SCREEN_DISPOSED = "screenDisposed";
    static constexpr const char* SCREEN_CLOSED = "screenClosed";

    static constexpr const char* STD_CLOSE_BUTTON_NAME = "mBtClose";
    static constexpr const char* STD_BACK_BUTTON_NAME = "mBtScreenBack";
    static constexpr const char* STD_HELP_BUTTON_NAME = "mBtHelp";

    explicit FXScreen(const Ref<FXLibrary>& library = {});

    std::string_view getType() const override { return TYPE; }

    /// Starts loading a layout, named relative to the root's working directory.
    void loadXML(std::string_view xmlFile);
    void readXMLScreen(const XmlDocument& xml);
    const std::string& fileName() const { return mFileName; }

    /// A new instance of a template; throws when there is no such template, or when it is no `T`.
    template <class T = FXElement> Ref<T> createElement(std::string_view templateName) const {
        Ref<T> element = instantiate(templateName).as<T>();
        if (!element)
            throwBadTemplate(templateName);
        return element;
    }
    /// From the layout's own templates, else from any loaded library.
    Ref<FXElement> getTemplate(std::string_view name) const;
    Ref<FXLibrary> getLocalLibrary() const { return mLocalLib; }

    // Widgets report to these three, which call the hook for the widget's kind.
    virtual void onElementClick(FXElement& element);
    virtual void onElementClickLong(FXElement& element);
    virtual void onChangeElement(FXElement& element);

    virtual void onImageClick(FXImage&) {}
    virtual void onTextClick(FXText&) {}
    /// Serves this screen's own close, back and help buttons.
    virtual void onButtonClick(FXButton& button);
    virtual void onButtonClickLong(FXButton&) {}
    virtual void onCheckboxClick(FXCheckBox&) {}
    virtual void onSwitchClick(FXSwitch&) {}
    virtual void onRadioButtonClick(FXRadioButton&) {}
    virtual void onProgressBarClick(FXProgressBar&) {}
    virtual void onSliderClick(FXSlider&) {}
    virtual void onTextInputChange(FXTextInput&) {}
    virtual void onListBoxChange(FXListBox&) {}
    virtual void onRadioButtonChange(FXRadioButton&) {}
    virtual void onComboBoxChange(FXComboBox&) {}

    virtual void onClose() { dispose(); }
    virtual void onBack() { dispose(); }
    virtual void onHelp() {}
    /// Announces `SCREEN_CLOSED` and leaves the disposal to whoever listens.
    virtual void close();

    bool useSwypeClose() const { return mCloseBySwype; }
    void useSwypeToClose(bool on);

    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    /// Throws when the screen is disposed already: owners test `isValid`, or use `kill`.
    void dispose() override;

protected:
    /// Names the screen after its class.
    void onCreate() override;
    /// The layout is built, though still hidden. Override it to put off `onLoadComplete` until more has arrived.
    virtual void complete() { onLoadComplete(); }
    /// Shows the screen and, if it has a close or back button, enters it on the root's closeable stack.
    virtual void onLoadComplete();
    /// The end of `onLoadComplete`, for a subclass that has looked for the close and back buttons already: a search of
    /// a large screen for a button that it lacks visits every element.
    void showLoaded(bool isCloseable);
    /// False keeps the screen hidden when it completes, as for a tab that was left while it loaded.
    virtual bool showsWhenLoaded() const { return true; }
    /// The layout, or something that it needs, cannot be read. That is logged already; the base disposes the screen.
    virtual void onLoadFailed() { dispose(); }
    virtual void onResize() {}

    /// Ends the drag of a press whose release did not come up to the screen, as when the click took the pressed button
    /// off it. Call it once the pointer is up.
    void finishSwipe();

    /// Set by every press on a descendant; only subclasses clear it.
    bool mMouseDown = false;
    /// Where the screen was when a swipe closed it.
    double mInitialX = 0;

private:
    Ref<FXElement> instantiate(std::string_view templateName) const;
    [[noreturn]] void throwBadTemplate(std::string_view templateName) const;
    void buildFrom(const XmlDocument& xml);
    void onSwyping(Event& event);
    void onSwypeLeft();
    void cancelSwype();

    Ref<FXLibrary> mLocalLib;
    std::string mFileName;
    bool mCloseBySwype = false;
    bool mIsDisposing = false;
    std::optional<int64_t> mStartSwypeTime;
};
