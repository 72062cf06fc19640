/*
 * Keeps two allowances of wrong passwords, by caller and by account, which Check consults and
 * NoteWrong draws on.
 */
#include "server/limits/PasswordGuard.h"

#include "server/Refusal.h"

namespace Tarnvale::Server {

PasswordGuard::PasswordGuard(const ServerLimits& limits)
    : byCaller(limits.wrongPasswordsPerAddress, TimeSpan::FromMinutes(limits.wrongPasswordMinutes)),
      byAccount(limits.wrongPasswordsPerAccount, TimeSpan::FromMinutes(limits.wrongPasswordMinutes)) {}

// Looks without spending, so a right password costs nothing.
void PasswordGuard::Check(const std::string& caller, const std::string& account, DateTime now) {
    if (!byCaller.Has(caller, now)) {
        throw Refusal(ErrorCode::TooManyRequests, "Too many wrong passwords from this address; try again later");
    }
    if (!byAccount.Has(account, now)) {
        throw Refusal(ErrorCode::TooManyRequests, "Too many wrong passwords for this user; try again later");
    }
}

// Both are charged; Spend leaves one that is used up as it is.
void PasswordGuard::NoteWrong(const std::string& caller, const std::string& account, DateTime now) {
    byCaller.Spend(caller, now);
    byAccount.Spend(account, now);
}

}  // namespace Tarnvale::Server
