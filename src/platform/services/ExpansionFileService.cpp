/*
 * Answers questions about the main archive by looking into the mounted `Archive`. Status and
 * download both rest on one check, which compares the version file with the number given to
 * `requestStatus`, so that call has to come before `startDownload`. Both answers are posted to the
 * event loop, so a caller can still add its listener after asking.
 */
#include "platform/services/ExpansionFileService.h"

#include "base/Numbers.h"
#include "base/Teardown.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"

namespace {

/// The file at the archive's root that holds its version.
constexpr std::string_view ARCHIVE_VERSION_FILE = "Zarventhal";

Ref<ExpansionFileService> sExpansionService;

} // namespace

Ref<ExpansionFileService> ExpansionFileService::instance() {
    if (!sExpansionService)
        install(make<ExpansionFileService>());
    return sExpansionService;
}

void ExpansionFileService::install(const Ref<ExpansionFileService>& service) {
    sExpansionService = service;
    // Dropping the reference here lets the next `instance` call install a fresh service.
    atTeardown([] { sExpansionService = nullptr; });
}

void ExpansionFileService::requestStatus(int mainVersion, int /*patchVersion*/) {
    mMainVersion = mainVersion;
    const bool found = hasMainArchive();
    reportLater(STATUS, Value::record({{"status", found ? "found" : "missing"}, {"main", found}, {"patch", false}}));
}

void ExpansionFileService::startDownload() {
    reportLater(STATE, Value::record({{"state", hasMainArchive() ? COMPLETED : FAILED}}));
}

std::optional<std::string> ExpansionFileService::fileUrl(std::string_view path, bool inMain) const {
    // A path that is no file itself still counts when something is listed under it.
    const std::string url = std::string(path.starts_with(Archive::ROOT_URL) ? "" : Archive::ROOT_URL).append(path);
    return inMain && (Archive::exists(url) || !Archive::list(url).empty()) ? std::optional(url) : std::nullopt;
}

void ExpansionFileService::reportLater(const char* type, Value report) {
    // Only the pointer `type` is captured, so its text must outlive the call, as the constants do.
    EventLoop::instance()->post({this, [this, type, report] { dispatchEvent(type, report); }});
}

bool ExpansionFileService::hasMainArchive() const {
    const auto version = Archive::read(ARCHIVE_VERSION_FILE);
    return version && parseLeadingInteger(*version) == mMainVersion;
}
