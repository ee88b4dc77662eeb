#pragma once

#include <string>
#include <string_view>

/// MD5 (RFC 1321) and HMAC-MD5 (RFC 2104) of UTF-8 texts. The game server's protocol asks for it; it protects nothing.
class md5 {
public:
    static constexpr unsigned HEX_FORMAT_LOWERCASE = 0;
    static constexpr unsigned HEX_FORMAT_UPPERCASE = 1;
    static constexpr std::string_view BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE = "";
    static constexpr std::string_view BASE64_PAD_CHARACTER_RFC_COMPLIANCE = "=";

    static inline unsigned hexcase = HEX_FORMAT_LOWERCASE;
    static inline std::string_view b64pad = BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE;

    /// The digest as 32 hexadecimal digits.
    static std::string encrypt(std::string_view text) { return hex_md5(text); }
    static std::string hex_md5(std::string_view text);
    static std::string b64_md5(std::string_view text);
    static std::string any_md5(std::string_view text, std::string_view encoding);
    static std::string hex_hmac_md5(std::string_view key, std::string_view data);
    static std::string b64_hmac_md5(std::string_view key, std::string_view data);
    static std::string any_hmac_md5(std::string_view key, std::string_view data, std::string_view encoding);
    static bool md5_vm_test();

    /// The 16 raw bytes of a digest.
    static std::string rstr_md5(std::string_view bytes);
    static std::string rstr_hmac_md5(std::string_view key, std::string_view data);

    static std::string rstr2hex(std::string_view bytes);
    static std::string rstr2b64(std::string_view bytes);
    /// The bytes as one big-endian number, written with the characters of `encoding` (two at least) as digits.
    static std::string rstr2any(std::string_view bytes, std::string_view encoding);
};
