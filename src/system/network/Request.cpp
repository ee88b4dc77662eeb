/*
 * Sends one game-server call as a JSON POST and turns whatever comes back into a single report to
 * the caller. load sends, onResponse separates answers from connection failures, and onAnswer
 * sorts answers into no reply, critical error, exception or success. Failures are also announced
 * as events through ServerInterface. A connection failure may lead back to load after a delay;
 * every other path ends with onRequestFinished, after the handlers have run.
 */
#include "system/network/Request.h"

#include "base/Base64Encoder.h"
#include "base/Clock.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/md5.h"
#include "enums/browsergame/ErrorCodes.h"
#include "platform/io/Settings.h"
#include "platform/loop/FaultBarrier.h"
#include "platform/net/HttpClient.h"
#include "system/basic/Globals.h"
#include "system/network/ServerInterface.h"

#include <algorithm>

namespace {

constexpr int ERRORCODE_CRITICAL = 1;
constexpr const char* NO_REPLY_MESSAGE = "The server sent an empty answer";

/// Those who hear of every successful answer.
struct AnswerObservers final : Object {
    // One slot per kind: setting a callback replaces the earlier one for all requests.
    Callback<const Value&> infoCallback;
    Callback<const std::string&, const std::string&> staticSuccessCallback;
};

// All five fields must be there. A body with only a "message" still counts as an ordinary answer.
bool isExceptionRecord(const Value& body) {
    constexpr const char* FIELDS[] = {"type", "file", "message", "line", "number"};
    return std::ranges::all_of(FIELDS, [&](const char* field) { return body.has(field); });
}

// Recursion deepens the indent by four spaces per level and stops at values of size 0, which are
// written on one line. Members of a list are written without their keys.
std::string toIndentedJson(const Value& value, const std::string& indent = "\n") {
    if (value.size() == 0)
        return toJson(value);
    const std::string inner = indent + "    ";
    std::vector<std::string> lines;
    for (const auto& [key, member] : value.members())
        lines.push_back(inner + (value.isRecord() ? toJson(key) + ": " : "") + toIndentedJson(member, inner));
    const std::string content = join(lines, ",") + indent;
    return value.isRecord() ? "{" + content + "}" : "[" + content + "]";
}

void announceServerError(const char* event, const Value& details) {
    ServerInterface::getInstance()->dispatchEvent(event, details);
}

} // namespace

Request::Request(int id, Call call) : mID(id), mCall(std::move(call)) {}

void Request::setInfoObjectCallback(const Callback<const Value&>& func) {
    Singleton<AnswerObservers>::instance()->infoCallback = func;
}

void Request::setStaticSuccessCallback(const Callback<const std::string&, const std::string&>& func) {
    Singleton<AnswerObservers>::instance()->staticSuccessCallback = func;
}

// Runs for the first try and for each retry, so the send time, and with it the response time,
// belongs to the latest try.
void Request::load() {
    mCall.delayedCall = false;
    mWasSent = true;
    mSendStartTime = nowMs();
    const HttpRequest request = buildHttpRequest();
    // Never the body: login tokens travel in the parameters.
    logDebug("request {}: {}", mID, request.url);
    mLoader = HttpClient::instance()->send(request, {this, &Request::onResponse});
}

// Stops the transfer and drops the handlers, so the request no longer holds what they captured.
void Request::dispose() {
    mLoader = kill(mLoader);
    mCall.cbSuccess = nullptr;
    mCall.cbFail = nullptr;
    mCall.additionalData = {};
    mData = {};
    mInfoObject = {};
    RootObject::dispose();
}

HttpRequest Request::buildHttpRequest() const {
    const Settings& settings = Settings::current();
    // The hash is taken over the JSON of this same value that goes into the body, so both must be
    // built from it with the same serializer.
    const Value parameters = mCall.parameters;
    return {
        .method = HttpRequest::Method::POST,
        .url = fmt::format("{}flash.php?interface={}Interface&method={}",
                           LaunchVars::get(LaunchVars::GAME_SERVER_URL).toString(), getInterface(), getFunction()),
        .headers = {{"Content-Type", "application/json"},
                    {"Accept", "application/json"},
                    {"Authorization",
                     "Basic " + base64Encode(settings.gameServerUser + ":" + settings.gameServerPassword)}},
        .body = toJson(Value::record(
            {{"client", 1}, {"checksum", -1}, {"parameters", parameters}, {"hash", md5::encrypt(toJson(parameters))}})),
        .sendAtMostOnce = !mCall.repeatCall || !onlyReads(),
    };
}

// A retry happens only when the response is not ok and has no text; an error page goes to onAnswer
// and ends the call.
void Request::onResponse(const HttpResponse& response) {
    mLoader = nullptr;
    // An error status that comes with a text is an answer, if a poor one.
    if (response.ok() || !response.body.empty())
        onAnswer(response.body);
    else
        onConnectionFailure(response);
}

