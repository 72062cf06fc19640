#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

// What one field holds now, found by walking it as a writer would: its sort and its value.
struct FieldProbe {
    enum class Sort { Other, Flag, Number, Text, Choice };

    Sort sort = Sort::Other;
    bool flag = false;
    double number = 0;
    std::string text;
    // Of a choice: its enumeration, and the number of the value.
    const EnumTable* choices = nullptr;
    int choice = 0;

    // Of a walk that visits a record of one plain field; any other is `Other`.
    static FieldProbe Of(const FieldWalk& walk);

    // The value as a panel shows it.
    std::string Shown() const;
};

}  // namespace Tarnvale::Hollowmere
