#pragma once

#include "base/Teardown.h"
#include "system/basic/RootObject.h"

/// Base of the objects of which there is one, reached through a static `getInstance` built on `Singleton`.
class BasicSingleton : public RootObject {};
