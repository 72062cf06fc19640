/*
 * Encrypts and decrypts byte strings, with the S operations adding a Base64 layer on top. Each
 * message carries its IV in front, and decryption derives the key from it again.
 */
#include "game/services/security/ISec.h"

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Encoding.h"

namespace Corvantis::Security {

using namespace Tarnvale;
using Crypto::AES_BLOCK_BYTES;

std::string ISec::Encrypt(std::string_view data) const {
    // Drawn anew for each message, so the same text gives a different key and different bytes each
    // time.
    const std::string iv = Crypto::RandomBytes(AES_BLOCK_BYTES);
    return iv + Crypto::EncryptAes(DeriveKey(iv), iv, data);
}

bool ISec::TryDecrypt(std::string_view cipherBytes, std::string& outputText) const {
    std::optional<std::string> plain;
    // Anything not longer than the IV holds no cipher text. Of 48 bytes, 16 are the IV and 32 go
    // to the cipher.
    if (cipherBytes.size() > AES_BLOCK_BYTES) {
        const std::string_view iv = cipherBytes.substr(0, AES_BLOCK_BYTES);
        plain = Crypto::DecryptAes(DeriveKey(iv), iv, cipherBytes.substr(AES_BLOCK_BYTES));
    }
    if (!plain) Log::Warning("TryDecrypt Fail: the message is damaged or has another pass phrase");
    outputText = plain.value_or("");
    return plain.has_value();
}

std::string ISec::EncryptS(std::string_view data) const {
    return Encoding::ToBase64(Encrypt(data));
}

bool ISec::TryDecryptS(std::string_view cipherText, std::string& outputText) const {
    if (!cipherText.empty()) {
        if (const auto bytes = Encoding::FromBase64(cipherText)) return TryDecrypt(*bytes, outputText);
        Log::Warning("TryDecryptS Fail: the text is not Base64");
    }
    outputText.clear();
    return false;
}

std::string ISec::DeriveKey(std::string_view iv) const {
    // The block size doubles as the key length, 16 bytes for AES-128. Changing the digest,
    // iterations or length makes existing messages unreadable.
    return Crypto::Pbkdf2(Crypto::Digest::Sha1, mPassword, iv, Iterations, AES_BLOCK_BYTES);
}

}  // namespace Corvantis::Security