void Request::onAnswer(const std::string& text) {
    mResponseTime = static_cast<int>(nowMs() - mSendStartTime);
    // Counts UTF-16 units, not bytes.
    mSize = utf16Length(text);
    // Text that does not parse leaves mData alone, and the record test below then sends it to
    // onNoReply.
    if (const std::optional<Value> parsed = parseJson(text))
        mData = *parsed;

    // The order matters: a critical code wins even if the body also looks like an exception
    // record. Any other code with an ordinary body is a success.
    if (!mData.isRecord() || !mData.has("Errorcode"))
        onNoReply(text);
    else if (mData["Errorcode"].toInt() == ERRORCODE_CRITICAL)
        onCriticalError();
    else if (isExceptionRecord(mData["Body"]))
        onServerException();
    else
        onSuccess();
    mCallTime = nowMs();
    // Comes last, when the outcome has been reported and the timings are set.
    ServerInterface::getInstance()->onRequestFinished(*this);
}

void Request::onNoReply(const std::string& text) {
    // An error page, a gateway's or rate limiter's JSON, or nothing at all: the function's outcome is unknown, and the
    // caller must not wait for it.
    mData = {};
    // The raw text is passed on as the message, with a fixed sentence in place of an empty one.
    announceServerError(ServerInterface::CRITICAL_ERROR_EVENT,
                        Value::record({{"ID", 0}, {"message", text.empty() ? NO_REPLY_MESSAGE : text}}));
    report(mCall.cbFail, ErrorCodes::NONE);
}

// The event goes out before the caller's failure handler runs. The trace is only logged and is not
// part of the event.
void Request::onCriticalError() {
    const Value body = mData["Body"];
    if (body.has("trace"))
        logDebug("{}", body["trace"].toString());
    announceServerError(ServerInterface::CRITICAL_ERROR_EVENT, Value::record({{"ID", ERRORCODE_CRITICAL},
                                                                              {"message", body["message"]},
                                                                              {"type", body["type"]},
                                                                              {"number", body["number"]}}));
    report(mCall.cbFail, ErrorCodes::NONE);
}

void Request::onServerException() {
    const Value body = mData["Body"];
    // The message carries the whole record as indented JSON, so file and line reach the listener
    // too.
    announceServerError(ServerInterface::SERVER_ERROR_EVENT, Value::record({{"ID", 0},
                                                                            {"message", toIndentedJson(body)},
                                                                            {"type", body["type"]},
                                                                            {"number", body["number"]},
                                                                            {"functionName", getFunction()}}));
    report(mCall.cbFail, ErrorCodes::NONE);
}

void Request::onSuccess() {
    const Ref<AnswerObservers> observers = Singleton<AnswerObservers>::instance();
    const Value infos = mData["Infos"];
    mInfoObject = infos;
    // Each observer has its own guard, so one that fails stops neither the other nor the caller's
    // success handler. The infos observer is skipped when the answer has none.
    if (infos)
        runGuarded("an answer's infos", [&] { observers->infoCallback(infos); });
    runGuarded("a successful call", [&] { observers->staticSuccessCallback(getInterface(), getFunction()); });
    report(mCall.cbSuccess, ErrorCodes::NONE);
}

bool Request::onlyReads() const {
    // The game server names what only reads "get...", and what only asks "is..." or "check...": the sign-in's
    // "isLoggedIn" must survive a lost reply as "getAccount" does.
    const std::string& function = getFunction();
    // The name alone decides, so a function that changes something must not start this way, or it
    // could be carried out twice.
    return function.starts_with("get") || function.starts_with("is") || function.starts_with("check");
}

// A call that may have reached the server is repeated only if it just reads; one that certainly
// did not arrive can be repeated whatever it does. Without repeatCall there is no second try.
bool Request::mayTryAgain(const HttpResponse& response) const {
    return mCall.repeatCall && (!response.mayHaveArrived || onlyReads());
}

void Request::onConnectionFailure(const HttpResponse& response) {
    const std::string& reason = response.errorText;
    // The count includes the first try: with a limit of 3, the first two failures can each bring a
    // retry and the third gives up.
    if (++mIOCount < MAX_TRIES && mayTryAgain(response)) {
        // Returns without a report or onRequestFinished, so the call stays open until a later try
        // settles it.
        delayCall(RETRY_DELAY_MS, {this, &Request::load});
        return;
    }
    logWarning("no connection for {}.{}: {}", getInterface(), getFunction(), reason);
    // Here the caller's handler runs before the event, unlike in the server error paths.
    report(mCall.cbFail, ErrorCodes::NO_CONNECTION);
    announceServerError(
        ServerInterface::SERVER_ERROR_EVENT,
        Value::record({{"ID", ErrorCodes::NO_CONNECTION},
                       {"message", "No connection\n\n" + reason + "\n\nnot found or connection lost"}}));
    ServerInterface::getInstance()->onRequestFinished(*this);
}

// The DataObject is built from the request as it stands, so the answer must be stored, or cleared,
// before this is called.
void Request::report(const ServerCallback& callback, int errorCode) {
    // Guarded here, so that a failing handler cannot keep the request's place in the queue.
    runGuarded(getInterface() + "." + getFunction(), [&] { callback(DataObject(*this, errorCode)); });
}
