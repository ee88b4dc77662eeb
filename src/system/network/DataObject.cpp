/*
 * Packs a request's answer for the callbacks and interprets two parts of it, the announced mail
 * and a plain yes or no.
 */
#include "system/network/DataObject.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "system/network/Request.h"

#include <cmath>

DataObject::DataObject(Value value, Value additionalData, int errorCode)
    : value(std::move(value)), additional_data(std::move(additionalData)), error_code(errorCode), mTimeStamp(nowMs()) {}

// Delegates first, which stamps the creation time, then adds the send time and the infos.
DataObject::DataObject(const Request& request, int errorCode)
    : DataObject(request.getData()["Body"], request.getAdditionalData(), errorCode) {
    mRequestTime = request.getSendTime();
    mInfoData = request.getInfo();
}

Value DataObject::getMessages() const {
    const Value ids = mInfoData["Message-IDs"];
    if (!ids)
        return {};
    Value messages = Value::list();
    // "17;4;2,18;0;1" gives two records, the first with ID 17, replyTo 4 and type 2.
    for (const std::string& entry : split(ids.toString(), ",")) {
        const Value parts = Value::listOf(split(entry, ";"));
        messages.push(Value::record({{"ID", parts[0]}, {"replyTo", parts[1]}, {"type", parts[2]}, {"releaseDate", 0}}));
    }
    return messages;
}

bool DataObject::saysYes() const {
    if (value.isList() || value.isRecord())
        return value.size() > 0;
    // NaN is unequal to 0, so without the second test a text that is no number would say yes.
    if (value.isText())
        return value.textView() == "true" || (value.toNumber() != 0 && !std::isnan(value.toNumber()));
    return value.toBool();
}
