/*
 * Lets the player put together a crest from three layers, each with a row of pictures and a
 * colour. The layer numbers 0 for the shape, 1 for the pattern and 2 for the symbol index the
 * tables and member arrays. Picking a row records its id in mCrest and redraws the layer in
 * mPreview; choosing a colour redraws the recorded picture. New colours go to the preview and the
 * swatches but not to mCrest, so it is the preview's data that is saved.
 */
#include "screens/association/AssociationCrest.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "screens/association/AssociationCrestConfig.h"
#include "screens/controls/FilterScreen.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

using Config = AssociationCrestConfig;

// This table and those below are parallel: entry 0 belongs to the shape, 1 to the pattern and 2 to
// the symbol. Changing the order in one alone would mix up the layers' lists, colours and
// pictures.
constexpr const char* GROUPS[] = {"mGroupOutline", "mGroupPattern", "mGroupSymbol"};
constexpr const char* PICKERS[] = {"mColourPickerOutline", "mColourPickerPattern", "mColourPickerSymbol"};
constexpr const char* COLOUR_TITLES[] = {"IDS_ASSOCIATION_CREST_SHAPE_COLOUR", "IDS_ASSOCIATION_CREST_PATTERN_COLOUR",
                                         "IDS_ASSOCIATION_CREST_SYMBOL_COLOUR"};
constexpr const char* PATHS[] = {Config::CREST_PATH, Config::PATTERN_PATH, Config::SYMBOL_PATH};
constexpr EmblemData::ColorIndex SLOTS[] = {EmblemData::COLOR_BACKGROUND, EmblemData::COLOR_PATTERN,
                                            EmblemData::COLOR_ICON};
constexpr int COUNTS[] = {Config::OUTLINE_LENGTH, Config::PATTERN_LENGTH, Config::SYMBOL_LENGTH};
constexpr const char* NONE_PICTURE = "Shapes/ShpForbidden";
constexpr std::uint32_t ROW_TINT = 0x333333;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr int SYMBOL_LAYER = 2;
/// A symbol fills only the middle of its picture, where the crest frames it; in its button it is drawn larger, so
/// that it reads as large as a shape or a pattern.
constexpr double SYMBOL_ICON_SIZE = 112;

/// The shape has no "none" row, so a value stands at its own position there and one further on in the others.
int firstId(int layer) {
    return layer == Config::OUTLINE_FILTER ? 0 : Config::NONE;
}

} // namespace

AssociationCrest::AssociationCrest(const Saved& onSave, const EmblemData& crest)
    : Screen(true), mOnSave(onSave), mCrest(crest) {
    loadXML(sharedLayout("AssociationCreateCrest"));
}

AssociationCrest::~AssociationCrest() = default;

void AssociationCrest::onLoadComplete() {
    Screen::onLoadComplete();
    for (int layer = 0; layer < 3; ++layer) {
        mLists[layer] = require<FXListBox>(std::string(GROUPS[layer]) + ".mLbContent");
        mLists[layer]->setAllowSelection(true);
        mLists[layer]->setAllowSameSelection(true);
    }
    mPreview = registerChild(make<AssociationCrestPreview>());
    mPreview->localLib(getLocalLibrary());
    mPreview->renderTarget(require("mMarkerPreview"));
    mPreview->listBoxes(mLists);
    mPreview->createContainer();

    for (int layer = 0; layer < 3; ++layer) {
        for (int position = 0; position < std::ssize(Config::COLORS); ++position) {
            // One kind of picker serves the three layers, so each item carries its layer in
            // "filter", where onColourChosen reads it back. The "id" is the position in COLORS,
            // which openPicker also uses for the default item.
            mColourItems[layer].push_back(Value::record({{"filter", layer},
                                                         {"id", position},
                                                         {"color", static_cast<int>(Config::COLORS[position])},
                                                         {"path", PATHS[layer]}}));
        }
        // The rows must exist before the marking below, which looks them up in the lists.
        buildRows(layer);
    }

    if (core()->corporationManager()->hasCorporation()) {
        // An existing crest is shown as it is, and no row is marked until one is tapped.
        for (int layer = 0; layer < 3; ++layer)
            draw(layer, valueOf(layer), static_cast<std::uint32_t>(mCrest.getColor(SLOTS[layer])));
    } else {
        // Marking also draws the layer and scrolls its row into view, so this branch needs no draw
        // of its own.
        for (int layer = 0; layer < 3; ++layer)
            mark(layer, valueOf(layer), true);
    }
    // Comes after the drawing, because the swatches take their colours from the preview.
    showSwatches();
}

