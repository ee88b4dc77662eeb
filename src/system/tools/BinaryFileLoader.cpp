/*
 * Holds a whole file in memory and reads numbers and GUIDs from it through a position that moves
 * forward. A load that completes hands over the bytes and resets position and byte order together,
 * so a byte order set earlier is lost. The reads all go through `take`, the one place that checks
 * the length.
 */
#include "system/tools/BinaryFileLoader.h"

#include "base/GUIDUtil.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/io/FileLoader.h"

#include <algorithm>
#include <stdexcept>

void BinaryFileLoader::loadBinaryFile(std::string_view filename) {
    if (mLoader)
        mLoader->dispose();
    mLoader = FileLoader::load(filename, {this, &BinaryFileLoader::onBinaryMapLoadComplete},
                               {this, &BinaryFileLoader::onBinaryMapLoadFailed});
    logDebug("Loading binary file: {}", filename);
}

void BinaryFileLoader::destroy() {
    if (mLoader)
        mLoader->dispose();
    mLoader = nullptr;
    mBinaryFile.reset();
}

void BinaryFileLoader::dispose() {
    destroy();
    Object::dispose();
}

int BinaryFileLoader::readInt() {
    return static_cast<std::int32_t>(readUnsigned(sizeof(std::int32_t)));
}

int BinaryFileLoader::readDouble() {
    return toInt32(std::bit_cast<double>(readUnsigned(sizeof(double))));
}

// The bytes 04 03 02 01 at the start become 01 02 03 04; the last eight keep their stored order.
std::string BinaryFileLoader::readGUID() {
    std::string bytes;
    for (const size_t groupSize : {4, 2, 2}) {
        const std::string group = take(groupSize);
        bytes.append(group.rbegin(), group.rend());
    }
    return GUIDUtil::fromBytes(bytes + take(8));
}

void BinaryFileLoader::onBinaryMapLoadComplete(const std::string& bytes) {
    mBinaryFile = bytes;
    mPosition = 0;
    mByteOrder = std::endian::big;
}

void BinaryFileLoader::onBinaryMapLoadFailed(const std::string& reason) {
    logDebug("binary file not loaded: {}", reason);
    destroy();
}

std::string BinaryFileLoader::take(size_t count) {
    // The position never passes the size, so the subtraction cannot wrap. A read that throws
    // leaves the position where it was.
    if (!mBinaryFile || mBinaryFile->size() - mPosition < count)
        throw std::out_of_range("end of data");
    mPosition += count;
    return mBinaryFile->substr(mPosition - count, count);
}

std::uint64_t BinaryFileLoader::readUnsigned(size_t byteCount) {
    std::string bytes = take(byteCount);
    if (mByteOrder == std::endian::little)
        std::ranges::reverse(bytes);
    // The bytes 01 02 give 258, or 513 when little-endian order has reversed them first.
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}
