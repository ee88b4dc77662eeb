#pragma once

#include "base/Geometry.h"
#include "system/UI/fxUI/FXPropertyContainer.h"

#include <cstdint>
#include <optional>

class DisplayContainer;
class DisplayObject;
class FXButton;
class FXCheckBox;
class FXComboBox;
class FXImage;
class FXListBox;
class FXRadioButton;
class FXScreen;
class FXText;
class FXTextInput;
class ITooltipHandler;
class Texture;

/// Where the pointer is, in stage pixels. The local position is relative to the element that first got the event.
struct FXPointer {
    int localX = 0;
    int localY = 0;
    int globalX = 0;
    int globalY = 0;
    /// For moves over an element: the button is down and the press began on that element.
    bool mouseDown = false;
};

/// A node of the UI tree and the base of every widget and screen.
///
/// Properties are in design pixels. Changing one only marks the element; the next `update` turns them into the
/// absolute values, in stage pixels, which a widget's `calc` applies to its display object. Overrides call their base:
/// `calc` first, `dispose` last.
class FXElement : public FXPropertyContainer {
public:
    static constexpr std::string_view TYPE = "element";

    static constexpr const char* SWYPE_RIGHT = "swypeRight";
    static constexpr const char* SWYPE_LEFT = "swypeLeft";
    /// The parameter is the horizontal total of the drag in stage pixels, or 0 when it ends without being a swipe.
    static constexpr const char* SWYPING = "swyping";

    static constexpr PropertyKey PROPERTY_ALPHA = "alpha";
    static constexpr PropertyKey PROPERTY_CLICKABLE = "clickable";
    static constexpr PropertyKey PROPERTY_CLICKABLE_CHILDREN = "clickableChildren";
    static constexpr PropertyKey PROPERTY_COLOR = "color";
    static constexpr PropertyKey PROPERTY_COLOR_OFFSET = "colorOffset";
    static constexpr PropertyKey PROPERTY_MULTIPLY_PARENT_COLOR = "multiplyParentColor";
    static constexpr PropertyKey PROPERTY_ENABLE = "enable";
    static constexpr PropertyKey PROPERTY_POS_X = "x";
    static constexpr PropertyKey PROPERTY_POS_Y = "y";
    static constexpr PropertyKey PROPERTY_PIVOT_X = "pivotX";
    static constexpr PropertyKey PROPERTY_PIVOT_Y = "pivotY";
    static constexpr PropertyKey PROPERTY_WIDTH = "width";
    static constexpr PropertyKey PROPERTY_HEIGHT = "height";
    static constexpr PropertyKey PROPERTY_SCALE_X = "scaleX";
    static constexpr PropertyKey PROPERTY_SCALE_Y = "scaleY";
    static constexpr PropertyKey PROPERTY_VISIBLE = "visible";
    static constexpr PropertyKey PROPERTY_BELOW_SIBLING = "belowSibling";
    static constexpr PropertyKey PROPERTY_LAYOUT = "layout";
    static constexpr PropertyKey PROPERTY_V_ALIGN = "valign";
    static constexpr PropertyKey PROPERTY_H_ALIGN = "halign";
    static constexpr PropertyKey PROPERTY_MARGIN = "margin";
    static constexpr PropertyKey PROPERTY_MARGIN_LEFT = "marginLeft";
    static constexpr PropertyKey PROPERTY_MARGIN_RIGHT = "marginRight";
    static constexpr PropertyKey PROPERTY_MARGIN_TOP = "marginTop";
    static constexpr PropertyKey PROPERTY_MARGIN_BOTTOM = "marginBottom";
    static constexpr PropertyKey PROPERTY_ALIGN_BELOW = "alignBelow";
    static constexpr PropertyKey PROPERTY_FIXED = "fixed";
    static constexpr PropertyKey PROPERTY_TOOLTIP = "tooltip";
    static constexpr PropertyKey PROPERTY_CLICK_SOUND = "clickSound";
    static constexpr PropertyKey PROPERTY_CLICK_LONG_ENABLED = "clickLongEnabled";
    static constexpr PropertyKey PROPERTY_CLICK_LONG_TIME = "clickLongTime";
    static constexpr PropertyKey PROPERTY_TEXT = "text";
    static constexpr PropertyKey PROPERTY_LITERAL_TEXT = "literalText";
    static constexpr PropertyKey PROPERTY_IMAGE = "image";
    static constexpr PropertyKey PROPERTY_PROGRESS = "progress";