void AssociationCrest::buildRows(int layer) {
    // A colour of 0 counts as not set and becomes white. The row keeps this colour as data for
    // pick to fall back on; its own icon is drawn in ROW_TINT.
    const std::uint32_t color = mCrest.getColor(SLOTS[layer]) ? mCrest.getColor(SLOTS[layer]) : WHITE;
    for (int id = firstId(layer); id < COUNTS[layer]; ++id) {
        const Ref<FXElement> row = createElement("tUIButtonSelectionControl");
        row->setData(Value::record({{"id", id}, {"layer", layer}, {"path", PATHS[layer]}, {"color", color}}));
        const Ref<FXElement> icon = row->require("mIcon");
        icon->setImage(id < 0 ? std::string(NONE_PICTURE) : Config::pictureName(PATHS[layer], id));
        icon->setColor(ROW_TINT);
        if (layer == SYMBOL_LAYER && id >= 0) {
            icon->setWidth(SYMBOL_ICON_SIZE);
            icon->setHeight(SYMBOL_ICON_SIZE);
        }
        mLists[layer]->addColumn(row);
    }
}

// Layer 0 is the crest's background, 1 its pattern, and any other number reads the icon, so
// callers must pass 0 to 2. setValue follows the same mapping.
int AssociationCrest::valueOf(int layer) const {
    return layer == 0 ? mCrest.getBackground() : layer == 1 ? mCrest.getPattern() : mCrest.getIcon();
}

void AssociationCrest::setValue(int layer, int id) {
    if (layer == 0)
        mCrest.setBackground(id);
    else if (layer == 1)
        mCrest.setPattern(id);
    else
        mCrest.setIcon(id);
}

// Changes the preview alone. The id is not recorded in mCrest and no row is marked; pick does
// those.
void AssociationCrest::draw(int layer, int id, std::uint32_t color) {
    mPreview->renderPreview({.id = id, .path = PATHS[layer], .color = color, .listbox = mLists[layer]});
}

void AssociationCrest::showSwatches() {
    for (int layer = 0; layer < 3; ++layer) {
        // Read from the preview because mCrest still holds the colours with which the screen was
        // opened.
        const int color = mPreview->emblemData().getColor(SLOTS[layer]);
        require(std::string(PICKERS[layer]) + ".mColour")->setColor(color ? color : WHITE);
    }
}

void AssociationCrest::mark(int layer, int id, bool scroll) {
    // Id 3 stands at position 3 among the shapes, but at position 4 among patterns and symbols,
    // where position 0 is the "none" row. An id without a row leaves the marking, the value and
    // the preview unchanged.
    const int position = id - firstId(layer);
    const Ref<FXElement> row = mLists[layer]->getRow(position);
    if (!row)
        return;
    pick(layer, row);
    if (scroll)
        mLists[layer]->focusElementX(position);
}

void AssociationCrest::pick(int layer, const Ref<FXElement>& row) {
    // A new picture keeps the colour of the layer as drawn.
    const int drawn = mPreview->emblemData().getColor(SLOTS[layer]);
    // The row's own colour serves while the layer has none in the preview, as on the first marking
    // of a new crest.
    const std::uint32_t color = drawn ? static_cast<std::uint32_t>(drawn) : row->data()["color"].toInt();
    // The former row is reset only if it is a different one, so tapping the marked row again
    // leaves it marked.
    if (const Ref<FXElement> previous = std::exchange(mMarked[layer], row); previous && previous != row) {
        previous->setFixedState(false);
        previous->setState(FXLayout::STATE_NORMAL);
    }
    // The row may still be fixed from an earlier tap, so it is released before the new state is
    // set and fixed again afterwards.
    row->setFixedState(false);
    row->setState(FXLayout::STATE_SELECTED);
    row->setFixedState(true);
    const int id = row->data()["id"].toInt();
    // Recorded so that a later change of colour knows which picture to redraw.
    setValue(layer, id);
    draw(layer, id, color);
}

// Compares by identity and gives -1 for a list that is not one of the three, which onListBoxChange
// then leaves to the base class.
int AssociationCrest::layerOf(const FXListBox& list) const {
    for (int layer = 0; layer < 3; ++layer) {
        if (mLists[layer].get() == &list)
            return layer;
    }
    return -1;
}

int AssociationCrest::layerOfRow(FXButton& button) const {
    // A row is a button of its own, and takes the tap before its list could see it.
    const Ref<FXElement> row(&button);
    for (int layer = 0; layer < 3; ++layer) {
        if (mLists[layer] && mLists[layer]->getRowIndex(row) >= 0)
            return layer;
    }
    return -1;
}

