#pragma once

#include "manager/properties/PropertyManager.h"

/// The properties of a normal world.
class PropertyManagerDefault final : public PropertyManager {
public:
    PropertyManagerDefault() : PropertyManager(TableSet::DEFAULT) {}
};
