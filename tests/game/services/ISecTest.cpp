/*
 * Checks the ISec cipher against the openssl command in both directions, then against itself. A
 * message is a 16-byte IV followed by AES-128-CBC data, and the IV is also the PBKDF2 salt, so the
 * key has to be derived again for each message. EncryptS and TryDecryptS carry the same message as
 * Base64 text.
 */
#include "game/services/security/ISec.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/crypto/Encoding.h"
#include "support/TestLog.h"

namespace Corvantis::Security {
namespace {

using namespace Tarnvale;

const std::string PHRASE = "CopperKettle42";
const std::string TEXT = "Königreich № 1, longer than one block";

std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // `c` is an int because the output is binary: a byte 0xFF must stay distinct from EOF.
    for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Runs the openssl command's AES over `input`, with the key that its own PBKDF2 derives.
std::string Openssl(std::string_view direction, std::string_view iv, std::string_view input) {
    const std::string salt = Encoding::ToHex(iv);
    const std::string key =
        OutputOf(fmt::format("openssl kdf -binary -keylen 16 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt pass:{} "
                             "-kdfopt hexsalt:{} PBKDF2",
                             PHRASE, salt));
    // The input travels as Base64 because raw cipher bytes could not pass through a shell command
    // line.
    return OutputOf(fmt::format("echo {} | openssl base64 -d -A | openssl enc {} -aes-128-cbc -K {} -iv {}",
                                Encoding::ToBase64(input), direction, Encoding::ToHex(key), salt));
}

TEST(ISec, AgreesWithTheOpensslCommandBothWays) {
    const ISec cipher(PHRASE);
    const std::string message = cipher.Encrypt(TEXT);
    EXPECT_EQ(Openssl("-d", message.substr(0, 16), message.substr(16)), TEXT);

    const std::string iv = "sixteen IV bytes";
    std::string text;
    EXPECT_TRUE(cipher.TryDecrypt(iv + Openssl("-e", iv, TEXT), text));
    EXPECT_EQ(text, TEXT);
}

TEST(ISec, EveryMessageHasItsOwnIvAndReadsBackElsewhere) {
    // Padding turns the empty text into one 16-byte block; with the IV that makes 32 bytes, which
    // are 44 characters of Base64.
    EXPECT_EQ(ISec(PHRASE).EncryptS("").size(), 44u);
    // Sixteen characters fill a block exactly, the case in which padding adds a whole further
    // block.
    for (const std::string& plain : {std::string(), std::string(16, 'x'), TEXT}) {
        const std::string message = ISec(PHRASE).EncryptS(plain);
        EXPECT_NE(message, ISec(PHRASE).EncryptS(plain));
        std::string text = "stale";
        EXPECT_TRUE(ISec(PHRASE).TryDecryptS(message, text));
        EXPECT_EQ(text, plain);
    }
}

TEST(ISec, DamagedMessagesGiveTheEmptyText) {
    const ISec cipher(PHRASE);
    // Forty bytes are the IV and 24 more, which is not a whole number of blocks. The IV alone
    // leaves no block at all.
    const std::string cut = Encoding::ToBase64(cipher.Encrypt(TEXT).substr(0, 40));
    const std::string onlyIv = Encoding::ToBase64(std::string(16, 'x'));
    for (const std::string& message :
         std::vector<std::string>{"", "not Base64!", "====", "AA=A", "AAAA", onlyIv, cut}) {
        // The output starts non-empty to show that a failure clears it too.
        std::string text = "stale";
        EXPECT_FALSE(cipher.TryDecryptS(message, text)) << message;
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(TestLog::Contains("TryDecryptS Fail: "));
    EXPECT_TRUE(TestLog::Contains("TryDecrypt Fail: "));
}

}  // namespace
}  // namespace Corvantis::Security
