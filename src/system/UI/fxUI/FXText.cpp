/*
 * Draws a text through one or two text fields. The layout pass copies the element's properties
 * into the main field, measures it and, for a dynamic text, writes the measured size back to the
 * element. On request a second, native field is shown in its place. A release over a link finds
 * the address in the field on display, then either dispatches an event or opens the address.
 */
#include "system/UI/fxUI/FXText.h"

#include "base/Text.h"
#include "platform/display/DisplayContainer.h"
#include "platform/text/TextField.h"
#include "platform/text/TextShaper.h"
#include "platform/text/Unicode.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace {

constexpr std::string_view EVENT_SCHEME = "event:";
constexpr std::string_view WEB_LINK_TYPE = "weblink";

// Any other name, the empty one included, means no automatic size.
TextField::AutoSize autoSizeNamed(std::string_view dynamic) {
    if (dynamic == FXText::DYNAMIC_TEXT_VERTICAL)
        return TextField::AutoSize::Vertical;
    if (dynamic == FXText::DYNAMIC_TEXT_HORIZONTAL)
        return TextField::AutoSize::Horizontal;
    return dynamic == FXText::DYNAMIC_TEXT_BOTH_DIRECTIONS ? TextField::AutoSize::BothDirections
                                                           : TextField::AutoSize::None;
}

/// An address without a scheme is taken for a host name. Empty for any scheme but http and https.
std::string webAddressOf(const std::string& address) {
    // Only a colon that comes before any slash, question mark or hash ends a scheme. In "name/a:b"
    // the slash comes first, so the text counts as a host with a path and gets https in front; in
    // "mailto:x" the colon comes first, and that scheme yields an empty result.
    const size_t colon = address.find_first_of(":/?#");
    if (colon == address.npos || address[colon] != ':')
        return address.empty() ? "" : "https://" + address;
    const std::string scheme = toLowerAscii(address.substr(0, colon));
    return scheme == "http" || scheme == "https" ? address : "";
}

} // namespace

FXText::FXText(const Ref<FXLibrary>& library, std::string_view textName) : FXElement(library) {
    if (!textName.empty())
        setName(textName);
}

void FXText::create() {
    FXElement::create();
    setWidth(300);
    setHeight(100);
    setColor(0);
}

void FXText::dispose() {
    mText = kill(mText);
    mNativeTextfield = kill(mNativeTextfield);
    FXElement::dispose();
}

std::string FXText::maskedText() const {
    // The mask counts UTF-16 units, not characters, so a character outside the basic plane, such
    // as an emoji, shows as two asterisks.
    return showAsPassword() ? std::string(utf16Length(text()), '*') : text();
}

std::string FXText::displayText() const {
    std::string shown = maskedText();
    // A masked text holds nothing but asterisks, so a password that begins with "IDS_" is not
    // looked up as a translation.
    return shown.starts_with("IDS_") && !isTextLiteral() ? FXUI::translate(shown) : shown;
}

Rect FXText::getTextBounds() const {
    return mText ? mText->textBounds() : Rect{};
}

bool FXText::isCutOff() const {
    return mText && mText->isCutOff();
}

bool FXText::isShortened() const {
    // isCutOff is false without a field, so mText can be used after it.
    return isCutOff() && mText->layout().endsInEllipsis();
}

Ref<TextField> FXText::createLabel(std::string text, double size, uint32_t color) const {
    auto field = make<TextField>(std::move(text), TextFormat{.font = font(), .size = size, .bold = bold()}, color);
    const std::string_view names = textProperty(PROPERTY_FILTER);
    if (names.empty() || TextShaper::instance()->hasBitmapFont(font()))
        return field;

    std::vector<TextFilter> filters;
    for (const std::string& name : split(names, ",")) {
        // Names that the UI root does not know are skipped without a report.
        if (const auto known = FXUI::getInstance()->getNativeFilter(name))
            filters.push_back(*known);
    }
    field->setFilters(std::move(filters));
    return field;
}

void FXText::applyAlpha() {
    if (mText)
        mText->setAlpha(passedAlpha());
}

void FXText::calc() {
    FXElement::calc();
    if (!isValid())
        return;
    // The smaller scale keeps the glyphs in proportion when the axes differ: at scales 2 and 1.5,
    // a text size of 20 becomes 30 pixels.
    const double scale = std::min(getAbsoluteScaleX(), getAbsoluteScaleY());
    // A new field joins the display list once it is set up: each change to one that is on it reports up to the stage.
    if (!mText) {
        // The empty text, the size and the colour only fill the parameters; each pass sets the
        // real ones below.
        mText = createLabel({}, 0, 0);
        mText->setEllipsis(ellipseMultilineText());
    }
    TextField& field = *mText;
    field.setMarkup(htmlTextEnabled());
    field.setAlign(parseTextAlign(textProperty(PROPERTY_H_ALIGN_TEXT)),
                   parseTextAlign(textProperty(PROPERTY_V_ALIGN_TEXT)));
    field.setAutoSize(autoSizeNamed(textProperty(PROPERTY_DYNAMIC)));
    field.setFontSize(textSize() * scale);
    field.setText(displayText());
    sizeField();
    // This reads the size the field has arrived at, so the font size, the text and the box have to
    // be set before it.
    fitToText(scale);

    const bool isNative = useNativeTextfield();
    // With the native field in use the main one is hidden but still laid out, because the text
    // bounds, the cut-off checks and the dynamic size all come from it.
    field.setVisible(getAbsoluteVisibility() && !isNative);
    field.setColor(getAbsoluteColor());
    field.setColorOffset(getAbsoluteColorOffset());
    field.setAlpha(passedAlpha());
    // A field that is already in the right container stays there, so a repeated pass does not
    // touch the display list.
    if (mText->parent() != getLayer2DDisplayContainer())
        replaceLayer2D(mText);
    if (isNative)
        calcNativeTextfield();
    else
        hideNativeTextfield();
}

