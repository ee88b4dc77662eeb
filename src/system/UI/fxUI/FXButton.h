#pragma once

#include "system/UI/fxUI/FXElement.h"

/// A clickable element. It only chooses its state; the look of each state comes from the layout.
/// Its "text" goes to the child "mLabel".
class FXButton : public FXElement {
public:
    static constexpr std::string_view TYPE = "button";

    static constexpr const char* BUTTON_DOWN = "fxButtonDown";
    static constexpr const char* BUTTON_UP = "fxButtonUp";
    static constexpr const char* BUTTON_OUT = "fxButtonOut";

    explicit FXButton(const Ref<FXLibrary>& library = {}, std::string_view name = {});

    std::string_view getType() const override { return TYPE; }

    /// Whether the button is selected or ticked.
    bool isPressed() const { return mPressed; }
    /// The look follows at the next `updateState`.
    void setPressed(bool pressed) { mPressed = pressed; }
    /// Chooses the state from the flags and lays the button out.
    void updateState();

    virtual void mouseDown();
    /// The click. Screens call it to act as if the button had been clicked.
    virtual void mouseUp();
    void mouseUpLong();
    void mouseOver(bool mouseDown);
    void mouseOut();

    void calc() override;
    void onAddToStage() override;
    void onMouseDown(const FXPointer& pointer) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onMouseUp(const FXPointer& pointer) override;
    void onMouseUpLong(const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void onMouseOver(const FXPointer& pointer) override;
    void onDescendantMouseOver(FXElement& element, const FXPointer& pointer) override;
    void onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    void onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) override;

protected:
    virtual std::string chooseState();
    /// Dispatches `BUTTON_UP` and tells the screen.
    void reportClick(bool isLong = false);

private:
    bool followsPointer() const { return enabled() && !fixedState(); }
    void endPress(bool isLong);

    bool mHighlight = false;
    bool mPressed = false;
    bool mPressing = false;
};
