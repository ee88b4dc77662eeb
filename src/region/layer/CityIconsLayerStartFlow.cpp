/*
 * Lays the city names over the start map. Each name is drawn from a template text of the UI
 * library, put in a container at the city's place and kept in a list, which every scale change
 * walks through. Labels get their scale only in setMapScale, so it has to be called after labels
 * are added.
 */
#include "region/layer/CityIconsLayerStartFlow.h"

#include "platform/text/TextField.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/LibraryManager.h"

namespace {

/// A name is set this much larger than it shows, so that it stays sharp.
constexpr double START_LABEL_OVERSAMPLING = 2;
constexpr std::uint32_t START_LABEL_COLOR = 0xFFFFFF;

} // namespace

CityIconsLayerStartFlow::CityIconsLayerStartFlow()
    : mTemplate(LibraryManager::getInstance()->getTemplate("tUICityName")->require<FXText>("mTextName")) {
    setTouchable(false);
}

void CityIconsLayerStartFlow::addCityButton(Point position, const std::string& name) {
    const Ref<TextField> text =
        mTemplate->createLabel(name, mTemplate->textSize() * START_LABEL_OVERSAMPLING, START_LABEL_COLOR);
    text->setPivot(text->width() / 2, 0);
    const auto label = make<DisplayContainer>();
    label->setX(std::trunc(position.x));
    label->setY(std::trunc(position.y));
    label->addChild(text);
    addChild(label);
    mLabels.push_back(label);
}

void CityIconsLayerStartFlow::setMapScale(double scale) {
    for (const Ref<DisplayContainer>& label : mLabels) {
        // The label's scale cancels both the map's scale and the oversampling: at a map scale of
        // 0.5 it is 1 / (2 * 0.5) = 1, at 2 it is 0.25.
        label->setScaleX(1 / (START_LABEL_OVERSAMPLING * scale));
        label->setScaleY(label->scaleX());
    }
}

void CityIconsLayerStartFlow::dispose() {
    mTemplate = nullptr;
    mLabels.clear();
    DisplayContainer::dispose();
}
