#pragma once

#include <exception>
#include <typeinfo>

namespace Tarnvale {

void LogFailure(const char* where, const std::exception& failure);
void LogFailure(const std::type_info& where, const std::exception& failure);

// Every call from the engine into the game goes through here: an exception ends the call, is logged as an error, and
// the frame goes on. `where` is a few words or a type.
template <class Where, class Call>
void Guarded(const Where& where, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(where, failure);
    }
}

}  // namespace Tarnvale
