/*
 * Gets one file from `HttpClient` or, for other addresses, from `Archive` in the background, and
 * passes the bytes or the reason of the failure to one of two callbacks. `onCreate` picks the way,
 * and both ways end in `finish`.
 */
#include "platform/io/FileLoader.h"

#include "base/Log.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/HttpClient.h"

Ref<FileLoader> FileLoader::load(std::string_view url, const Handler& onLoaded, const Handler& onFailed) {
    return make<FileLoader>(url, onLoaded, onFailed);
}

FileLoader::FileLoader(std::string_view url, const Handler& onLoaded, const Handler& onFailed)
    : mUrl(url), mOnLoaded(onLoaded), mOnFailed(onFailed) {}

void FileLoader::dispose() {
    mOnLoaded = nullptr;
    mOnFailed = nullptr;
    Object::dispose();
}

void FileLoader::onCreate() {
    if (isWebAddress(mUrl))
        HttpClient::instance()->send({.url = mUrl}, {this, &FileLoader::onResponse});
    else
        readFromArchive();
}

void FileLoader::readFromArchive() {
    struct Outcome {
        std::optional<std::string> bytes;
        std::string error;
    };
    // Shared by both lambdas, so it outlives this method. It has no lock and relies on `deliver`
    // starting after `read` has ended. `read` has its own copy of the address and does not touch
    // the loader.
    const auto outcome = std::make_shared<Outcome>();
    const auto read = [outcome, path = mUrl] { outcome->bytes = Archive::read(path, &outcome->error); };
    const auto deliver = [this, outcome] {
        if (outcome->bytes) {
            finish(mOnLoaded, *outcome->bytes);
        } else {
            logError("cannot load {}: {}", mUrl, outcome->error);
            finish(mOnFailed, outcome->error);
        }
    };
    EventLoop::instance()->runInBackground(read, {this, deliver});
}

void FileLoader::onResponse(const HttpResponse& response) {
    if (response.ok()) {
        finish(mOnLoaded, response.body);
    } else {
        logWarning("cannot load {}: {}", mUrl, response.errorText);
        finish(mOnFailed, response.errorText);
    }
}

// The handler is a copy, because `dispose` empties the member it came from.
void FileLoader::finish(Handler handler, const std::string& outcome) {
    dispose();
    handler(outcome);
}
