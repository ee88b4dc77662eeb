#pragma once

#include "system/UI/fxUI/FXElement.h"

class TextField;

/// Shows one text, plain or markup, inside its rectangle. A text that begins with "IDS_" is translated, unless it was
/// given with `setLiteralText`.
///
/// Font, weight, ellipsis and filters are taken on the first layout pass and stay. With "dynamic" the element takes
/// the size of its text: call `calc` to read that size at once.
class FXText : public FXElement {
public:
    static constexpr std::string_view TYPE = "text";

    // A link was tapped. The parameter is a record with its "type" and, when the link has one, its "parameter".
    static constexpr const char* EVENT_LINK = "eventLink";
    static constexpr const char* EVENT_WEB_LINK = "eventWebLink";

    static constexpr std::string_view DYNAMIC_TEXT_VERTICAL = "vertical";
    static constexpr std::string_view DYNAMIC_TEXT_HORIZONTAL = "horizontal";
    static constexpr std::string_view DYNAMIC_TEXT_BOTH_DIRECTIONS = "bothDirections";

    static constexpr PropertyKey PROPERTY_FONT = "font";
    static constexpr PropertyKey PROPERTY_TEXT_SIZE = "textsize";
    static constexpr PropertyKey PROPERTY_BOLD = "bold";
    static constexpr PropertyKey PROPERTY_ELLIPSE_TEXT = "ellipsetext";
    static constexpr PropertyKey PROPERTY_V_ALIGN_TEXT = "valigntext";
    static constexpr PropertyKey PROPERTY_H_ALIGN_TEXT = "haligntext";
    static constexpr PropertyKey PROPERTY_DYNAMIC = "dynamic";
    static constexpr PropertyKey PROPERTY_FILTER = "filter";
    static constexpr PropertyKey PROPERTY_PASSWORD = "password";
    static constexpr PropertyKey PROPERTY_HTML_TEXT_ENABLED = "htmltextenabled";
    static constexpr PropertyKey PROPERTY_USE_NATIVE_TEXTFIELD = "useNativeTextfield";
    static constexpr PropertyKey PROPERTY_EMBED_FONTS = "embedFonts";
    static constexpr PropertyKey PROPERTY_WEBLINK_POPOVER = "weblinkPopover";

    explicit FXText(const Ref<FXLibrary>& library = {}, std::string_view textName = {});

    std::string_view getType() const override { return TYPE; }
    void create() override;
    void dispose() override;

    std::string font() const { return std::string(textProperty(PROPERTY_FONT)); }
    void setFont(std::string_view font) { setPropertyAndInvalidate(PROPERTY_FONT, font); }
    double textSize() const { return numberProperty(PROPERTY_TEXT_SIZE); }
    void setTextSize(double size) { setPropertyAndInvalidate(PROPERTY_TEXT_SIZE, size); }
    bool bold() const { return truthyProperty(PROPERTY_BOLD); }
    void setBold(bool bold) { setPropertyAndInvalidate(PROPERTY_BOLD, bold); }
    bool ellipseMultilineText() const { return truthyProperty(PROPERTY_ELLIPSE_TEXT); }
    void setEllipseMultilineText(bool on) { setPropertyAndInvalidate(PROPERTY_ELLIPSE_TEXT, on); }
    std::string valigntext() const { return std::string(textProperty(PROPERTY_V_ALIGN_TEXT)); }
    void setValigntext(std::string_view alignment) { setPropertyAndInvalidate(PROPERTY_V_ALIGN_TEXT, alignment); }
    std::string haligntext() const { return std::string(textProperty(PROPERTY_H_ALIGN_TEXT)); }
    void setHaligntext(std::string_view alignment) { setPropertyAndInvalidate(PROPERTY_H_ALIGN_TEXT, alignment); }
    /// The names of filters registered with the UI root, with commas between.
    std::string filter() const { return std::string(textProperty(PROPERTY_FILTER)); }
    void setFilter(std::string_view names) { setPropertyAndInvalidate(PROPERTY_FILTER, names); }
    bool showAsPassword() const { return truthyProperty(PROPERTY_PASSWORD); }
    void setShowAsPassword(bool on) { setPropertyAndInvalidate(PROPERTY_PASSWORD, on); }

    // These four take effect with the next layout pass, but do not ask for one.
    bool htmlTextEnabled() const { return truthyProperty(PROPERTY_HTML_TEXT_ENABLED); }
    void setHtmlTextEnabled(bool on) { setProperty(PROPERTY_HTML_TEXT_ENABLED, on); }
    /// Shows the text untranslated, from the top left and in the element's own colour, through a second field.
    bool useNativeTextfield() const { return truthyProperty(PROPERTY_USE_NATIVE_TEXTFIELD); }
    void setUseNativeTextfield(bool on) { setProperty(PROPERTY_USE_NATIVE_TEXTFIELD, on); }
    bool embedFonts() const { return truthyProperty(PROPERTY_EMBED_FONTS); }
    void setEmbedFonts(bool on) { setProperty(PROPERTY_EMBED_FONTS, on); }
    /// Reports a web link as `EVENT_WEB_LINK` instead of opening it.
    bool weblinkPopover() const { return truthyProperty(PROPERTY_WEBLINK_POPOVER); }
    /// The address of the link at a point of the stage, as a press there would follow it; empty for none.
    std::string linkAt(Point stagePoint) const {
        return getLinkByPosition(
            {static_cast<int>(stagePoint.x - getAbsoluteX()), static_cast<int>(stagePoint.y - getAbsoluteY())});
    }
    void setWeblinkPopover(bool on) { setProperty(PROPERTY_WEBLINK_POPOVER, on); }

    /// The text as it is shown: translated or masked.
    std::string displayText() const;
    /// The rectangle round the lines, in stage pixels from the element's corner.
    Rect getTextBounds() const;
    /// Whether some of the text has no room, whether or not it ends in an ellipsis.
    bool isCutOff() const;
    /// Whether the text is cut off and shows an ellipsis where it is.
    bool isShortened() const;
    /// A field that looks like this text, for a label on the map. It is as large as its text.
    Ref<TextField> createLabel(std::string text, double size, uint32_t color) const;

    Ref<TextField> getNativeTextfield() const { return mNativeTextfield; }
    void showNativeTextfield();
    void hideNativeTextfield();

    void calc() override;
    void applyAlpha() override;
    void onRemoveFromStage() override;
    void onMouseOver(const FXPointer& pointer) override;
    void onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    void onMouseUp(const FXPointer& pointer) override;

private:
    std::string maskedText() const;
    void sizeField();
    void fitToText(double scale);
    void calcNativeTextfield();
    std::string getLinkByPosition(const FXPointer& pointer) const;
    void followLink(const std::string& address);
    void followWebLink(const std::string& address);

    Ref<TextField> mText;
    Ref<TextField> mNativeTextfield;
};
