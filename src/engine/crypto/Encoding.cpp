/*
 * Writes bytes as hex or Base64 and reads Base64 back; OpenSSL converts the Base64 blocks, while
 * the code here sizes buffers and checks input.
 */
#include "engine/crypto/Encoding.h"

#include <openssl/evp.h>

namespace Tarnvale::Encoding {

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, so that bytes above 127 do not give a negative index: 0xaf gives digits 10 and 15,
    // "af".
    for (const unsigned char byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the closing zero that
    // EVP_EncodeBlock writes and resize removes: 4 bytes need 9, then keep 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string dense(text);
    std::erase_if(dense, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // Without any digit the search gives npos, and adding 1 wraps to 0.
    const size_t length = dense.find_last_not_of('=') + 1;
    const size_t padding = dense.size() - length;
    if (dense.size() % 4 != 0 || padding > 2 || dense.find_first_not_of(digits) < length) return std::nullopt;

    std::string bytes(dense.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(dense.data()), static_cast<int>(dense.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Tarnvale::Encoding
