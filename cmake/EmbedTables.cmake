# Run as a script: writes OUTPUT, a source file that holds every JSON document of FOLDER (see tables/EmbeddedTables.h).
file(GLOB documents ${FOLDER}/*.json)
foreach(document IN LISTS documents)
    cmake_path(GET document STEM name)
    file(READ ${document} json)
    string(APPEND rows "        {\"${name}\", R\"json(${json})json\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"tables/EmbeddedTables.h\"

std::span<const EmbeddedTable> embeddedTables() {
    using std::string_view_literals::operator\"\"sv;
    static constexpr EmbeddedTable TABLES[] = {
${rows}    };
    return TABLES;
}
")
