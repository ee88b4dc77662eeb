#pragma once

#include <string>
#include <string_view>

/// The 20 raw bytes of the SHA-1 digest (FIPS 180-1).
std::string sha1(std::string_view bytes);
