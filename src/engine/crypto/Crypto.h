#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hashes, a cipher and unguessable numbers, for any thread. Bytes are held in strings.
namespace Tarnvale::Crypto {

enum class Digest { Md5, Sha1, Sha256 };

inline constexpr size_t AES_BLOCK_BYTES = 16;

// From the system's strong generator, never from the game's seeded one.
std::string RandomBytes(size_t count);
std::string RandomHex(size_t byteCount);
// A random id in the form 8-4-4-4-12.
std::string NewGuid();

std::string Hash(Digest digest, std::string_view bytes);
std::string Hmac(Digest digest, std::string_view key, std::string_view bytes);
std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, size_t length);

// Takes as long wherever the two differ.
bool SecretsEqual(std::string_view first, std::string_view second);

// AES-128 in CBC mode with PKCS#7 padding. The key and the IV are one block each.
std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain);
// Nothing when the length or the padding is wrong.
std::optional<std::string> DecryptAes(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace Tarnvale::Crypto
