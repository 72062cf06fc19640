/*
 * Wraps OpenSSL's digests, message codes, key derivation, AES and random generator so that bytes
 * go in and out as strings. Require turns a failed call into an exception. In RunAes, however, a
 * failed update or final step gives nothing, which DecryptAes passes on and EncryptAes turns into
 * an exception.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/crypto/Encoding.h"

namespace Tarnvale::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, which some OpenSSL calls take as an argument left
    // out, so a valid address is passed instead.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {}", step));
}

const EVP_MD* Method(Digest digest) {
    switch (digest) {
        case Digest::Md5: return EVP_md5();
        case Digest::Sha1: return EVP_sha1();
        case Digest::Sha256: break;
    }
    // Sha256 leaves the switch to end here, so every path returns a method.
    return EVP_sha256();
}

std::optional<std::string> RunAes(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    // Checked before the cipher starts, because OpenSSL reads 16 bytes from each pointer and is
    // told no length.
    Require(key.size() == AES_BLOCK_BYTES && iv.size() == AES_BLOCK_BYTES, "use a key or IV that is not one block");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypt) == 1,
            "start the cipher");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32,
    // and so do 20.
    std::string output(input.size() + AES_BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) != 1) return std::nullopt;
    // Writes the last block behind the `body` bytes already there. When decrypting, it also checks
    // the padding, and fails if the input was empty or not a multiple of 16 bytes.
    if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
    // Cuts the buffer to the bytes really written.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "draw random bytes");
    return bytes;
}

std::string RandomHex(size_t byteCount) {
    return Encoding::ToHex(RandomBytes(byteCount));
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // Marks it as the random kind.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    // Sets the top two bits to 10, as the UUID standard asks: 0xff becomes 0xbf, so the fourth
    // group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    std::string text = Encoding::ToHex(bytes);
    // The positions must rise, as each one counts the dashes put in before it; 32 digits become 36
    // characters.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

std::string Hash(Digest digest, std::string_view bytes) {
    // The digest decides the size of the raw result: 16, 20 or 32 bytes.
    std::string hash(EVP_MD_size(Method(digest)), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(hash), nullptr, Method(digest), nullptr) == 1, "hash");
    return hash;
}

std::string Hmac(Digest digest, std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_size(Method(digest)), '\0');
    Require(HMAC(Method(digest), In(key), Length(key), In(bytes), bytes.size(), Out(code), nullptr), "sign");
    return code;
}

std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, size_t length) {
    std::string key(length, '\0');
    // The caller's `length` sets how many bytes are derived, whatever the digest's own size.
    Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations, Method(digest),
                              Length(key), Out(key)) == 1,
            "derive a key");
    return key;
}

bool SecretsEqual(std::string_view first, std::string_view second) {
    // Sizes must match first, as CRYPTO_memcmp reads the same count from both. Only a difference
    // in size ends the comparison early.
    return first.size() == second.size() && CRYPTO_memcmp(In(first), In(second), first.size()) == 0;
}

std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain) {
    // Throws std::bad_optional_access if the cipher gave nothing. Empty plain text still gives one
    // block of padding.
    return RunAes(true, key, iv, plain).value();
}

std::optional<std::string> DecryptAes(std::string_view key, std::string_view iv, std::string_view cipher) {
    return RunAes(false, key, iv, cipher);
}

}  // namespace Tarnvale::Crypto
