/*
 * Computes a raw SHA-1 digest by folding the input's blocks, in order, into a state of five words.
 * Words are read and written with the high byte first, unlike in MD5.
 */
#include "base/sha1.h"

#include "base/DigestBlocks.h"

#include <algorithm>

namespace {

using Sha1State = std::array<uint32_t, 5>;

constexpr size_t SHA1_STEPS = 80;

// The bit function and constant change every 20 steps; steps 20 to 39 and 60 to 79 differ only in
// the constant.
uint32_t sha1Mix(size_t step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5a827999;
    case 1:
        return (b ^ c ^ d) + 0x6ed9eba1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
    default:
        return (b ^ c ^ d) + 0xca62c1d6;
    }
}

void sha1Compress(Sha1State& state, const digest::Block& block) {
    std::array<uint32_t, SHA1_STEPS> words{};
    std::ranges::copy(block, words.begin());
    // Stretches the block's 16 words to 80, each built from earlier ones: word 16 comes from words
    // 13, 8, 2 and 0. It must therefore run upwards.
    for (size_t i = block.size(); i < SHA1_STEPS; ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    auto [a, b, c, d, e] = state;
    for (size_t step = 0; step < SHA1_STEPS; ++step) {
        // Taken before the shifts, which overwrite `e` and `a`.
        const uint32_t sum = std::rotl(a, 5) + sha1Mix(step, b, c, d) + e + words[step];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = sum;
    }
    // Adds the state from before this block, which links it to the preceding blocks.
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
}

} // namespace

std::string sha1(std::string_view bytes) {
    Sha1State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    for (const digest::Block& block : digest::toBlocks(bytes, std::endian::big))
        sha1Compress(state, block);
    std::string result;
    for (const uint32_t word : state)
        digest::appendBytes(result, word, 4, std::endian::big);
    return result;
}
