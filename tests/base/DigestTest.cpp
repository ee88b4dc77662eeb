/*
 * Checks the digest, Base64 and GUID helpers against known results and at their edges, such as
 * long keys, bad input and letters beyond one byte.
 */
#include "base/Base64Encoder.h"
#include "base/GUIDUtil.h"
#include "base/md5.h"
#include "base/sha1.h"

#include <gmock/gmock.h>

TEST(Digest, MatchesThePublishedVectors) {
    const std::pair<std::string, const char*> rfc1321[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    };
    for (const auto& [text, digest] : rfc1321)
        EXPECT_EQ(md5::encrypt(text), digest) << text;
    EXPECT_EQ(md5::encrypt("é"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");

    EXPECT_EQ(md5::hex_hmac_md5("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    // The key of 80 bytes is longer than MD5's block of 64, so HMAC hashes it first.
    EXPECT_EQ(md5::hex_hmac_md5(std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");

    EXPECT_EQ(md5::rstr2hex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(md5::rstr2hex(sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(Digest, IsWrittenInOtherAlphabets) {
    EXPECT_EQ(md5::b64_md5(""), "1B2M2Y8AsgTpgAmY7PhCfg");
    // any_md5 writes the digest as one number, so the leading 0 of the usual 32 hex digits drops
    // out and 31 remain.
    EXPECT_EQ(md5::any_md5("a", "0123456789abcdef"), "cc175b9c0f1b6a831c399e269772661") << "no leading zero";
}

TEST(Base64, MatchesThePublishedVectors) {
    const std::pair<const char*, const char*> rfc4648[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : rfc4648) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    EXPECT_FALSE(base64Decode("Zm9v!"));
}

TEST(Base64, EncoderPadsEachPieceAndBreaksLines) {
    Base64Encoder encoder;
    encoder.encode("ab");
    // The second argument is where to start: from 1 in xc leaves c, and 7 lies past the end of
    // beyond and adds nothing. Each piece is padded by itself, and toString() empties the encoder.
    encoder.encode("xc", 1);
    encoder.encode("beyond", 7);
    EXPECT_EQ(encoder.toString(), "YWI=Yw==");
    EXPECT_EQ(encoder.toString(), "");

    // encode() keeps the low byte of U+0141, which is 0x41 or A, while encodeUTFBytes() writes
    // both UTF-8 bytes, C5 81.
    encoder.encode("Ł");
    encoder.encodeUTFBytes("Ł");
    EXPECT_EQ(encoder.flush(), "QQ==xYE=");

    // 55 bytes make 19 groups of 4 characters, so the break comes right after character 76.
    encoder.encode(std::string(55, 'a'));
    EXPECT_EQ(encoder.flush().find('\n'), 76u);
    encoder.insertNewLines = false;
    encoder.encode(std::string(200, 'a'));
    EXPECT_EQ(encoder.flush().find('\n'), std::string::npos);
}

TEST(GUIDUtil, MakesDistinctUpperCaseGuids) {
    const std::string guid = GUIDUtil::create();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(guid, GUIDUtil::create());
    EXPECT_TRUE(GUIDUtil::isGUID(guid));
    EXPECT_FALSE(GUIDUtil::isGUID("{" + guid + "}"));
}
