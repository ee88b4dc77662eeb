/*
 * Keeps at most one message dialog current and routes further messages into it. showPopup reuses
 * or creates the popup, attaches it and pushes colour, text and alignment through setters. Each
 * setter stores its value and touches the layout only if the element is there, so onLoadComplete
 * can replay them all once the layout has loaded. A click disposes the popup before it runs the
 * chosen callback.
 */
#include "screens/base/Popup.h"

#include "manager/core/Core.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/timer/CountDown.h"

namespace {

// Weak, so that this pointer does not keep a popup alive; dispose also clears it.
Weak<Popup> sOpenPopup;

/// A message is a text's id, or a text already written out. An id holds no blank; a written text may begin like one,
/// with a player's name such as "IDS_Bob", and is then shown as it stands.
bool isTextId(std::string_view message) {
    return message.starts_with("IDS_") && message.find_first_of(" \n") == std::string_view::npos;
}

class PopupDialogs final : public IDialogs {
public:
    void showPopup(std::string_view message, const PopupOptions& options) override {
        Popup::showPopup(message, options);
    }
    Ref<FXScreen> showPopupInfo(std::string_view message, const PopupOptions& options) override {
        return Popup::showPopupInfo(message, options);
    }
    Ref<FXScreen> current() const override { return Popup::current(); }
};

} // namespace

IDialogs& Popup::host() {
    static PopupDialogs dialogs;
    return dialogs;
}

Ref<Popup> Popup::current() {
    return sOpenPopup.lock();
}

void Popup::showPopup(std::string_view message, const PopupOptions& options) {
    // The options reach the constructor only for a new popup. An open one keeps its own callbacks,
    // labels and countdown.
    const Ref<Popup> popup = current() ? current() : make<Popup>(options);
    sOpenPopup = popup;
    (options.container ? options.container : Ref<FXElement>(FXUI::getInstance()))->addChild(popup);
    popup->setButtonColor(options.showRedButton);
    popup->setMessage(message);
    if (!options.halign.empty())
        popup->setPanelAlignment(options.halign);
}

void Popup::ask(std::string_view question, const Callback<>& onYes) {
    showPopup(question, {.okCB = onYes,
                         .screenFile = CONFIRMATION,
                         .okLabel = translate("IDS_YES"),
                         .cancelLabel = translate("IDS_NO")});
}

void Popup::confirm(std::string_view question, const Callback<>& onOk) {
    showPopup(question, {.okCB = onOk, .screenFile = CONFIRMATION, .okLabel = "IDS_OK", .cancelLabel = "IDS_CANCEL"});
}

Ref<Popup> Popup::showPopupInfo(std::string_view message, const PopupOptions& options) {
    if (const Ref<Popup> popup = current()) {
        popup->mOptions.countdown = options.countdown;
        popup->mOptions.isIOS = options.isIOS;
        popup->setMessage(message);
    } else {
        showPopup(message, options);
        // An info popup gets the default button, whatever the options asked for.
        current()->setButtonColor(false);
    }
    return current();
}

Popup::Popup(const PopupOptions& options)
    : mOptions(options), mOkOwner(options.okCB.owner()), mNoOwner(options.noCB.owner()) {
    // The popup becomes a child of that container, so it does not hold on to it as well.
    mOptions.container = nullptr;
    loadXML(Core::sharedType() + "/" + options.screenFile);
}

void Popup::onLoadComplete() {
    setButtonColor(mOptions.showRedButton);
    // A copy, since setMessage assigns to the very member that the view would point into.
    setMessage(std::string(mMessage));
    if (!mOptions.halign.empty())
        setPanelAlignment(std::string(mOptions.halign));
    applyLabels();
    Screen::onLoadComplete();
}

void Popup::setMessage(std::string_view message) {
    mMessage = message;
    const auto text = getTextByName("mImgPanel.mText");
    if (!text)
        return;
    // The old countdown goes first, or two of them would write to the same text element.
    mCD = kill(mCD);
    // A countdown takes the message as its string id, so the test for a text id applies only
    // without one.
    if (mOptions.countdown > 0)
        mCD = make<CountDown>(mOptions.countdown, text, CountDownFormat{.stringID = mMessage});
    else if (isTextId(mMessage))
        text->setText(mMessage);
    else
        text->setLiteralText(mMessage);
    text->calc();
    // The text is measured anew first, so that its parent takes the height of this message and not
    // of the last.
    text->parent()->setHeight(text->height());
}

void Popup::setButtonColor(bool isRed) {
    mOptions.showRedButton = isRed;
    if (const Ref<FXElement> button = searchElementByName("mBtConfirm"))
        button->setTemplate(getTemplate(isRed ? "tUIDangerButton" : "tUIDefaultButton"));
}

void Popup::setPanelAlignment(std::string_view halign) {
    mOptions.halign = halign;
    if (const Ref<FXElement> panel = getChildByName("mImgPanel"))
        panel->setHalign(halign);
}

void Popup::applyLabels() {
    const auto label = [this](std::string_view name, const std::string& text) {
        // An empty label leaves the button with the text from its layout.
        if (const Ref<FXElement> button = searchElementByName(name); button && !text.empty())
            button->setText(text);
    };
    label("mBtConfirm", mOptions.okLabel);
    label("mBtLogout", mOptions.okLabel);
    label("mBtCancel", mOptions.cancelLabel);
    for (const char* name : {"mBtConfirm", "mBtLogout"})
        if (const Ref<FXElement> confirm = searchElementByName(name); confirm && mOptions.isIOS)
            confirm->setVisible(false);
}

void Popup::onButtonClick(FXButton& button) {
    const bool confirms = button.hasName("mBtConfirm") || button.hasName("mBtLogout");
    // Copied out, because dispose empties the options. A button other than these two counts as a
    // refusal.
    const Callback<> answer = confirms ? mOptions.okCB : mOptions.noCB;
    // First, so that the answer can open the next popup.
    dispose();
    answer();
}

void Popup::dispose() {
    mCD = kill(mCD);
    mOptions = {};
    mOkOwner = mNoOwner = nullptr;
    // Cleared here and not when the object dies: a popup that still slides out must not be taken
    // for the open one. The test keeps a repeated dispose from clearing a newer popup.
    if (sOpenPopup.get() == this)
        sOpenPopup = nullptr;
    Screen::dispose();
}
