/*
 * Wraps a ready-made radio button in a list row. The row keeps no fields of its own: the button is
 * its first child and the city is that button's data, so the getters read both back from there.
 */
#include "screens/startflow/container/StartFlowCityContainer.h"

#include "region/objects/CityStartFlow.h"
#include "system/UI/fxUI/FXRadioButton.h"

StartFlowCityContainer::StartFlowCityContainer(const Ref<FXRadioButton>& button, const Ref<CityStartFlow>& city,
                                               const std::string& label) {
    setName("tCityRow");
    button->require("mImgMore")->dispose();
    button->setText(label);
    button->setData(city);
    addChild(button);
    setRelativeWidth(100);
    setHeight(button->height());
}

Ref<FXRadioButton> StartFlowCityContainer::container() const {
    // Relies on the button being child 0, so nothing may be inserted before it.
    return getChildAt(0).as<FXRadioButton>();
}

Ref<CityStartFlow> StartFlowCityContainer::city() const {
    return container()->data().as<CityStartFlow>();
}

void StartFlowCityContainer::select(bool selected) {
    container()->setPressed(selected);
    container()->updateState();
}
