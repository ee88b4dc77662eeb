#pragma once

#include "platform/io/Archive.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <fstream>

/// An archive of the files that a test adds, mounted for as long as it lives.
class TestArchive {
public:
    TestArchive() {
        std::filesystem::create_directories(mFolder);
        Archive::mount(mFolder);
    }
    ~TestArchive() { Archive::unmountAll(); }

    const std::filesystem::path& folder() const { return mFolder; }

    void add(const std::string& path, std::string_view bytes) const {
        std::filesystem::create_directories((mFolder / path).parent_path());
        std::ofstream(mFolder / path, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path mFolder = scratchFolder() + "/archive";
};
