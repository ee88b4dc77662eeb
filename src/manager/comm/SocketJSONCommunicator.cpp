/*
 * Turns the socket's stream of text into parsed messages and back. Arriving text is gathered until
 * a line end completes a line, which is then unescaped, parsed and dispatched; an outgoing value
 * takes the reverse path.
 */
#include "manager/comm/SocketJSONCommunicator.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/PushCodec.h"
#include "base/Text.h"

namespace {

constexpr const char* LINE_END = "\r\n";

} // namespace

SocketJSONCommunicator::SocketJSONCommunicator(std::string host, int port) : mHost(std::move(host)), mPort(port) {
    addEventListener(SOCKET_DATA, {this, &SocketJSONCommunicator::onSocketData});
}

void SocketJSONCommunicator::open() {
    // Half a line left from the earlier connection would otherwise be joined to the first line of
    // the new one.
    mBuffer.clear();
    connect(mHost, mPort);
}

void SocketJSONCommunicator::sendData(const Value& message) {
    const std::string json = toJson(message);
    if (write(escapePushLine(json) + LINE_END))
        sBytesSentTotal += utf16Length(json);
    else
        logDebug("BL: Error writing data to socket.");
}

void SocketJSONCommunicator::onSocketData(Event& event) {
    const std::string_view arrived = event.getParam().textView();
    sBytesLoadedTotal += utf16Length(arrived);
    std::vector<std::string> lines = split(mBuffer.append(arrived), LINE_END);
    // The last piece has no line end yet: "a\r\nb" handles "a" now and keeps "b" until the rest
    // arrives.
    mBuffer = std::move(lines.back());
    lines.pop_back();
    for (const std::string& line : lines) {
        if (const std::optional<Value> message = parseJson(unescapePushLine(line)))
            dispatchEvent(PACKAGE_RECEIVED, *message);
        else
            logDebug("BL: Error decoding JSON Data");
    }
}