void AssociationCrest::onListBoxChange(FXListBox& list) {
    const int layer = layerOf(list);
    if (layer >= 0 && list.getSelectedRow())
        pick(layer, list.getSelectedRow());
    else
        Screen::onListBoxChange(list);
}

void AssociationCrest::randomCrest() {
    const EmblemData crest =
        Config::getRandomEmblemData(Config::OUTLINE_LENGTH, Config::PATTERN_LENGTH, Config::SYMBOL_LENGTH);
    // The layers are drawn in their new colours before any row is marked. Marking goes through
    // pick, which keeps the colour already drawn; in the reverse order the new pictures would
    // first appear in the old colours.
    draw(0, crest.getBackground(), crest.getColor(EmblemData::COLOR_BACKGROUND));
    draw(1, crest.getPattern(), crest.getColor(EmblemData::COLOR_PATTERN));
    draw(2, crest.getIcon(), crest.getColor(EmblemData::COLOR_ICON));
    showSwatches();
    mark(0, crest.getBackground(), true);
    mark(1, crest.getPattern(), true);
    mark(2, crest.getIcon(), true);
}

void AssociationCrest::openPicker(int layer) {
    // One picker at a time: while one is open, a tap on any of the three colour buttons does
    // nothing.
    if (mPicker)
        return;
    mPicker = make<FilterScreen>(FilterScreen::COLOUR_MODE);
    mPicker->setTitle(COLOUR_TITLES[layer]);
    mPicker->setItems(mColourItems[layer]);
    const std::uint32_t shown = require(std::string(PICKERS[layer]) + ".mColour")->color();
    // The swatch's colour preselects its item, so a swatch in the third colour of COLORS gives
    // item 2. A colour outside the list leaves the picker without a default.
    if (const auto chosen = std::ranges::find(Config::COLORS, shown); chosen != std::end(Config::COLORS))
        mPicker->setDefaultItem(static_cast<int>(chosen - std::begin(Config::COLORS)));
    registerEventListener(mPicker, FilterScreen::ITEM_IS_CHOSEN, {this, &AssociationCrest::onColourChosen});
    // The picker can also go away by itself. Clearing mPicker then lets the next tap open a new
    // one.
    registerEventListener(mPicker, FilterScreen::DISPOSE_EVENT, {this, [this] {
                                                                     if (mPicker)
                                                                         releaseEventListeners(mPicker);
                                                                     mPicker = nullptr;
                                                                 }});
    addChild(mPicker);
}

void AssociationCrest::onColourChosen(Event& event) {
    const Value item = event.getParam();
    const int layer = item["filter"].toInt();
    const auto color = static_cast<std::uint32_t>(item["color"].toInt());
    require(std::string(PICKERS[layer]) + ".mColour")->setColor(color);
    // Redraws the picture recorded in mCrest, so the layer keeps its shape, pattern or symbol and
    // changes just its colour.
    draw(layer, valueOf(layer), color);
    closePicker();
}

void AssociationCrest::closePicker() {
    // The member is cleared and the listeners are released before the kill, so the DISPOSE_EVENT
    // handler above does not run for a picker closed from here. Without a picker nothing happens.
    if (const Ref<FilterScreen> picker = std::exchange(mPicker, nullptr)) {
        releaseEventListeners(picker);
        kill(picker);
    }
}

void AssociationCrest::onButtonClick(FXButton& button) {
    for (int layer = 0; layer < 3; ++layer) {
        if (button.hasName(PICKERS[layer])) {
            openPicker(layer);
            return;
        }
    }
    // Rows are recognised by their place in a list, not by a name, so they are tested before the
    // named buttons.
    if (const int layer = layerOfRow(button); layer >= 0) {
        pick(layer, Ref<FXElement>(&button));
    } else if (button.hasName("mBtRandom")) {
        randomCrest();
    } else if (button.hasName("mBtSave")) {
        // The preview's data goes out, since mCrest lacks newly chosen colours. This has to come
        // before dispose, which drops both the callback and the preview.
        if (mOnSave && mPreview)
            mOnSave(mPreview->emblemData());
        dispose();
    } else {
        Screen::onButtonClick(button);
    }
}

void AssociationCrest::dispose() {
    closePicker();
    if (mPreview)
        mPreview = kill(mPreview);
    // With the lists gone, layerOf and layerOfRow answer -1, and a late tap or list event goes to
    // the base class.
    mLists = {};
    mMarked = {};
    mOnSave = {};
    Screen::dispose();
}
