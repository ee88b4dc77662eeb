/*
 * Draws the map in small, with a dot for each city added and four thin lines that frame the
 * visible part. `updateFrame` sizes the frame from the stage and the map's scale, and `framePos`
 * then moves it as the map scrolls. The second relies on the scale and the frame height stored by
 * the first, so after a zoom they must run in that order.
 */
#include "region/layer/Radar.h"

#include "base/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"

#include <algorithm>

namespace {

/// Radar pixels to a map pixel.
constexpr double RADAR_SCALE_X = double(Radar::WIDTH) / Radar::MAP_WIDTH;
// 230 / 28800 and 129 / 16200 are not quite equal, so each axis keeps its own factor.
constexpr double RADAR_SCALE_Y = double(Radar::HEIGHT) / Radar::MAP_HEIGHT;
constexpr double RADAR_ALPHA = 0.8;
/// From the upper right corner of the stage, in design pixels.
constexpr Point RADAR_MARGIN{32, 120};
constexpr double CITY_DOT_SIZE = 8;
constexpr double FRAME_LINE = 2;

} // namespace

Radar::Radar(const Ref<Texture>& texture) : mQB(make<QuadBatch>()), mFrame(make<DisplayContainer>()) {
    const auto background = make<Image>(texture);
    background->setSize(WIDTH, HEIGHT);
    background->setAlpha(RADAR_ALPHA);
    addChild(background);
    addChild(mQB);
    addChild(mFrame);
    setTouchable(false);
    updateFrame();
}

void Radar::addCityDot(double x, double y) {
    const auto dot = make<Image>(LibraryManager::getInstance()->getAsset("SpriteUIServerStateOffline"));
    dot->centerPivot();
    dot->setSize(CITY_DOT_SIZE, CITY_DOT_SIZE);
    dot->setPosition(x * RADAR_SCALE_X, y * RADAR_SCALE_Y);
    mQB->add(*dot);
}

void Radar::updateFrame(double scale) {
    const auto ui = FXUI::getInstance();
    setPosition(ui->getAbsoluteWidth() - WIDTH - RADAR_MARGIN.x * ui->scaleX(), RADAR_MARGIN.y * ui->scaleX());

    mScale = scale;
    // The stage shows its own width divided by the scale. A width of 1920 at a scale of 0.25 is
    // 7680 map pixels, and so 61 radar pixels.
    const double width = toInt32(ui->getAbsoluteWidth() * RADAR_SCALE_X / scale);
    const double height = mFrameHeight = toInt32(ui->getAbsoluteHeight() * RADAR_SCALE_Y / scale);
    mFrame->disposeChildren();
    for (const Rect& line : {Rect{0, 0, width, FRAME_LINE}, Rect{0, height - FRAME_LINE, width, FRAME_LINE},
                             Rect{0, 0, FRAME_LINE, height}, Rect{width - FRAME_LINE, 0, FRAME_LINE, height}}) {
        const auto quad = make<Quad>(line.width, line.height);
        quad->setPosition(line.x, line.y);
        mFrame->addChild(quad);
    }
}

void Radar::framePos(double x, double y) {
    // The map view moves left and up as it scrolls, hence the minus. At a scale of 0.5 an x of
    // -7200 means map pixel 14400, which is 115 on the radar. The upper bound on y keeps the
    // frame's lower edge inside the radar.
    mFrame->setPosition(-x * RADAR_SCALE_X / mScale,
                        std::min<double>(-y * RADAR_SCALE_Y / mScale, HEIGHT - mFrameHeight));
}
