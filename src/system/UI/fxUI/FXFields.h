#pragma once

#include "system/UI/fxUI/FXElement.h"

#include <array>
#include <span>
#include <string_view>

namespace FXFields {

/// Whether every name has an element in `found`; for `find`.
bool collect(const FXElement& root, std::span<const std::string_view> names, std::span<FXElement*> found,
             size_t& missing);

/// What `root.searchElementByName` gives for each name, or null, found in one walk of the subtree: for a row whose
/// making fills several of its fields.
template <size_t N>
std::array<FXElement*, N> find(const FXElement& root, const std::array<std::string_view, N>& names) {
    std::array<FXElement*, N> found{};
    size_t missing = N;
    collect(root, names, found, missing);
    return found;
}

} // namespace FXFields