void FXText::sizeField() {
    const bool fillsParent = textProperty(PROPERTY_LAYOUT) == FXLayout::FILL_PARENT_KEEP_ASPECT_RATIO && parent();
    const FXElement& sizer = fillsParent ? *parent() : *this;
    mText->setWidth(sizer.getAbsoluteWidth());
    mText->setHeight(sizer.getAbsoluteHeight());
}

void FXText::fitToText(double scale) {
    // Written this way the test also turns away NaN; a scale of 0 would make the division below
    // infinite.
    if (!(scale > 0))
        return;
    const auto withMargins = [&](double pixels, PropertyKey before, PropertyKey after) {
        // The field measures in stage pixels, the element in design units with its margins
        // included. At scale 2, a field 200 pixels wide with a margin of 5 and a left margin of 3
        // gives 100 + 10 + 3 = 113.
        return pixels / scale + 2 * margin() + numberProperty(before) + numberProperty(after);
    };
    if (mText->fitsWidth())
        setWidth(withMargins(mText->width(), PROPERTY_MARGIN_LEFT, PROPERTY_MARGIN_RIGHT));
    if (mText->fitsHeight())
        setHeight(withMargins(mText->height(), PROPERTY_MARGIN_TOP, PROPERTY_MARGIN_BOTTOM));
}

void FXText::calcNativeTextfield() {
    if (!mNativeTextfield) {
        mNativeTextfield = make<TextField>("", TextFormat{.font = font()});
        mNativeTextfield->setAutoSize(TextField::AutoSize::None);
        mNativeTextfield->setAlign(TextAlign::Start, TextAlign::Start);
    }
    mNativeTextfield->setMarkup(htmlTextEnabled());
    mNativeTextfield->setText(maskedText());
    mNativeTextfield->setColor(color());
    mNativeTextfield->setFontSize(textSize() * getAbsoluteScaleX());
    mNativeTextfield->setSize(getAbsoluteWidth(), getAbsoluteHeight());
    if (getAbsoluteVisibility())
        showNativeTextfield();
    else
        hideNativeTextfield();
}

/// Inside the element's own container the field follows every move, and a list clips it.
void FXText::showNativeTextfield() {
    // A field that already has a parent is left where it is, and before the first native pass
    // there is none to show.
    if (mNativeTextfield && !mNativeTextfield->parent())
        getLayer2DDisplayContainer()->addChild(mNativeTextfield);
}

void FXText::hideNativeTextfield() {
    if (mNativeTextfield)
        mNativeTextfield->removeFromParent();
}

void FXText::onRemoveFromStage() {
    hideNativeTextfield();
    FXElement::onRemoveFromStage();
}

void FXText::onMouseOver(const FXPointer& pointer) {
    FXElement::onMouseOver(pointer);
    if (htmlTextEnabled())
        Stage::getInstance()->setHandCursor(!getLinkByPosition(pointer).empty());
}

void FXText::onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) {
    FXElement::onMouseOut(newElement, pointer);
    if (htmlTextEnabled())
        Stage::getInstance()->setHandCursor(false);
}

void FXText::onMouseUp(const FXPointer& pointer) {
    FXElement::onMouseUp(pointer);
    if (const std::string address = getLinkByPosition(pointer); !address.empty()) {
        Stage::getInstance()->setHandCursor(false); // the link may close this screen, and no "out" would follow
        followLink(address);
    }
}

std::string FXText::getLinkByPosition(const FXPointer& pointer) const {
    if (!mText || !htmlTextEnabled() || TextShaper::instance()->hasBitmapFont(mText->format().font))
        return {};
    // The two fields can break their lines differently, so the link is looked up in the one on
    // display.
    const TextField& shown = mNativeTextfield && mNativeTextfield->parent() ? *mNativeTextfield : *mText;
    return shown.linkAt({static_cast<double>(pointer.localX), static_cast<double>(pointer.localY)});
}

void FXText::followLink(const std::string& address) {
    const std::string lowered = unicode::toLowerCase(address);
    if (!lowered.starts_with(EVENT_SCHEME)) {
        followWebLink(address);
        return;
    }
    // The pieces come from the lowered text, so type and parameter lose their capitals:
    // "event:Shop,Item7" dispatches the type "shop" with the parameter "item7".
    const std::vector<std::string> pieces = split(split(lowered, ":")[1], ",");
    if (pieces[0] == WEB_LINK_TYPE) {
        // The web address is cut from the original text, not from the pieces: its path may depend
        // on capitals, and the split at colons has already dropped all that follows its scheme.
        // Further commas stay part of it.
        followWebLink(pieces.size() > 1 ? address.substr(address.find(',') + 1) : "");
        return;
    }
    Value link = Value::record({{"type", pieces[0]}});
    if (pieces.size() > 1)
        link.set("parameter", pieces[1]);
    dispatchEvent(EVENT_LINK, link);
}

void FXText::followWebLink(const std::string& address) {
    // Both ways out use the checked address, so a scheme other than http and https neither opens
    // nor reaches a listener.
    const std::string webAddress = webAddressOf(address);
    if (webAddress.empty())
        return;
    if (weblinkPopover())
        dispatchEvent(EVENT_WEB_LINK, Value::record({{"type", WEB_LINK_TYPE}, {"parameter", webAddress}}));
    else
        Stage::getInstance()->openUrl(webAddress);
}
