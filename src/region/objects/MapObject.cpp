/*
 * Gives a map object its picture, highlight, name label and stored server details. Details travel
 * from requestDetails through serverCall to onUpdateData, which stores them, announces them and
 * then calls the requester back. Highlighting is spread over frames: startHighlight changes the
 * picture at once, while stopHighlight only notes a start time, from which update fades the effect
 * out. The halo hangs in the object's own container, but the label goes into the region's UI
 * layer, so onShow and onHide have to attach and detach it separately.
 */
#include "region/objects/MapObject.h"

#include "base/Clock.h"
#include "manager/core/Core.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"
#include "region/Region2D.h"
#include "region/Region2DUI.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double HIGHLIGHT_FADE_MS = 200;
/// How wide a kept highlight's ring is, to the object's picture: it goes round the ground that the picture stands on.
constexpr double HALO_REACH = 1.0;
/// The least width of a kept highlight's ring on the display, in the interface's units: on a zoomed-out map it
/// stays wide and its stroke thick enough to find the object by.
constexpr double HALO_MIN_WIDTH = 150;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;

/// The colour offset of a highlight at `share` of its full strength.
std::uint32_t highlightOffset(double share) {
    // Each 8-bit channel is scaled by itself, so none spills into its neighbour. At a share of 1,
    // a channel of 255 gives 255 * 0.3 = 76.5, cut to 76, and the offset is 0x4C4C4C.
    std::uint32_t offset = 0;
    for (int shift : {16, 8, 0}) {
        const auto channel = double((MapObject::HIGHLIGHT_COLOR >> shift) & 0xFF);
        offset |= static_cast<std::uint32_t>(channel * share * MapObject::HIGHLIGHT_STRENGTH) << shift;
    }
    return offset;
}

} // namespace

MapObject::MapObject(std::string id, int column, int row, int type)
    : mID(std::move(id)), mType(type), mIndex(column, row), mPosition(mIndex.getPos()),
      mContainer(make<DisplayContainer>()) {}

void MapObject::init(const Value& data) {
    if (data.isNone())
        return;
    mInitData = data;
    // Three spellings of the key are accepted; if a record has several, the last in this order
    // wins.
    for (const char* key : {"ID", "Id", "id"}) {
        if (data[key])
            mID = data[key].toString();
    }
    // A type of 0 leaves the present one in place, whereas the level below is overwritten by each
    // record.
    if (const int type = data["type"].toInt())
        mType = type;
    if (data["Name"])
        mName = data["Name"].toString();
    mLevel = data["Level"].toInt();
}

void MapObject::requestDetails(std::string_view functionName, const Callback<>& onStored) {
    serverCall("Location", functionName, {mID}, {this, &MapObject::onUpdateData}, {}, Value::box(onStored));
}

void MapObject::onUpdateData(const DataObject& data) {
    mData = data;
    // The additional data carries the requester's callback, so the kept copy drops it; the call at
    // the end reads it from the parameter instead.
    mData->setAdditionalData({});
    mDataTime = nowMs();
    dispatchEvent(UPDATE_EVENT, data.value);
    if (const auto* onStored = data.additional_data.unbox<Callback<>>())
        (*onStored)();
}

std::int64_t MapObject::getDataAge() const {
    return nowMs() - mDataTime;
}

Ref<AbstractRegion> MapObject::region() const {
    return core()->region2D();
}

void MapObject::setBuildingImage(std::string textureName, const Ref<Texture>& texture, DisplayContainer& parent,
                                 Point pivot) {
    kill(mImage);
    mTextureName = std::move(textureName);
    mTexture = texture;
    mImage = make<Image>(texture);
    mImage->setPivot(mImage->width() * pivot.x, mImage->height() * pivot.y);
    mImage->setTouchable(false);
    parent.addChild(mImage);
    mContainer->setTouchable(false);
}

void MapObject::update(double) {
    // The fade may remove the halo, so it runs before the halo is checked. Refitting in each frame
    // lets the ring follow the map's zoom.
    if (mFadeOutStartTime)
        fadeHighlight();
    if (mHighlightImage)
        fitHalo();
}

void MapObject::startHighlight(bool keep, bool bigger) {
    // While a highlight is kept, further starts are ignored until a forced stop clears the flag.
    if (!mImage || mKeepHighlight || !mAllowSelection)
        return;
    mKeepHighlight = keep;
    if (keep && !mHighlightImage)
        showHalo(bigger);
    mImage->setScale(HIGHLIGHT_SCALE);
    mImage->setColorOffset(highlightOffset(1));
}

