/*
 * Keeps two identities in the data directory: an account with an id and a secret, and a separate
 * plain device identifier. Both are read back if present and otherwise drawn at random and stored,
 * so later runs find the same ones. AuthCode derives a code for each service from the stored
 * secret.
 */
#include "platform/account/DeviceAccount.h"

#include "engine/assets/Json.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Encoding.h"
#include "engine/host/Host.h"
#include "engine/storage/DiskFolder.h"
#include "engine/storage/Storage.h"

namespace Tarnvale::Platform {
namespace {

constexpr size_t ID_BYTES = 16;
constexpr size_t SECRET_BYTES = 32;

// Decides whether a stored text is usable. Text that does not parse becomes an empty Json, whose
// missing fields read as empty strings, so broken JSON and a missing id or secret are turned down
// alike.
bool IsAccount(std::string_view text) {
    const Json account = Json::TryParse(text).value_or(Json());
    return !account["id"].StringOr("").empty() && !account["secret"].StringOr("").empty();
}

}  // namespace

std::optional<DeviceAccount> DeviceAccount::LoadOrCreate() {
    DiskFolder folder(Host::Current().DataDirectory());
    GuardedFile file(folder, "account.json", IsAccount);
    if (file.LoadedText()) {
        // Parse and AsString can be used without fallbacks here, since IsAccount was handed to the
        // file as its test.
        const Json stored = Json::Parse(*file.LoadedText());
        return DeviceAccount(stored["id"].AsString(), stored["secret"].AsString());
    }

    DeviceAccount account(Crypto::RandomHex(ID_BYTES), Crypto::RandomHex(SECRET_BYTES));
    if (!file.Write(Json(Json::Object{{"id", account.id}, {"secret", account.secret}}).ToString())) return std::nullopt;
    return account;
}

std::string DeviceAccount::AuthCode(std::string_view audience) const {
    // The secret goes in as its stored text, not decoded to bytes, and whoever checks the code has
    // to do the same. SHA-256 yields 32 bytes, so the code has 64 hex digits, the same for each
    // call with one audience.
    return Encoding::ToHex(Crypto::Hmac(Crypto::Digest::Sha256, secret, audience));
}

std::string DeviceUniqueIdentifier() {
    const std::string fileName = "device-id.txt";
    std::string identifier = Storage::Current().ReadPrivateFile(fileName).value_or("");
    // A missing file and an empty one are treated alike: a new identifier is made and written.
    if (identifier.empty()) {
        identifier = Crypto::NewGuid();
        Storage::Current().WritePrivateFile(fileName, identifier);
    }
    return identifier;
}

}  // namespace Tarnvale::Platform
