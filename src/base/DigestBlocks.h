#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What MD5 and SHA-1 share, up to the byte order: how a message is cut into blocks and a state is written out.
namespace digest {

constexpr size_t BLOCK_BYTES = 64;
using Block = std::array<uint32_t, BLOCK_BYTES / 4>;

/// The message, padded and followed by its length in bits.
std::vector<Block> toBlocks(std::string_view message, std::endian order);

void appendBytes(std::string& bytes, uint64_t word, int byteCount, std::endian order);

} // namespace digest
