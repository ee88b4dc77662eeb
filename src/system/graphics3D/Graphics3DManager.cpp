#include "system/graphics3D/Graphics3DManager.h"

#include "base/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/gpu/GpuContext.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/FaultBarrier.h"
#include "platform/scene/DirectionalLight.h"
#include "platform/scene/View3D.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/manager/BitmapFontManager.h"

#include <algorithm>
#include <cmath>

namespace {

/// A picture stretched over its bounds may let the layers below show through at its outermost pixels.
constexpr double COVER_EDGE = 2;
/// How close to a pixel's centre an edge may come and still be taken as on the side that it seems to be.
constexpr double PIXEL_MARGIN = 1.0 / 16;

/// What a cover's picture hides of the layers below it, in stage pixels.
Rect hiddenArea(const DisplayObject& picture, Point stage) {
    const Rect bounds = picture.globalBounds();
    const auto* image = dynamic_cast<const Image*>(&picture);
    const Texture* texture = image ? image->texture().get() : nullptr;
    const Transform2D placement = picture.globalTransform();
    if (texture && placement.b == 0 && placement.c == 0 &&
        texture->content() == Rect{0, 0, texture->width(), texture->height()} &&
        texture->storage().isOpaque(texture->source())) {
        // Opaque to its edges, it paints every pixel whose centre it covers; one that a rounding could move is not
        // counted.
        const auto painted = [](double from, double to, double limit) {
            return std::pair{std::max(std::floor(from + PIXEL_MARGIN - 0.5) + 1, 0.0),
                             std::min(std::ceil(to - PIXEL_MARGIN - 0.5), limit)};
        };
        const auto [left, right] = painted(bounds.x, bounds.right(), stage.x);
        const auto [top, bottom] = painted(bounds.y, bounds.bottom(), stage.y);
        return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
    }
    const Rect area = bounds.inflated(-COVER_EDGE, -COVER_EDGE);
    // The sheets repeat each picture's edge round it, so one that reaches the window's edge paints up to it.
    const double left = bounds.x <= 0 ? 0 : area.x;
    const double top = bounds.y <= 0 ? 0 : area.y;
    const double right = bounds.right() >= stage.x ? stage.x : area.right();
    const double bottom = bounds.bottom() >= stage.y ? stage.y : area.bottom();
    return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

Point currentStageSize() {
    const Ref<Stage> stage = Stage::getInstance();
    return {double(stage->stageWidth()), double(stage->stageHeight())};
}

/// The profiles differ in how large a texture may be.
int textureSizeNeededBy(std::string_view profile) {
    if (profile == Graphics3DManager::PROFILE_BASELINE_EXTENDED)
        return 4096;
    return profile == Graphics3DManager::PROFILE_BASELINE ? 2048 : 1024;
}

} // namespace

Ref<Graphics3DManager> Graphics3DManager::getInstance() {
    return Singleton<Graphics3DManager>::instance();
}

void Graphics3DManager::dispose() {
    for (const Ref<Layer2D>& layer : std::exchange(mLayers2D, {}))
        layer->dispose();
    clearLayer2DInstances();
    mCovers.clear();
    kill(std::exchange(m3DView, nullptr));
    mLightContainer = nullptr;
    mLightPicker = nullptr;
    mPreDrawEvent = Event(PRE_DRAW_EVENT); // a dispatched event refers to its dispatcher
    mDrawEvent = Event(DRAW_EVENT);
    mPost3DDrawEvent = Event(POST_3D_DRAW_EVENT);
    BasicSingleton::dispose();
}

void Graphics3DManager::init(const Callback<>& onFinished, const Value& settings) {
    mInitFinishedCB = onFinished;
    mProxySettings = {};
    if (settings.has("profile"))
        mProxySettings.profile = settings["profile"].toString();
    if (settings.has("color"))
        mProxySettings.color = toUint32(settings["color"].toNumber());
    initProxies();
}

void Graphics3DManager::finishInit() {
    std::exchange(mInitFinishedCB, nullptr)();
}

void Graphics3DManager::initProxies() {
    if (GpuContext::exists() && getProxy().maxTextureSize() < textureSizeNeededBy(mProxySettings.profile))
        onContextFailed();
    else
        onContextCreated();
}

void Graphics3DManager::onContextFailed() {
    std::string& profile = mProxySettings.profile;
    if (profile != PROFILE_BASELINE_EXTENDED && profile != PROFILE_BASELINE) {
        logError("the GPU is too weak for the game");
        return;
    }
    profile = profile == PROFILE_BASELINE_EXTENDED ? PROFILE_BASELINE : PROFILE_BASELINE_CONSTRAINED;
    initProxies();
}

void Graphics3DManager::onContextCreated() {
    kill(m3DView);
    m3DView = make<View3D>();
    mLightContainer = make<Object3D>();
    m3DView->scene()->addChild(mLightContainer);
    setLight(make<DirectionalLight>());
    EventLoop::instance()->post({this, &Graphics3DManager::finishInitialization});
}

void Graphics3DManager::initListeners() {
    const Ref<Stage> stage = Stage::getInstance();
    stage->addEventListener(Stage::ENTER_FRAME, {this, &Graphics3DManager::onEnterFrame});
    stage->addEventListener(Stage::RESIZE, {this, &Graphics3DManager::onStageResize});
}

void Graphics3DManager::finishInitialization() {
    initListeners();
    onStageResize();
    mInitFinishedCB();
}

void Graphics3DManager::tempReleaseListener() {
    Stage::getInstance()->removeEventListenersOf(this);
    GpuContext::requestRedraw();
}

GpuContext& Graphics3DManager::getProxy() const {
    return GpuContext::current();
}

void Graphics3DManager::setBackgroundColor(uint32_t color) {
    mProxySettings.color = color;
    GpuContext::requestRedraw();
}

void Graphics3DManager::add3DObject(const Ref<Object3D>& container) {
    if (container)
        m3DView->scene()->addChild(container);
}

void Graphics3DManager::setLight(const Ref<DirectionalLight>& light) {
    mLightContainer->removeChildren();
    mLightContainer->addChild(light);
    mLightPicker = make<LightPicker>(light);
}

Ref<Layer2D> Graphics3DManager::addLayer2D(Layer2D::RootFactory createRoot, bool before3D, int index) {
    const auto layer = make<Layer2D>(std::move(createRoot));
    layer->start();
    enableLayer2D(layer);
    BitmapFontManager::getInstance()->registerBitmapFonts();
    std::vector<Ref<Layer2D>>& layers = before3D ? mPreLayers2D : mPostLayers2D;
    layers.insert(index < 0 || index > std::ssize(layers) ? layers.end() : layers.begin() + index, layer);
    mLayers2D.push_back(layer);
    onStageResize();
    return layer;
}

void Graphics3DManager::addExistingLayer2D(const Ref<Layer2D>& layer) {
    mPostLayers2D.push_back(layer);
    enableLayer2D(layer);
}

void Graphics3DManager::removeLayer2D(const Ref<Layer2D>& layer) {
    enableLayer2D(layer, false);
    for (std::vector<Ref<Layer2D>>* layers : {&mLayers2D, &mPreLayers2D, &mPostLayers2D})
        std::erase(*layers, Ref<Layer2D>(layer));
}

void Graphics3DManager::clearLayer2DInstances() {
    mLayers2D.clear();
    mPreLayers2D.clear();
    mPostLayers2D.clear();
    mEnabledDic.clear();
    GpuContext::requestRedraw();
}

void Graphics3DManager::enableLayer2D(const Ref<Layer2D>& layer, bool enable) {
    if (!layer || enable == isLayer2DEnabled(layer))
        return;
    if (enable)
        mEnabledDic.push_back(layer);
    else
        std::erase(mEnabledDic, Ref<Layer2D>(layer));
    GpuContext::requestRedraw();
}

bool Graphics3DManager::isLayer2DEnabled(const Ref<Layer2D>& layer) const {
    return std::find(mEnabledDic.begin(), mEnabledDic.end(), layer) != mEnabledDic.end();
}

void Graphics3DManager::onEnterFrame() {
    const bool drawing = GpuContext::exists();
    if (drawing && coversHideTheWindow())
        getProxy().leaveClearOut();
    else if (drawing)
        getProxy().clear(mProxySettings.color);
    mMapCovers.reset();
    dispatchEvent(mPreDrawEvent);
    drawLayers(mPreLayers2D, true);
    // The map's pixels, most of the frame's, are drawn while the rest is set up. The rest goes as one piece: the
    // renderer's threads take each piece handed on together and all wait for its last pixels, so the small pieces of
    // the 3D view, the smoke and the interface would each leave them waiting, and they are set up before the map's
    // pixels are done.
    if (drawing)
        getProxy().drawAhead();
    dispatchEvent(mDrawEvent);
    m3DView->render(boundMapToCovers());
    dispatchEvent(mPost3DDrawEvent);
    if (drawing)
        getProxy().setScreenBounds(std::nullopt);
    mMapCovers.reset();
    drawLayers(mPostLayers2D);
    recordCovers();

    // A map's own passes move by the clock, unknown to the display list.
    if (std::ranges::any_of(mPreLayers2D, [this](const Ref<Layer2D>& layer) { return isLayer2DEnabled(layer); }))
        GpuContext::requestRedraw();
}

void Graphics3DManager::drawLayers(const std::vector<Ref<Layer2D>>& layers, bool underCovers) {
    const std::function<std::vector<Rect>()> hidden = [this] { return boundMapToCovers(); };
    // A layer's frame may add or drop layers.
    for (size_t i = 0; i < layers.size(); ++i) {
        if (const Ref<Layer2D> layer = layers[i]; isLayer2DEnabled(layer))
            runGuarded("a layer's frame", [&] { layer->nextFrame(underCovers ? hidden : nullptr); });
    }
}

std::vector<Rect> Graphics3DManager::boundMapToCovers() {
    // A frame that is not drawn hides nothing.
    if (!GpuContext::exists() || !getProxy().isDrawing())
        return {};
    if (!mMapCovers) {
        mMapCovers = coveredAreas();
        const Point size = currentStageSize();
        getProxy().setScreenBounds(
            mMapCovers->empty() ? std::nullopt : std::optional(uncoveredPart({0, 0, size.x, size.y}, *mMapCovers)));
    }
    return *mMapCovers;
}

bool Graphics3DManager::coversHideTheWindow() const {
    // A map's layer takes the covers only once it has moved on.
    if (!getProxy().isDrawing() ||
        std::ranges::any_of(mPreLayers2D, [this](const Ref<Layer2D>& layer) { return isLayer2DEnabled(layer); }))
        return false;
    const std::vector<Rect> covered = coveredAreas();
    const Point size = currentStageSize();
    return !covered.empty() && uncoveredPart({0, 0, size.x, size.y}, covered).isEmpty();
}

Rect Graphics3DManager::uncoveredPart(const Rect& window, const std::vector<Rect>& covered) {
    Rect left = window;
    for (bool cut = true; cut && !left.isEmpty();) {
        cut = false;
        for (const Rect& area : covered) {
            const bool acrossX = area.x <= left.x && area.right() >= left.right();
            const bool acrossY = area.y <= left.y && area.bottom() >= left.bottom();
            Rect kept = left;
            if (acrossY && area.x <= left.x && area.right() > left.x)
                kept = {area.right(), left.y, left.right() - area.right(), left.height};
            else if (acrossY && area.right() >= left.right() && area.x < left.right())
                kept = {left.x, left.y, area.x - left.x, left.height};
            else if (acrossX && area.y <= left.y && area.bottom() > left.y)
                kept = {left.x, area.bottom(), left.width, left.bottom() - area.bottom()};
            else if (acrossX && area.bottom() >= left.bottom() && area.y < left.bottom())
                kept = {left.x, left.y, left.width, area.y - left.y};
            if (kept != left) {
                left = kept.isEmpty() ? Rect{} : kept;
                cut = true;
            }
        }
    }
    return left;
}

void Graphics3DManager::addCover(const Ref<FXElement>& element) {
    if (element && std::ranges::none_of(mCovers, [&](const Cover& cover) { return cover.element.get() == element; }))
        mCovers.push_back({.element = element});
}

void Graphics3DManager::removeCover(const FXElement& element) {
    std::erase_if(mCovers, [&](const Cover& cover) { return cover.element.get() == &element; });
}

void Graphics3DManager::readHolders(const FXElement& element, std::vector<Cover::Holder>& holders) const {
    element.sizesUpTheChain(mHolderSizes);
    holders.clear();
    auto size = mHolderSizes.begin();
    for (const FXElement* holder = &element; holder; holder = holder->parent().get(), ++size)
        holders.push_back({holder, holder->x(), holder->y(), size->first, size->second, holder->scaleX(),
                           holder->scaleY(), holder->alpha(), holder->visible()});
}

/// Once the interface has been drawn: where each cover hid the layers below it in full.
void Graphics3DManager::recordCovers() {
    std::erase_if(mCovers, [](const Cover& cover) { return !cover.element.get() || !cover.element->isValid(); });
    for (Cover& cover : mCovers) {
        cover.area.reset();
        const Ref<FXElement> element = cover.element.lock();
        if (!element->isAddedToStage() || !element->getAbsoluteVisibility() || element->getAbsoluteAlpha() < 1)
            continue;
        // What the display list drew: opaque and unclipped all the way up, in a layer above the map.
        const Ref<DisplayObject> picture = element->getLayer2DDisplayObject();
        bool opaque = true;
        for (Ref<DisplayObject> object = picture; object && opaque; object = object->parent()) {
            opaque = object->visible() && object->alpha() >= 1 && !object->mask() && !object->clipRect() &&
                     (object->blendMode() == BlendMode::AUTO || object->blendMode() == BlendMode::NORMAL);
        }
        const Ref<Layer2D> layer = picture->layer();
        if (!opaque || !layer || !isLayer2DEnabled(layer) ||
            std::ranges::find(mPostLayers2D, layer) == mPostLayers2D.end())
            continue;
        const Rect area = hiddenArea(*picture, currentStageSize());
        if (area.isEmpty())
            continue;
        cover.area = area;
        cover.stageSize = currentStageSize();
        readHolders(*element, cover.holders);
    }
}

std::vector<Rect> Graphics3DManager::coveredAreas() const {
    std::vector<Rect> areas;
    for (const Cover& cover : mCovers) {
        const FXElement* element = cover.element.get();
        // Whatever moves, hides or fades it in the interface's next update has been asked for by now.
        if (!cover.area || !element || !element->isValid() || !element->isAddedToStage() ||
            cover.stageSize != currentStageSize())
            continue;
        readHolders(*element, mHoldersNow);
        if (mHoldersNow == cover.holders)
            areas.push_back(*cover.area);
    }
    return areas;
}

void Graphics3DManager::onStageResize() {
    const Ref<Stage> stage = Stage::getInstance();
    if (m3DView)
        m3DView->setSize(stage->stageWidth(), stage->stageHeight());
    for (const Ref<Layer2D>& layer : std::vector(mLayers2D))
        layer->setStageSize(stage->stageWidth(), stage->stageHeight());
}
