#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXScreen;

/// An engine of an era: picture, name, capacity, speed, reliability, acceleration and the goods it carries.
class EraChangeTrainContainer final : public FXElement {
public:
    EraChangeTrainContainer(const FXScreen& library, const Value& engine, const std::vector<int>& goods);
};
