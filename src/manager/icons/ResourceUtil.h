#pragma once

#include "base/Ref.h"

#include <string>

class FXElement;

/// The icons of the goods.
class ResourceUtil final {
public:
    static constexpr int SIZE_SMALL = 0;
    static constexpr int SIZE_MEDIUM = 1;

    ResourceUtil() = delete;

    static std::string getIconName(int resource, int size = SIZE_MEDIUM);
    /// Always the medium icon: the element scales it.
    static void setIcon(const Ref<FXElement>& image, int resource);
};
