#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXScreen;

/// A factory type of an era: its picture, what it takes in and what it makes.
class EraChangeFactoryContainer final : public FXElement {
public:
    EraChangeFactoryContainer(const FXScreen& library, const Value& factory);
};
