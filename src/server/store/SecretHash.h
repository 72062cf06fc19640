#pragma once

#include <string>
#include <string_view>

// The forms in which secrets are stored.
namespace Tarnvale::Server {

// For tokens and other long random texts, which nobody can guess however fast the hash is.
std::string HashToken(std::string_view token);

// Salted and slow. The result carries its salt and its iteration count.
std::string HashPassword(std::string_view password, int iterations);
bool PasswordMatches(std::string_view password, std::string_view stored);

}  // namespace Tarnvale::Server
