#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/base/TypeName.h"

namespace PlumeAssets {

// How a variable shows its value. A type of its own declares its `TextForm` beside it.
std::string TextForm(bool value);
std::string TextForm(char16_t value);
std::string TextForm(float value);
std::string TextForm(double value);

inline std::string TextForm(const std::string& value) {
    return value;
}

template <std::integral Integer>
std::string TextForm(Integer value) {
    return std::to_string(value);
}

template <class Record>
std::string TextForm(const std::shared_ptr<Record>& link) {
    return link ? Tarnvale::FullTypeName(typeid(Record)) : "null";
}

}  // namespace PlumeAssets
