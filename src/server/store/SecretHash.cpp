/*
 * Turns secrets into the texts that the store keeps: a plain SHA-256 for tokens, and a salted
 * PBKDF2 key, written as count:salt:key, for passwords. A check stretches the offered password
 * with the count and salt read from the stored text, and compares the two whole texts.
 */
#include "server/store/SecretHash.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/Encoding.h"

namespace Tarnvale::Server {
namespace {

constexpr size_t SALT_BYTES = 16;
constexpr size_t KEY_BYTES = 32;

std::string Stretch(std::string_view password, std::string_view salt, int iterations) {
    const std::string key = Crypto::Pbkdf2(Crypto::Digest::Sha256, password, salt, iterations, KEY_BYTES);
    return fmt::format("{}:{}:{}", iterations, salt, Encoding::ToHex(key));
}

}  // namespace

std::string HashToken(std::string_view token) {
    return Encoding::ToHex(Crypto::Hash(Crypto::Digest::Sha256, token));
}

std::string HashPassword(std::string_view password, int iterations) {
    return Stretch(password, Crypto::RandomHex(SALT_BYTES), iterations);
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
    int iterations = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), iterations);
    // The salt is kept and used as hex text, so 16 bytes are 32 characters.
    const std::string_view salt = stored.substr(stored.find(':') + 1, 2 * SALT_BYTES);
    // A text that does not start with a number leaves the count at 0 and is refused before any
    // stretching.
    return iterations > 0 && Crypto::SecretsEqual(Stretch(password, salt, iterations), stored);
}

}  // namespace Tarnvale::Server
