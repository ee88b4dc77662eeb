#pragma once

#include "system/UI/fxUI/FXElement.h"

class CityStartFlow;
class FXRadioButton;

/// A row of the list of home towns. Its button carries the city as its data.
class StartFlowCityContainer final : public FXElement {
public:
    StartFlowCityContainer(const Ref<FXRadioButton>& button, const Ref<CityStartFlow>& city, const std::string& label);

    Ref<FXRadioButton> container() const;
    Ref<CityStartFlow> city() const;
    void select(bool selected = true);
};