    explicit FXElement(const Ref<FXLibrary>& library = {});
    ~FXElement() override;

    std::string_view getType() const override { return TYPE; }
    /// Gives an element made in code its initial properties.
    virtual void create() {}
    void readXML(const XmlNode& tag) override;
    /// Leaves the parent and disposes the children, last first.
    void dispose() override;

    // Tree. Removing never disposes.

    Ref<FXElement> parent() const { return mParent; }
    void addChild(const Ref<FXElement>& child) { addChildAt(child, getNumChildren()); }
    void addChildAt(const Ref<FXElement>& child, int index);
    void removeChild(const Ref<FXElement>& child) { removeChildAt(getChildIndex(child)); }
    void removeChildAt(int index);
    void removeChildren();
    void removeFromParent();
    /// Puts `element` in this element's place.
    void replace(const Ref<FXElement>& element);
    /// With `dontReloadEqual`, a child of the same name stays and `newElement` is disposed instead.
    void replaceElementAt(const Ref<FXElement>& newElement, int index, bool dontReloadEqual = true,
                          bool autoDispose = true);
    void setChildIndex(const Ref<FXElement>& child, int index);
    Ref<FXElement> getChildAt(int index) const;
    int getChildIndex(const Ref<FXElement>& child) const;
    /// The live list: copy it before changing the children in a loop.
    const std::vector<Ref<FXElement>>& getChildren() const { return mChildren; }
    int getNumChildren() const { return static_cast<int>(mChildren.size()); }
    int getTotalNumChildren() const { return getNumAllChildren() - 1; }
    /// The size of the subtree, this element counted.
    int getNumAllChildren() const;
    Ref<FXElement> getNextChild() const { return sibling(1); }
    Ref<FXElement> getPrevious() const { return sibling(-1); }
    /// Whether `element` lies strictly below this one.
    bool isChild(const Ref<FXElement>& element) const;
    /// Whether `element` is this one or lies below it.
    bool isDescendant(const Ref<FXElement>& element) const;

    /// The nearest ancestor that is a `T`.
    template <class T> Ref<T> ancestor() const {
        for (FXElement* element = mParent; element; element = element->mParent)
            if (T* found = dynamic_cast<T*>(element))
                return found;
        return {};
    }
    template <class T> bool isChildOf(bool includeSelf = false) const {
        return (includeSelf && dynamic_cast<const T*>(this)) || ancestor<T>();
    }
    /// The UI root when the element lies in no screen.
    Ref<FXScreen> getParentScreen() const;
    template <class T = FXListBox> Ref<T> getParentListbox() const { return ancestor<T>(); }
    template <class T = FXButton> Ref<T> getParentButton() const { return ancestor<T>(); }

    // Look-up by name. The typed forms test the first element found under the name, and are null for another kind.

    void setName(std::string_view name) override;
    Ref<FXElement> getChildByName(std::string_view name) const;
    /// The child that was added last under that name, whatever it has been renamed to since.
    Ref<FXElement> getMember(std::string_view name) const;
    /// A direct child, or a path of them: "mRow.mLabel".
    Ref<FXElement> getElementByName(std::string_view path) const;
    /// A direct child, else the first match in each child's subtree in turn.
    Ref<FXElement> searchElementByName(std::string_view name) const;

    template <class T> Ref<T> get(std::string_view path) const { return getElementByName(path).as<T>(); }
    template <class T> Ref<T> search(std::string_view name) const { return searchElementByName(name).as<T>(); }
    /// A deep search that throws, naming layout and element, when it finds no `T`. "mRow.mLabel" searches in steps.
    template <class T = FXElement> Ref<T> require(std::string_view path) const {
        Ref<T> found = searchPath(path).as<T>();
        if (!found)
            throwMissing(path);
        return found;
    }

