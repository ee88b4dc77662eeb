#pragma once

class PropertyMap;

/// The last step of every property look-up. `FXUI` offers access by key, and each new root starts it afresh.
PropertyMap& propertyDefaults();
void resetPropertyDefaults();
