/*
 * Turns mangled type names into readable ones with the C++ ABI's demangler, and cuts off the
 * namespaces on request.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarnvale {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free; on failure it gives null
    // and the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // Searches backwards from the first '<', so template arguments keep their namespaces:
    // "A::Box<B::C>" becomes "Box<B::C>".
    const auto separator = full.rfind("::", full.find('<'));
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

}  // namespace Tarnvale