    template <class T = FXImage> Ref<T> getImageByName(std::string_view path) const { return get<T>(path); }
    template <class T = FXText> Ref<T> getTextByName(std::string_view path) const { return get<T>(path); }
    template <class T = FXButton> Ref<T> getButtonByName(std::string_view path) const { return get<T>(path); }
    template <class T = FXImage> Ref<T> searchImageByName(std::string_view name) const { return search<T>(name); }
    template <class T = FXButton> Ref<T> searchButtonByName(std::string_view name) const { return search<T>(name); }
    template <class T = FXListBox> Ref<T> searchListboxByName(std::string_view name) const { return search<T>(name); }
    template <class T = FXRadioButton> Ref<T> searchRadioButtonByName(std::string_view name) const {
        return search<T>(name);
    }
    template <class T = FXComboBox> Ref<T> searchComboboxByName(std::string_view name) const { return search<T>(name); }
    template <class T = FXCheckBox> Ref<T> searchCheckBoxByName(std::string_view name) const { return search<T>(name); }
    template <class T = FXText> Ref<T> searchTextByName(std::string_view name) const { return search<T>(name); }
    template <class T = FXTextInput> Ref<T> searchTextInputByName(std::string_view name) const {
        return search<T>(name);
    }

    // Templates and copies.

    /// Falls back to `source` for properties and states, and gets an instance of each of its children. An own child
    /// of the same name takes the place of that instance.
    void setTemplate(const Ref<FXElement>& source) override;
    /// Applies the template that the "template" property names, if that has not happened yet.
    void calcTemplate();
    /// A new element of the same kind and name that has this one as its template.
    Ref<FXElement> createInstance();
    Ref<FXElement> clone() const;
    void copyFrom(const FXElement& source);
    /// Whether a template made this element.
    bool temporary() const { return flagProperty(PROPERTY_TEMPORARY); }

    // Properties, in design pixels.

    /// Stores the value and marks the subtree for layout, unless the own value equals it already.
    void setPropertyAndInvalidate(PropertyKey key, Value value);

