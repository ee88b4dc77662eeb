#pragma once

#include <span>
#include <string_view>

/// The text of one file of content/tables, named without its ".json".
struct EmbeddedTable {
    std::string_view name;
    std::string_view json;
};

/// Defined in a source file that the build generates (cmake/EmbedTables.cmake).
std::span<const EmbeddedTable> embeddedTables();
