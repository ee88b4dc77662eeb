#pragma once

#include "base/PendingCallback.h"

#include <string>
#include <string_view>

struct HttpResponse;

/// Loads one whole file from the `Archive`, or from an http(s) address, without blocking. It keeps itself and the
/// callbacks' owners alive until it ends; disposing it cancels the load.
class FileLoader final : public Object {
public:
    /// Gets the bytes, or the reason of the failure.
    using Handler = Callback<const std::string&>;

    /// Calls one of the two on a later turn. A file missing from the archive is logged as an error, so ask
    /// `Archive::exists` first for one that is optional.
    static Ref<FileLoader> load(std::string_view url, const Handler& onLoaded, const Handler& onFailed = {});

    FileLoader(std::string_view url, const Handler& onLoaded, const Handler& onFailed);

    void dispose() override;

private:
    void onCreate() override;
    void readFromArchive();
    void onResponse(const HttpResponse& response);
    void finish(Handler handler, const std::string& outcome);

    std::string mUrl;
    PendingCallback<const std::string&> mOnLoaded;
    PendingCallback<const std::string&> mOnFailed;
};
