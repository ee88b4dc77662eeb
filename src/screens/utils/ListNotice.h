#pragma once

#include "base/Ref.h"

#include <string_view>

class FXElement;
class FXScreen;

/// The row that a list shows while it has nothing to list: a text, without the label above it.
Ref<FXElement> emptyListNotice(const FXScreen& screen, std::string_view text);
