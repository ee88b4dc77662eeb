/*
 * Feeds a progress bar's fraction, colour, size, hole ratio and starting edge to a pie renderer
 * that takes the place of the element's 2D layer; calc() passes on all of them, applyAlpha() the
 * alpha alone, which is 0 while hidden.
 */
#include "system/UI/fxUI/FXPieChart.h"

#include "system/graphics3D/PieChart.h"

FXPieChart::FXPieChart(const Ref<FXLibrary>& library) : FXProgressBar(library), mRenderer(make<PieChart>()) {
    replaceLayer2D(mRenderer);
}

void FXPieChart::applyAlpha() {
    mRenderer->setAlpha(getAbsoluteVisibility() ? passedAlpha() : 0);
}

void FXPieChart::calc() {
    FXProgressBar::calc();
    mRenderer->setProgress(percentage());
    mRenderer->setColor(getAbsoluteColor());
    mRenderer->setAlpha(getAbsoluteVisibility() ? passedAlpha() : 0);
    mRenderer->setSize(getAbsoluteWidth(), getAbsoluteHeight());
    mRenderer->setInnerRadiusRatio(innerRadiusRatio());
    mRenderer->setOriginY(originY() == FXLayout::BOTTOM ? PieChart::ORIGIN_Y_BOTTOM : PieChart::ORIGIN_Y_TOP);
}

void FXPieChart::dispose() {
    mRenderer->dispose();
    FXProgressBar::dispose();
}
