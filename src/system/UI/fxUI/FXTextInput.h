#pragma once

#include "system/UI/fxUI/FXElement.h"

/// What every text input offers. Its template has a text "mLabel", and may have a text "mCounter" and a scroll bar
/// "mVScrollbar". The "text" property is a prompt: it stands for the text until the player types or code sets one.
///
/// The properties take effect with the next layout pass.
class FXTextInput : public FXElement {
public:
    static constexpr std::string_view TYPE = "textinput";

    static constexpr const char* CHANGE_EVENT = "changeEvent";
    static constexpr const char* RETURN_EVENT = "returnEvent";
    /// Dispatched on the input and on its screen.
    static constexpr const char* FOCUS_IN = "focusIn";
    /// Dispatched on the input's screen only.
    static constexpr const char* FOCUS_OUT = "focusOut";

    static constexpr PropertyKey PROPERTY_PASSWORD = "password";
    static constexpr PropertyKey PROPERTY_MULTILINE = "multiline";
    static constexpr PropertyKey PROPERTY_WORD_WRAP = "wordwrap";
    static constexpr PropertyKey PROPERTY_MAX_CHARS = "maxChars";
    static constexpr PropertyKey PROPERTY_ALIGN = "align";
    static constexpr PropertyKey PROPERTY_MAX_LINES = "maxLines";
    static constexpr PropertyKey PROPERTY_MASK_BY_PARENT_LIST_BOX = "maskByParentListBox";

    using FXElement::FXElement;

    std::string_view getType() const override { return TYPE; }

    std::string text() const override { return mStdText.value_or(""); }
    void setText(std::string_view text) override { mStdText = text; }

    /// These hold until the next layout pass, which reads the properties again.
    virtual void enableMultiLine(bool /*enable*/) {}
    virtual void enableWordWrap(bool /*enable*/) {}
    virtual void setSelection(int /*beginIndex*/, int /*endIndex*/) {}
    /// The characters that may be typed; empty allows all.
    virtual std::string restrict() const { return {}; }
    virtual void setRestrict(std::string_view /*allowed*/) {}
    /// Whether the player is typing into this input.
    virtual bool hasFocus() const = 0;
    virtual void removeFocus() = 0;

    bool showAsPassword() const { return truthyProperty(PROPERTY_PASSWORD); }
    void setShowAsPassword(bool on) { setPropertyAndInvalidate(PROPERTY_PASSWORD, on); }
    bool multiline() const { return truthyProperty(PROPERTY_MULTILINE); }
    void setMultiline(bool on) { setPropertyAndInvalidate(PROPERTY_MULTILINE, on); }
    bool wordWrap() const { return truthyProperty(PROPERTY_WORD_WRAP); }
    void setWordWrap(bool on) { setPropertyAndInvalidate(PROPERTY_WORD_WRAP, on); }
    /// In UTF-16 units; 0 is no limit.
    int maxChars() const { return getProperty(PROPERTY_MAX_CHARS).toInt(); }
    void setMaxChars(int count) { setPropertyAndInvalidate(PROPERTY_MAX_CHARS, count); }
    std::string align() const { return std::string(textProperty(PROPERTY_ALIGN)); }
    void setAlign(std::string_view alignment) { setPropertyAndInvalidate(PROPERTY_ALIGN, alignment); }
    /// Not enforced.
    int maxLines() const { return getProperty(PROPERTY_MAX_LINES).toInt(); }
    void setMaxLines(int count) { setPropertyAndInvalidate(PROPERTY_MAX_LINES, count); }
    /// A list clips the inputs in it whatever this says.
    bool maskByParentListBox() const { return truthyProperty(PROPERTY_MASK_BY_PARENT_LIST_BOX); }
    void setMaskByParentListBox(bool on) { setPropertyAndInvalidate(PROPERTY_MASK_BY_PARENT_LIST_BOX, on); }

    Ref<FXText> getFXText() const;
    Ref<FXText> getFXTextCounter() const;

protected:
    /// Unset until the first layout pass or `setText`.
    std::optional<std::string> mStdText;
};
