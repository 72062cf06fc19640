#pragma once

#include <string>
#include <string_view>

namespace Corvantis::Security {

// Encrypts texts to bytes, or with the S operations to Base64. A failed decryption leaves `outputText` empty.
class IAS {
public:
    virtual ~IAS() = default;

    virtual std::string Encrypt(std::string_view data) const = 0;
    virtual bool TryDecrypt(std::string_view cipherBytes, std::string& outputText) const = 0;
    virtual std::string EncryptS(std::string_view data) const = 0;
    virtual bool TryDecryptS(std::string_view cipherText, std::string& outputText) const = 0;
};

// The pass-phrase cipher for short texts. A message is a random IV, which also salts the key, and then AES-128-CBC.
class ISec final : public IAS {
public:
    static constexpr int Iterations = 1000;

    explicit ISec(std::string password) : mPassword(std::move(password)) {}

    std::string Encrypt(std::string_view data) const override;
    bool TryDecrypt(std::string_view cipherBytes, std::string& outputText) const override;
    std::string EncryptS(std::string_view data) const override;
    bool TryDecryptS(std::string_view cipherText, std::string& outputText) const override;

private:
    std::string DeriveKey(std::string_view iv) const;

    std::string mPassword;
};

}  // namespace Corvantis::Security
