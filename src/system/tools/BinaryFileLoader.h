#pragma once

#include "base/Ref.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FileLoader;

/// Base of the readers of binary files: it loads one file and offers the primitive reads. A subclass extends
/// `onBinaryMapLoadComplete` to parse, and `onBinaryMapLoadFailed` if it must know of a failure.
class BinaryFileLoader : public Object {
public:
    void loadBinaryFile(std::string_view filename);
    /// Nothing until the load has completed.
    const std::optional<std::string>& getBinaryFile() const { return mBinaryFile; }
    /// Stops a running load and drops the bytes; the loader can be used again.
    virtual void destroy();
    void dispose() override;

    /// Each load starts as big-endian.
    void setByteOrder(std::endian order) { mByteOrder = order; }

    /// The reads throw `std::out_of_range` at the end of the data.
    int readInt();
    /// A double, cut and wrapped to 32 bits.
    int readDouble();
    /// Lower case. The first three groups are stored last byte first, whatever the byte order.
    std::string readGUID();

protected:
    virtual void onBinaryMapLoadComplete(const std::string& bytes);
    virtual void onBinaryMapLoadFailed(const std::string& reason);

private:
    std::string take(size_t count);
    std::uint64_t readUnsigned(size_t byteCount);

    std::optional<std::string> mBinaryFile;
    size_t mPosition = 0;
    std::endian mByteOrder = std::endian::big;
    Ref<FileLoader> mLoader;
};