    double x() const;
    void setX(double x) { setCoordinate(PROPERTY_POS_X, x); }
    double y() const { return numberProperty(PROPERTY_POS_Y); }
    void setY(double y) { setCoordinate(PROPERTY_POS_Y, y); }
    /// A percentage is resolved against the parent's `rawWidth`.
    double width() const;
    void setWidth(double width) { setPropertyAndInvalidate(PROPERTY_WIDTH, width); }
    void setRelativeWidth(double percent);
    /// The "width" property when it is a text, such as "50%".
    std::string widthProp() const { return std::string(textProperty(PROPERTY_WIDTH)); }
    bool isWidthRelative() const;
    double height() const;
    void setHeight(double height) { setPropertyAndInvalidate(PROPERTY_HEIGHT, height); }
    void setRelativeHeight(double percent);
    /// The width inside the margins.
    double rawWidth() const;
    double rawHeight() const;
    /// The `width` and `height` of each element from this one up to the top, this one first, into `sizes`, whose room
    /// is used again: one walk down the chain rather than one up it for each percentage, and nothing allocated for a
    /// chain no longer than the last.
    void sizesUpTheChain(std::vector<std::pair<double, double>>& sizes) const;
    double pivotX() const { return numberProperty(PROPERTY_PIVOT_X); }
    void setPivotX(double pivot) { setPropertyAndInvalidate(PROPERTY_PIVOT_X, pivot); }
    double pivotY() const { return numberProperty(PROPERTY_PIVOT_Y); }
    void setPivotY(double pivot) { setPropertyAndInvalidate(PROPERTY_PIVOT_Y, pivot); }
    double scaleX() const { return numberProperty(PROPERTY_SCALE_X); }
    void setScaleX(double scale) { setPropertyAndInvalidate(PROPERTY_SCALE_X, scale); }
    double scaleY() const { return numberProperty(PROPERTY_SCALE_Y); }
    void setScaleY(double scale) { setPropertyAndInvalidate(PROPERTY_SCALE_Y, scale); }
    double alpha() const { return numberProperty(PROPERTY_ALPHA); }
    /// Passes the new alpha down the subtree on the next update, without laying it out again.
    void setAlpha(double alpha);
    double margin() const { return numberProperty(PROPERTY_MARGIN); }
    void setMargin(double margin) { setPropertyAndInvalidate(PROPERTY_MARGIN, margin); }
    bool visible() const { return flagProperty(PROPERTY_VISIBLE); }
    /// Hiding a shown element lays out only the element itself: what it holds keeps its place and only learns that it
    /// is hidden. Showing it again lays all of it out.
    void setVisible(bool visible);
    bool enabled() const { return flagProperty(PROPERTY_ENABLE); }
    virtual void setEnable(bool enable) { setPropertyAndInvalidate(PROPERTY_ENABLE, enable); }
    bool clickable() const { return flagProperty(PROPERTY_CLICKABLE); }
    void setClickable(bool clickable) { setPropertyAndInvalidate(PROPERTY_CLICKABLE, clickable); }
    bool clickableChildren() const { return truthyProperty(PROPERTY_CLICKABLE_CHILDREN); }
    void setClickableChildren(bool clickable) { setPropertyAndInvalidate(PROPERTY_CLICKABLE_CHILDREN, clickable); }
    uint32_t color() const { return colorProperty(PROPERTY_COLOR); }
    void setColor(uint32_t color) { setPropertyAndInvalidate(PROPERTY_COLOR, color); }
    uint32_t colorOffset() const { return colorProperty(PROPERTY_COLOR_OFFSET); }
    void setColorOffset(uint32_t offset) { setPropertyAndInvalidate(PROPERTY_COLOR_OFFSET, offset); }
    std::string halign() const { return std::string(textProperty(PROPERTY_H_ALIGN)); }
    void setHalign(std::string_view alignment) { setPropertyAndInvalidate(PROPERTY_H_ALIGN, alignment); }
    std::string valign() const { return std::string(textProperty(PROPERTY_V_ALIGN)); }
    void setValign(std::string_view alignment) { setPropertyAndInvalidate(PROPERTY_V_ALIGN, alignment); }
    bool fixed() const;
    Value getClickSound() const { return getProperty(PROPERTY_CLICK_SOUND, false); }
    bool longClickEnabled() const { return flagProperty(PROPERTY_CLICK_LONG_ENABLED); }
    void setLongClickEnabled(bool enabled) { setProperty(PROPERTY_CLICK_LONG_ENABLED, enabled); }
    /// How many milliseconds a press must outlast to count as long.
    int longClickTime() const;
    void setLongClickTime(int ms) { setProperty(PROPERTY_CLICK_LONG_TIME, ms); }

    // What only some widgets show, offered here so that code need not know which widget a layout chose.

    /// The text as it was set: a text id stays an id.
    virtual std::string text() const { return getProperty(PROPERTY_TEXT).toString(); }
    virtual void setText(std::string_view text);
    /// For what a player typed: shown as it is, even when it looks like a text id. `setText` ends that.
    void setLiteralText(std::string_view text);
    bool isTextLiteral() const { return flagProperty(PROPERTY_LITERAL_TEXT); }
    /// The name of the picture in the atlases.
    std::string image() const { return getProperty(PROPERTY_IMAGE).toString(); }
    void setImage(std::string_view name) { setPropertyAndInvalidate(PROPERTY_IMAGE, name); }
    virtual double progress() const { return numberProperty(PROPERTY_PROGRESS); }
    virtual void setProgress(double progress) { setPropertyAndInvalidate(PROPERTY_PROGRESS, progress); }
    /// While set, a button keeps the state that it was given.
    bool fixedState() const { return mFixedState; }
    void setFixedState(bool fixedState) { mFixedState = fixedState; }

    // Attachments that the framework never reads. `Value::box` carries a struct.

    const Value& data() const { return mData; }
    void setData(Value data) { mData = std::move(data); }
    const Value& sitterRightsData() const { return mRare ? mRare->sitterRightsData : NO_VALUE; }
    void setSitterRightsData(Value data) { rare().sitterRightsData = std::move(data); }

    // States.

    /// Passes the name on to the enabled children that inherit states, and "disabled" to all.
    void setState(std::string_view name) override;
    bool inheritsStates() const { return mInheritsStates; }
    void setInheritsStates(bool inherits) { mInheritsStates = inherits; }

    // Layout. The absolute values are those of the last pass, in stage pixels.

