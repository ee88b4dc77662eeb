/*
 * Cuts a message into 64-byte blocks of sixteen 32-bit words, with one byte order ruling both the
 * words and the length field at the end.
 */
#include "base/DigestBlocks.h"

namespace digest {

void appendBytes(std::string& bytes, uint64_t word, int byteCount, std::endian order) {
    for (int i = 0; i < byteCount; ++i) {
        const int place = order == std::endian::little ? i : byteCount - 1 - i;
        bytes += static_cast<char>(word >> (8 * place));
    }
}

std::vector<Block> toBlocks(std::string_view message, std::endian order) {
    constexpr int LENGTH_BYTES = 8;
    std::string padded(message);
    padded += '\x80';
    // A message of 55 bytes needs no zeros, as 55 + 1 + 8 = 64; one of 56 bytes spills into a
    // second block.
    while ((padded.size() + LENGTH_BYTES) % BLOCK_BYTES != 0)
        padded += '\0';
    appendBytes(padded, uint64_t{message.size()} * 8, LENGTH_BYTES, order);

    std::vector<Block> blocks(padded.size() / BLOCK_BYTES);
    for (size_t i = 0; i < padded.size(); ++i) {
        const size_t place = order == std::endian::little ? i % 4 : 3 - i % 4;
        // The inner cast keeps bytes from 0x80 up from spreading their sign over the rest of the
        // word.
        blocks[i / BLOCK_BYTES][i % BLOCK_BYTES / 4] |= uint32_t{static_cast<uint8_t>(padded[i])} << (8 * place);
    }
    return blocks;
}

} // namespace digest
