#pragma once

#include "system/UI/fxUI/FXTextInput.h"

class FXScrollbar;
class PointerEvent;
class TextInputField;

/// The input that the tag "textinput" makes. At rest its label shows the text; a press puts an editor in the label's
/// place, until a press elsewhere. While a soft keyboard would cover it, the whole UI is moved up.
class FXDefaultTextInput : public FXTextInput {
public:
    explicit FXDefaultTextInput(const Ref<FXLibrary>& library = {});

    void dispose() override;

    /// Never translated. A different text counts as a change, just as typing does.
    void setText(std::string_view text) override;
    /// Like `text`, but empty while the prompt shows.
    std::string enteredText() const { return mShowsPrompt ? std::string() : text(); }
    /// Empties the field and shows its prompt again, as when it was made.
    void clear();
    void enableMultiLine(bool enable) override;
    void enableWordWrap(bool enable) override;
    void setSelection(int beginIndex, int endIndex) override;
    std::string restrict() const override;
    void setRestrict(std::string_view allowed) override;
    bool hasFocus() const override;
    void removeFocus() override;

    void calc() override;
    void applyAlpha() override;
    void update(double delta = 0) override;
    void onAddToStage() override;
    void onRemoveFromStage() override;

    void onMouseDown(const FXPointer& pointer) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onMouseOver(const FXPointer& pointer) override;
    void onDescendantMouseOver(FXElement& element, const FXPointer& pointer) override;
    void onMouseWheel(const FXPointer& pointer, int delta) override;
    void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) override;

private:
    void onCreate() override;
    std::string prompt() const;
    void updateState();
    void calcNativeTextfield(const FXText& label);
    void refreshLabel();
    void refreshCounter();

    bool isEditing() const;
    void showNativeTextfield(const FXPointer& pointer);
    void hideNativeTextfield();
    Point inField(const FXPointer& pointer) const;
    void press(const FXPointer& pointer);
    void drag(const FXPointer& pointer);
    bool scrollByWheel(int delta);
    void onPressAnywhere(PointerEvent& event);
    void onFocusOut();
    void onChange();
    void onKeyUp(Event& event);

    void avoidKeyboard();
    void restoreRoot();

    Ref<FXScrollbar> scrollbar() const;
    void updateScrollbar();
    void onFieldScroll();
    void onScrollbarScroll();

    Ref<TextInputField> mNativeTextfield;
    bool mShowsPrompt = true;
    bool mRestoreNativeTextfieldOnAddedToStage = false;
    bool mHoldsMouseLock = false;
    /// The press under way began in the editor, so moving the pointer selects.
    bool mIsSelecting = false;
    /// The scroll line to come back to when editing next begins.
    int mNextShowVScrollOverwrite = -1;
};
