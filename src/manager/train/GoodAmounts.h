#pragma once

#include <map>

/// A number of waggons for each good id.
using GoodAmounts = std::map<int, int>;
