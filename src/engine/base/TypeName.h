#pragma once

#include <string>
#include <typeinfo>

namespace Tarnvale {

// The name that a class is declared with, for example "Tarnvale::Hollowmere::Inventory".
std::string FullTypeName(const std::type_info& type);

// The same without namespaces: "Inventory".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Tarnvale
