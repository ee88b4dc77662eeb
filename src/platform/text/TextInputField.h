#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/GlyphMesh.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextLayout.h"

class KeyEvent;
class TextInputEvent;

/// An editable text on the display list. While it has the focus it takes the stage's keys, typed text and input-method
/// compositions. Pointer input is left to its owner, who knows what covers the field: see `placeCaret`.
class TextInputField final : public DisplayObject {
public:
    /// The player changed the text.
    static constexpr const char* CHANGE = "change";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    /// The first visible line is a different one.
    static constexpr const char* SCROLL = "scroll";
    /// The parameter is the key code.
    static constexpr const char* KEY_UP = "keyUp";

    struct Style {
        TextFormat format;
        uint32_t color = 0;
        TextAlign align = TextAlign::Start;
        bool password = false;
        bool multiline = false; ///< Starts at the top; a single line is centred in the box.
        bool wordWrap = false;

        bool operator==(const Style&) const = default;
    };

    void dispose() override;

    const Style& style() const { return mStyle; }
    void setStyle(const Style& style);
    /// These size the box and never scale the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const std::string& text() const { return mEditor.text(); }
    /// Ignores the limits and sends no event.
    void setText(std::string_view text);
    void setMaxChars(int maxChars) { mEditor.setMaxChars(maxChars); }
    const std::string& restrict() const { return mEditor.restrict(); }
    void setRestrict(std::string allowed) { mEditor.setRestrict(std::move(allowed)); }

    /// In UTF-16 units; the caret is at `end`.
    void setSelection(int begin, int end);
    /// Puts the caret at a point in the field's coordinates; `extend` selects up to there.
    void placeCaret(Point point, bool extend);

    /// One field has the focus at a time: taking it makes the other lose it.
    bool hasFocus() const;
    void focus();
    void blur();

    int numLines() const { return layout().numLines(); }
    /// Lines count from 1.
    int scrollLine() const { return mFirstLine + 1; }
    int maxScrollLine() const;
    void setScrollLine(int line);
    /// The part of the text on the lines that are scrolled into view.
    std::string visibleText() const;

    Rect localBounds() const override { return {0, 0, mWidth, mHeight}; }
    void render(Painter& painter) override;

private:
    void onKeyDown(KeyEvent& key);
    void onKeyUp(KeyEvent& key);
    void onTextInput(TextInputEvent& input);
    void onComposition(TextInputEvent& input);
    void onEnterFrame();
    void runShortcut(int keyCode);
    std::optional<size_t> targetOfKey(int keyCode, bool byWord) const;
    size_t offsetAt(Point point) const;
    void finishEdit(bool changed);
    void revealCaret();

    const TextLayout& layout() const;
    void dropLayout();
    /// Between offsets into the text and into what is shown, which differ for a password.
    size_t toShown(size_t offset) const;
    size_t fromShown(size_t offset) const;
    Point caretPosition() const;
    int visibleLineCount() const;
    double visibleHeight() const;
    Point origin() const;
    void fillRange(Painter& painter, size_t begin, size_t end, double height, const QuadStyle& style) const;

    TextEditor mEditor;
    std::string mComposition;
    Style mStyle;
    double mWidth = 0;
    double mHeight = 0;
    int mFirstLine = 0;
    double mScrollX = 0;
    int64_t mBlinkStartMs = 0;
    bool mCaretLit = false;
    mutable std::optional<TextLayout> mLayout;
    GlyphMesh mMesh;

    static inline Weak<TextInputField> sFocused;
};