    void invalidate() override;
    void invalidatePosition() override;
    /// Lays out what is marked in this subtree; `delta` is in seconds. Call it, or `calc`, to get a layout at once.
    virtual void update(double delta = 0);
    /// Off, `update` is skipped for as long as nothing in the subtree is marked. It starts on, so an override of
    /// `update` runs every frame; the factory switches it off for the classes that have none.
    void setUpdatesEveryFrame(bool everyFrame);
    virtual void calc();
    /// The cheaper pass for an element that only moved.
    virtual void calcPosition();
    /// Runs after a full pass, once the children are updated.
    virtual void postCalc() {}

    double getAbsoluteX() const { return mAbsolute.x; }
    double getAbsoluteY() const { return mAbsolute.y; }
    virtual double getAbsoluteWidth() const { return mAbsolute.width; }
    virtual double getAbsoluteHeight() const { return mAbsolute.height; }
    double getAbsoluteScaleX() const { return mAbsolute.scaleX; }
    double getAbsoluteScaleY() const { return mAbsolute.scaleY; }
    /// Also of an element in a part that a container has culled, which a fade passes over until it shows again.
    double getAbsoluteAlpha() const;
    uint32_t getAbsoluteColor() const { return mAbsolute.color; }
    uint32_t getAbsoluteColorOffset() const { return mAbsolute.colorOffset; }
    bool getAbsoluteVisibility() const { return mAbsolute.visible; }
    bool getAbsoluteClickable() const { return mAbsolute.clickable; }
    bool getAbsoluteEnabled() const { return mAbsolute.enabled; }
    Rect getAbsoluteBounds() const { return {mAbsolute.x, mAbsolute.y, mAbsolute.width, mAbsolute.height}; }
    Rect getAbsoluteLocalBounds() const { return getAbsoluteBounds(); }

    // Display.

    /// Holds the display object and, above it, the children's containers. Null once disposed.
    Ref<DisplayContainer> getLayer2DDisplayContainer() const { return mDisplayContainer; }
    /// For a container that culls what it holds: shows or hides what the element draws, as a whole. What was culled
    /// during a fade takes the faded alpha as it shows again.
    void setDrawingCulled(bool culled);
    Ref<DisplayObject> getLayer2DDisplayObject();
    /// Makes `object` what this element draws. The old display object is not disposed.
    void replaceLayer2D(const Ref<DisplayObject>& object);
    Ref<Texture> getTexture() const;
    /// Clips drawing and hit tests to that size, in stage pixels, from the element's corner; x and y are not used.
    void setClipRect(const Rect& rect);
    void clearClipRect();
    const std::optional<Rect>& getClipRect() const { return mRare ? mRare->clipRect : NO_CLIP; }

    // Stage.

    bool isAddedToStage() const { return mOnStage; }
    virtual void onAddToParent();
    virtual void onRemoveFromParent();
    virtual void onAddToStage();
    virtual void onRemoveFromStage();

    // Pointer input. The root calls one element's own handler; the base passes the event up to every ancestor.

    virtual void onMouseDown(const FXPointer& pointer);
    virtual void onDescendantMouseDown(FXElement& element, const FXPointer& pointer);
    virtual void onMouseUp(const FXPointer& pointer);
    virtual void onMouseUpLong(const FXPointer& pointer);
    virtual void onDescendantMouseUp(FXElement& element, const FXPointer& pointer);
    virtual void onMouseOver(const FXPointer& pointer);
    virtual void onDescendantMouseOver(FXElement& element, const FXPointer& pointer);
    /// `newElement` is the root when the pointer moved onto no element, and null when it left the stage.
    virtual void onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer);
    virtual void onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer);
    /// For the wheel, the local position is the stage position.
    virtual void onMouseWheel(const FXPointer& pointer, int delta);
    virtual void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta);

    // Tooltips.

    /// The caller keeps the handler alive; null switches tooltips off.
    static void setTooltipHandler(ITooltipHandler* handler);
    static void setTooltipDelay(double seconds);
    std::string getTooltip() const { return getProperty(PROPERTY_TOOLTIP, false).toString(); }
    void setTooltip(std::string_view text, bool show = false);

    /// What a layout pass reads of the element's values, through its state, its template's chain and the defaults,
    /// in the form that the pass uses them.
    struct LayoutInputs {
        /// A width or height as a layout gives it: design pixels, or a share of the parent.
        struct Length {
            double amount = 0;
            bool isShare = false;
        };
        enum class Alignment : uint8_t { START, CENTER, END };

        /// Takes the value of one of the keys that the layout reads, by its place among them; null for none.
        void read(size_t field, const Value* value);

        double x = 0;
        double y = 0;
        double pivotX = 0;
        double pivotY = 0;
        double scaleX = 0;
        double scaleY = 0;
        double alpha = 0;
        double margin = 0;
        double marginLeft = 0;
        double marginRight = 0;
        double marginTop = 0;
        double marginBottom = 0;
        Length width;
        Length height;
        uint32_t color = 0;
        uint32_t colorOffset = 0;
        Alignment halign = Alignment::START;
        Alignment valign = Alignment::START;
        bool visible = false;
        bool enabled = false;
        bool clickable = false;
        bool mixesParentColor = false;
        bool belowSibling = false;
        bool fillsParent = false;
        bool hasAlignBelow = false;
    };

