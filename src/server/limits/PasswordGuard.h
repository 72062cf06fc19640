#pragma once

#include "server/ServerLimits.h"
#include "server/limits/Allowances.h"

namespace Tarnvale::Server {

// Keeps count of wrong passwords by the address that sent them and by the account that they were for, so that a
// guesser is turned away before its password is hashed, which takes long on purpose.
class PasswordGuard {
public:
    explicit PasswordGuard(const ServerLimits& limits);

    // Throws Refusal when the caller or the account has given too many wrong passwords lately.
    void Check(const std::string& caller, const std::string& account, DateTime now);
    void NoteWrong(const std::string& caller, const std::string& account, DateTime now);

private:
    Allowances byCaller;
    Allowances byAccount;
};

}  // namespace Tarnvale::Server