void MapObject::showHalo(bool bigger) {
    const Ref<Texture> halo = LibraryManager::getInstance()->getAsset("SpriteUIHighlightCity");
    if (!halo)
        return;
    mHighlightImage = make<Image>(halo);
    mHighlightImage->centerPivot();
    // Without `bigger`, the ring becomes as wide as the picture: a texture 120 wide and a halo 240
    // wide give a scale of 0.5.
    if (bigger)
        mHaloScale = 2 * HIGHLIGHT_SCALE;
    else if (mTexture && mTexture->width() > 0)
        mHaloScale = HALO_REACH * mTexture->width() / halo->width();
    else
        mHaloScale = 1;
    // Index 0 puts the halo behind whatever the container already holds.
    mContainer->addChildAt(mHighlightImage, 0);
    fitHalo();
}

void MapObject::fitHalo() {
    // The width on the display is the halo's width times its own scale times the map's. With a
    // halo 300 wide, a map scale of 0.25 and an interface scale of 1, the least scale is 150 /
    // (300 * 0.25) = 2, which replaces a smaller mHaloScale.
    const double mapScale = std::abs(mContainer->globalTransform().a);
    const double haloWidth = mHighlightImage->texture() ? mHighlightImage->texture()->width() : 0;
    double scale = mHaloScale;
    if (mapScale > 0 && haloWidth > 0)
        scale = std::max(scale, HALO_MIN_WIDTH * FXUI::getInstance()->scaleX() / (haloWidth * mapScale));
    mHighlightImage->setScale(scale);
}

void MapObject::stopHighlight(bool force) {
    if (!mImage || !mAllowSelection || (mKeepHighlight && !force))
        return;
    mKeepHighlight = false;
    mFadeOutStartTime = nowMs();
}

void MapObject::fadeHighlight() {
    // The square root makes the fade quick at first: after 50 of the 200 ms it gives sqrt(0.25) =
    // 0.5, so half the effect is already gone. The cap at 1.0 is what lets the end be tested by
    // exact equality below.
    const double faded = std::min(1.0, std::sqrt(double(nowMs() - *mFadeOutStartTime) / HIGHLIGHT_FADE_MS));
    mImage->setColorOffset(highlightOffset(1 - faded));
    mImage->setScale(Utils::lerp(HIGHLIGHT_SCALE, 1, faded));
    if (mHighlightImage)
        mHighlightImage->setAlpha(1 - faded);
    if (faded == 1) {
        mFadeOutStartTime.reset();
        mHighlightImage = kill(mHighlightImage);
    }
}

Ref<FXElement> MapObject::getTFTemplate() const {
    return {};
}

void MapObject::createLabel() {
    const Ref<FXElement> source = getTFTemplate();
    const Ref<FXText> style = source ? source->getTextByName("mTextName") : nullptr;
    if (!style)
        return;
    mNameTF = style->createLabel(getShortName(), style->textSize() * FXUI::getInstance()->scaleX(), LABEL_COLOR);
    mNameTF->setTouchable(false);
    mNameTF->centerPivot();
    mNameTF->setPosition(mPosition.x, mPosition.y + getYOffset());
}

void MapObject::onShow(bool add) {
    mVisible = true;
    // The label is built once and kept while hidden, since onHide only detaches it. One built
    // without `add` stays unattached until a later show with `add`.
    if (isObjectWithTF() && !mNameTF) {
        createLabel();
    } else if (mNameTF && !add) {
        mNameTF->setText(getShortName());
        mNameTF->centerPivot();
    }
    if (mNameTF && add)
        region()->getUILayer()->addChild(mNameTF);
    updateShowName();
    dispatchEvent(MAP_OBJECT_SHOWN, this);
}

void MapObject::relabel() {
    if (mNameTF) {
        mNameTF->setText(getShortName());
        mNameTF->centerPivot();
    }
    updateShowName();
}

void MapObject::onHide() {
    mVisible = false;
    Utils::removeFromParent(mNameTF);
    dispatchEvent(MAP_OBJECT_HIDDEN, this);
}

void MapObject::showName(bool show) {
    if (mNameTF)
        mNameTF->setVisible(show);
}

std::optional<Rect> MapObject::nameBounds() const {
    if (!mNameTF || !mNameTF->visible())
        return std::nullopt;
    return mNameTF->bounds();
}

void MapObject::dispose() {
    mData.reset();
    mInitData = {};
    // The fade time must go together with the picture, because fadeHighlight uses mImage without
    // checking it.
    mFadeOutStartTime.reset();
    mImage = kill(mImage);
    mHighlightImage = kill(mHighlightImage);
    mNameTF = kill(mNameTF);
    kill(mContainer);
    mTexture = nullptr;
    RootObject::dispose();
}
