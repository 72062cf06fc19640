/*
 * Logs an exception's message as an error together with the place it ended, giving a type by its
 * short name.
 */
#include "engine/base/Guarded.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Tarnvale {

void LogFailure(const char* where, const std::exception& failure) {
    Log::Error("{} (in {})", failure.what(), where);
}

void LogFailure(const std::type_info& where, const std::exception& failure) {
    LogFailure(TypeName(where).c_str(), failure);
}

}  // namespace Tarnvale
