/*
 * Finds, reads and lists files through PhysicsFS, whose mounts are one state for the whole
 * process. The public methods take `sMountMutex`, shared for reading and alone for changing
 * mounts, while the helpers above them take no lock and rely on their caller's. The library starts
 * with the first mount, or the first zip unpacked from memory, and stops in `unmountAll`; lookups
 * made while it is stopped find nothing.
 */
#include "platform/io/Archive.h"

#include "base/Log.h"

#include <physfs.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Far above any real asset; a damaged zip may claim any size.
constexpr PHYSFS_sint64 MAX_ARCHIVE_FILE_BYTES = 256 << 20;

/// Shared by readers, and held alone while mounts change.
std::shared_mutex sMountMutex;

// Fetching the code also clears it, so call this once, right after the failure.
const char* lastArchiveError() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

bool startArchiveLibrary() {
    // Starting PhysicsFS a second time is an error, hence the question first.
    return PHYSFS_isInit() || PHYSFS_init(nullptr);
}

std::optional<std::string> failArchiveRead(std::string* error, const char* reason) {
    if (error)
        *error = reason;
    return std::nullopt;
}

// A folder gives false, as does a library that is not started.
bool isArchiveFile(const std::string& path) {
    PHYSFS_Stat status;
    return PHYSFS_isInit() && PHYSFS_stat(path.c_str(), &status) && status.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> readArchiveFile(const std::string& path, std::string* error) {
    if (!isArchiveFile(path))
        return failArchiveRead(error, "no such file in the archive");
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()), &PHYSFS_close);
    if (!file)
        return failArchiveRead(error, lastArchiveError());
    const PHYSFS_sint64 size = PHYSFS_fileLength(file.get());
    // PhysicsFS gives -1 for a length it cannot tell. The test comes before the allocation, which
    // would otherwise take its size from the file.
    if (size < 0 || size > MAX_ARCHIVE_FILE_BYTES)
        return failArchiveRead(error, "the file's size is implausible");
    std::string bytes(size, '\0');
    // A short count and the -1 of an error both fail here. An empty file passes and gives empty
    // text, not nothing.
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size)
        return failArchiveRead(error, "the file is damaged");
    return bytes;
}

/// The name in the first local header, which is where a zip begins.
std::string firstNameInZip(std::string_view zip) {
    constexpr size_t NAME_LENGTH_OFFSET = 26;
    constexpr size_t NAME_OFFSET = 30;
    if (!zip.starts_with("PK\3\4") || zip.size() < NAME_OFFSET)
        return "";
    // The length is two bytes, low byte first: 11 and 0 make 11, 1 and 1 make 257. The casts keep
    // bytes from 128 up from turning negative, and `substr` cuts a length that runs past the end.
    const size_t length = static_cast<unsigned char>(zip[NAME_LENGTH_OFFSET]) |
                          static_cast<unsigned char>(zip[NAME_LENGTH_OFFSET + 1]) << 8;
    return std::string(zip.substr(NAME_OFFSET, length));
}

} // namespace

bool Archive::mount(const std::string& folderOrZip) {
    const std::unique_lock lock(sMountMutex);
    if (startArchiveLibrary() && PHYSFS_mount(folderOrZip.c_str(), nullptr, false))
        return true;
    logError("cannot open the game's archive {}: {}", folderOrZip, lastArchiveError());
    return false;
}

void Archive::unmountAll() {
    const std::unique_lock lock(sMountMutex);
    // Drops all mounts at once. The lock waits for running reads to end.
    if (PHYSFS_isInit())
        PHYSFS_deinit();
}

bool Archive::exists(std::string_view path) {
    const std::shared_lock lock(sMountMutex);
    return isArchiveFile(std::string(path));
}

std::optional<std::string> Archive::read(std::string_view path, std::string* error) {
    const std::shared_lock lock(sMountMutex);
    return readArchiveFile(std::string(path), error);
}

std::vector<std::string> Archive::list(std::string_view folder) {
    const std::shared_lock lock(sMountMutex);
    std::vector<std::string> names;
    // Captures nothing, so that it converts to the plain C callback; the vector travels through
    // the data pointer.
    const auto collect = [](void* list, const char*, const char* name) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(name);
        return PHYSFS_ENUM_OK;
    };
    if (PHYSFS_isInit())
        PHYSFS_enumerate(std::string(folder).c_str(), collect, &names);
    // A name may come once from each mount that has it. `unique` drops equal neighbours, so the
    // sort must come first.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> Archive::firstEntryOfZip(std::string_view zipBytes) {
    constexpr const char* MOUNT_POINT = "unpacking";
    const std::string name = firstNameInZip(zipBytes);
    if (name.empty())
        return std::nullopt;
    // An anonymous file, because PhysicsFS 3.0 leaks on every mount from memory.
    const int file = memfd_create(MOUNT_POINT, MFD_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    // PhysicsFS mounts by path. Opening this one starts at offset 0, though the write leaves
    // `file` at its end.
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    std::optional<std::string> entry;
    // Held alone because the mount point is the same for all calls: two at once could read each
    // other's zip.
    const std::unique_lock lock(sMountMutex);
    if (write(file, zipBytes.data(), zipBytes.size()) == std::ssize(zipBytes) && startArchiveLibrary() &&
        PHYSFS_mount(path.c_str(), MOUNT_POINT, false)) {
        // `read` would lock the mutex again, which this thread already holds.
        entry = readArchiveFile(MOUNT_POINT + ("/" + name), nullptr);
        PHYSFS_unmount(path.c_str());
    }
    close(file);
    return entry;
}