protected:
    std::string_view nameView() const final { return ownFirstName(); }
    /// Called by `readXML` once children and states are read.
    virtual void onChildrenReady() {}
    void writeChildrenXML(std::string& xml) const override;
    /// Hands this element's "text" to a label, when there is such a text and the label is a text element.
    void copyTextTo(const Ref<FXElement>& label) const;
    /// For a picture: takes that size unless the element, its state or a template gives a width or a height.
    /// Tells whether it did.
    bool takeSizeIfUnset(double width, double height);
    /// Stops following the current drag, without an event.
    void discardSwipe() {
        if (mRare)
            mRare->swipeDelta.reset();
    }
    /// Runs the pass that the element is marked for, if any, and tells whether that was a full one.
    bool runPendingPass();
    /// Gives what this element draws its absolute alpha, after a change of alpha alone.
    virtual void applyAlpha() {}

    /// How a scrolling container that holds the element decides what to draw: an item shows or hides as a whole, a
    /// list or another scrolling container has its own items looked at. Set by those classes, as a container asks in
    /// every frame and a `dynamic_cast` over this hierarchy costs far more than the rest of that decision.
    enum class CullingKind : uint8_t { ITEM, LIST, SCROLLING };
    void setCullingKind(CullingKind kind) { mCullingKind = kind; }
    /// The absolute alpha as the last pass left it, for what the element draws: a part that is culled may lag behind,
    /// and takes the current one when it shows again.
    double passedAlpha() const { return mAbsolute.alpha; }

