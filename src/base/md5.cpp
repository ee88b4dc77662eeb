/*
 * Computes MD5 digests and HMAC-MD5 codes and writes them as hexadecimal, Base64 or the digits of
 * a chosen alphabet. Each public text method first gets raw bytes from `rstr_md5` or
 * `rstr_hmac_md5`, then passes them to one formatter. The digest cuts its input into blocks and
 * folds them in order into a state of four words. The formatters read the shared `hexcase` and
 * `b64pad` when called, so a change to either shows in later results.
 */
#include "base/md5.h"

#include "base/Base64Encoder.h"
#include "base/DigestBlocks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Md5State = std::array<uint32_t, 4>;

constexpr int MD5_STEPS = 64;
// One row for each round of 16 steps, one column for `step % 4`: step 17 rotates by row 1, column
// 1, which is 9.
constexpr int MD5_ROTATIONS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Entry `step` is the whole part of |sin(step + 1)| * 2^32, in radians; entry 0 is 0xd76aa478. The
// sine of a whole number never reaches 1, so the product fits 32 bits. The table is built once, on
// the first call.
const std::array<uint32_t, MD5_STEPS>& md5Sines() {
    static const auto sines = [] {
        std::array<uint32_t, MD5_STEPS> table{};
        for (int step = 0; step < MD5_STEPS; ++step)
            table[step] = static_cast<uint32_t>(std::abs(std::sin(step + 1.0)) * 0x1p32);
        return table;
    }();
    return sines;
}

// Adds one message word to the round's bit function. Each round reads all 16 words in its own
// order: steps 16 and 17 take words 1 and 6, steps 48 and 49 take words 0 and 7.
uint32_t md5Mix(int step, uint32_t b, uint32_t c, uint32_t d, const digest::Block& words) {
    switch (step / 16) {
    case 0:
        return ((b & c) | (~b & d)) + words[step];
    case 1:
        return ((b & d) | (c & ~d)) + words[(5 * step + 1) % 16];
    case 2:
        return (b ^ c ^ d) + words[(3 * step + 5) % 16];
    default:
        return (c ^ (b | ~d)) + words[7 * step % 16];
    }
}

void md5Compress(Md5State& state, const digest::Block& words) {
    auto [a, b, c, d] = state;
    for (int step = 0; step < MD5_STEPS; ++step) {
        // Must come before the shifts below, which overwrite `a` and the inputs of the mix.
        // Unsigned sums wrap at 2^32, as MD5 requires.
        const uint32_t sum = a + md5Mix(step, b, c, d, words) + md5Sines()[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, MD5_ROTATIONS[step / 16][step % 4]);
    }
    // `state` still holds the values from before this block; adding them chains the blocks
    // together.
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// Pads the key with zero bytes to one block, then XORs each byte with `mask`. `resize` would cut a
// longer key, so the caller must shorten it first.
std::string maskedHmacKey(std::string key, char mask) {
    key.resize(digest::BLOCK_BYTES, '\0');
    for (char& byte : key)
        byte ^= mask;
    return key;
}

} // namespace

std::string md5::hex_md5(std::string_view text) {
    return rstr2hex(rstr_md5(text));
}

std::string md5::b64_md5(std::string_view text) {
    return rstr2b64(rstr_md5(text));
}

// Throws `std::invalid_argument` when `encoding` has fewer than two characters.
std::string md5::any_md5(std::string_view text, std::string_view encoding) {
    return rstr2any(rstr_md5(text), encoding);
}

std::string md5::hex_hmac_md5(std::string_view key, std::string_view data) {
    return rstr2hex(rstr_hmac_md5(key, data));
}

std::string md5::b64_hmac_md5(std::string_view key, std::string_view data) {
    return rstr2b64(rstr_hmac_md5(key, data));
}

std::string md5::any_hmac_md5(std::string_view key, std::string_view data, std::string_view encoding) {
    return rstr2any(rstr_hmac_md5(key, data), encoding);
}

// The expected digits are in lower case, so this holds only while `hexcase` is
// `HEX_FORMAT_LOWERCASE`.
bool md5::md5_vm_test() {
    return hex_md5("abc") == "900150983cd24fb0d6963f7d28e17f72";
}

// Words are read and written with the low byte first: a state word 0x67452301 comes out as the
// bytes 01 23 45 67.
std::string md5::rstr_md5(std::string_view bytes) {
    Md5State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (const digest::Block& block : digest::toBlocks(bytes, std::endian::little))
        md5Compress(state, block);
    std::string result;
    for (const uint32_t word : state)
        digest::appendBytes(result, word, 4, std::endian::little);
    return result;
}

std::string md5::rstr_hmac_md5(std::string_view key, std::string_view data) {
    constexpr char INNER_MASK = 0x36;
    constexpr char OUTER_MASK = 0x5c;
    // Only a key longer than a block is replaced by its 16-byte digest; one of exactly a block is
    // used as it is.
    const std::string shortKey = key.size() > digest::BLOCK_BYTES ? rstr_md5(key) : std::string(key);
    // The inner digest covers the inner key block and the data; the outer one covers the outer key
    // block and the inner digest's raw bytes, not its hexadecimal form.
    return rstr_md5(maskedHmacKey(shortKey, OUTER_MASK) + rstr_md5(maskedHmacKey(shortKey, INNER_MASK).append(data)));
}

std::string md5::rstr2hex(std::string_view bytes) {
    const std::string_view digits = hexcase == HEX_FORMAT_LOWERCASE ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    // `uint8_t` keeps bytes from 0x80 up positive, so the shift gives a valid index: 0xe5 becomes
    // digits 14 and 5.
    for (const uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

std::string md5::rstr2b64(std::string_view bytes) {
    std::string text = base64Encode(bytes);
    // `erase` returns how many `=` it removed, and `b64pad` is appended that many times.
    const size_t padding = std::erase(text, '=');
    for (size_t i = 0; i < padding; ++i)
        text += b64pad;
    return text;
}

// Repeated long division: each pass divides the whole number by the base and yields its lowest
// digit. With ten digits, the bytes 1, 0 (256) give 6, 5, 2, reversed to 256. Leading zero bytes
// add no digits, so the length varies, and a number of zero gives an empty text.
std::string md5::rstr2any(std::string_view bytes, std::string_view encoding) {
    // Base 0 would divide by zero, and in base 1 the number would never shrink, so the loop would
    // not end.
    if (encoding.size() < 2)
        throw std::invalid_argument("a number needs at least two kinds of digit");
    std::vector<uint8_t> number(bytes.begin(), bytes.end());
    std::string text;
    while (std::ranges::any_of(number, [](uint8_t byte) { return byte != 0; })) {
        size_t remainder = 0;
        for (uint8_t& byte : number) {
            const size_t dividend = remainder * 256 + byte;
            // `remainder` is below the base, so the quotient is at most 255 and fits the byte.
            byte = static_cast<uint8_t>(dividend / encoding.size());
            remainder = dividend % encoding.size();
        }
        text += encoding[remainder];
    }
    std::ranges::reverse(text);
    return text;
}
