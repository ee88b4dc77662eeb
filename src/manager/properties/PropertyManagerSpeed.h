#pragma once

#include "manager/properties/PropertyManager.h"

/// The properties of a speed world.
class PropertyManagerSpeed final : public PropertyManager {
public:
    PropertyManagerSpeed() : PropertyManager(TableSet::SPEED) {}
};
