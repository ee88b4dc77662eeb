#pragma once

#include "base/Callback.h"
#include "base/Value.h"

class Request;

/// The outcome of a game-server call. Features also make their own, to feed a success handler with local data.
class DataObject {
public:
    explicit DataObject(Value value = {}, Value additionalData = {}, int errorCode = 0);
    DataObject(const Request& request, int errorCode);

    const Value& getValue() const { return value; }
    const Value& getAdditionalData() const { return additional_data; }
    void setAdditionalData(Value additional) { additional_data = std::move(additional); }
    int getErrorCode() const { return error_code; }
    /// The clock when this was made.
    std::int64_t getTimeStamp() const { return mTimeStamp; }
    /// The clock when the request was last sent.
    std::int64_t getRequestStamp() const { return mRequestTime; }
    /// The answer's "Infos".
    const Value& getInfoData() const { return mInfoData; }
    /// A list of records {ID, replyTo, type, releaseDate} for the mail that the answer announces, or none.
    Value getMessages() const;
    /// Whether the body says yes, for a call whose answer only accepts or declines: true, a number other than 0, a
    /// text of either, or a record or list with something in it. None, false, 0, an empty container and any other
    /// text say no.
    bool saysYes() const;

    /// The answer's "Body"; for a refused call, the server's exception record.
    Value value;
    Value additional_data;
    /// `ErrorCodes::NO_CONNECTION`, or 0 for any answer, a refusal too.
    int error_code = 0;

private:
    std::int64_t mTimeStamp;
    std::int64_t mRequestTime = 0;
    Value mInfoData;
};

using ServerCallback = Callback<const DataObject&>;