private:
    friend class FXContainer;

    double widthInsideMargins(double width) const;
    double heightInsideMargins(double height) const;
    /// Writes this element's size at `sizes` and its holders' after it, the top's first; gives the room inside its
    /// margins.
    std::pair<double, double> writeSizesFromTop(std::pair<double, double>* sizes) const;

    struct Absolute {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double scaleX = 1;
        double scaleY = 1;
        double alpha = 1;
        uint32_t color = 0xFFFFFF;
        uint32_t colorOffset = 0;
        bool visible = true;
        bool clickable = true;
        bool enabled = true;
    };

    /// What a template's chain gives, kept by the template until anything along any chain changes.
    struct LentLayout {
        uint64_t revision = 0;
        bool isKnown = false;
        LayoutInputs inputs;
    };
    /// Each instance of a template reads the same values from it in each pass: those come from the template's kept
    /// copy (or the defaults' for an element without one), and only the keys that the element or its active state
    /// may hold are looked up.
    void readLayoutInputs(LayoutInputs& inputs) const;
    const LayoutInputs& lentLayoutInputs() const;
    /// What the defaults give, for an element without a template.
    static const LayoutInputs& defaultLayoutInputs();

    FXElement* sibling(int step) const;
    FXElement* findChild(std::string_view name) const;
    FXElement* findDescendant(std::string_view name) const;
    Ref<FXElement> searchPath(std::string_view path) const;
    [[noreturn]] void throwMissing(std::string_view path) const;
    void renumberChildren(int from);
    void showChild(const FXElement& child);

    Ref<FXElement> findTemplate(std::string_view name);
    void instantiateChildrenOf(const FXElement& source);
    void copyPropertiesFrom(const FXElement& source);

    uint32_t colorProperty(PropertyKey key) const;
    /// A colour as a number gives it; 0 for what is not one.
    static uint32_t colorOf(double number);
    void setCoordinate(PropertyKey axis, double position);
    void markSubtree(bool FXElement::*mark);
    void requestUpdate();
    bool isDue() const { return mWantsUpdate || (mAlignBelowAnchor && hasAnchorMoved()); }
    FXElement* anchorSibling() const;
    bool hasAnchorMoved() const;
    void updateChildren(double delta);
    bool needsAnotherUpdate() const;
    Absolute parentValues() const;
    bool passesVisibilityGate(bool parentVisible);
    void inheritAppearance(const Absolute& parent, const LayoutInputs& inputs);
    /// Tells whether the element's state changed.
    bool followEnabled();
    void fillParent(const Absolute& parent);
    double updateAnchor(bool belowSibling);
    void moveSiblingBelow();
    void shiftDescendants(double dx, double dy);
    void placeAt(double x, double y, const Absolute& parent);
    void passAlphaDown();
    void passAlphaDown(double above);
    void hideDescendants();

    void startSwipe();
    void trackSwipe(const FXPointer& pointer);
    void endSwipe();
    void awaitTooltip();
    void advanceTooltip(double delta);
    void clearTooltip();

    /// The parent holds its children, and clears this when it lets one go.
    FXElement* mParent = nullptr;
    int mIndex = 0; ///< Among the parent's children.
    std::vector<Ref<FXElement>> mChildren;

    /// Set on every element that `update` has to visit, and on all of its ancestors.
    bool mWantsUpdate = true;
    /// The alpha changed, and nothing else that a full pass would see to.
    bool mAlphaInvalid = false;
    /// The element was hidden, and nothing else that a full pass of its descendants would see to.
    bool mHidesDescendants = false;
    /// A culling container hides what the element draws.
    bool mDrawingCulled = false;
    /// A fade passed over the element and what it holds while it was culled.
    bool mAlphaBehind = false;
    bool mUpdatesEveryFrame = true;
    bool mIsResolvingTemplate = false;
    bool mIsDormant = false;
    bool mOnStage = false;
    bool mInheritsStates = true;
    bool mWasEnabled = false;
    bool mFixedState = false;
    bool mWaitingForTooltip = false;
    CullingKind mCullingKind = CullingKind::ITEM;
    int mAlignBelowOffset = 0;
    Weak<FXElement> mAlignBelowAnchor;
    Absolute mAbsolute;
    /// The element's own alpha as its last pass read it, which a fade from above multiplies by the new alpha without
    /// looking it up again in each frame: each change of it lays the element out or passes its alpha down anew.
    double mOwnAlpha = 1;
    /// As a template; made when an instance is first laid out.
    mutable std::unique_ptr<LentLayout> mLentLayout;

    Ref<DisplayContainer> mDisplayContainer;
    Ref<DisplayObject> mDisplayObject;
    /// What a scrolling container that culls this element last measured of its drawing, in the drawing's parent.
    struct MeasuredDrawing {
        uint32_t revision = 0;
        bool isKnown = false;
        Rect bounds;
    } mMeasuredDrawing;

    /// What few elements use, kept apart so that the thousands of a screen are smaller: a screen's build writes each of
    /// them for the first time since the last one freed its block.
    struct Rare {
        static void* operator new(size_t size) { return BlockPool::allocate(size); }
        static void operator delete(void* memory, size_t size) noexcept { BlockPool::release(memory, size); }

        /// The name under which the parent knows this element, if it was renamed after it was added.
        Value memberName;
        std::optional<Rect> clipRect;
        std::optional<Point> swipeDelta;
        std::optional<Point> lastPointer;
        double tooltipTimer = 0;
        Value sitterRightsData;
    };
    Rare& rare() {
        if (!mRare)
            mRare = std::make_unique<Rare>();
        return *mRare;
    }
    static inline const Value NO_VALUE;
    static inline const std::optional<Rect> NO_CLIP;

    Value mData;
    std::unique_ptr<Rare> mRare;
};
