#pragma once

#include <string>
#include <string_view>

namespace Tarnvale {

// The decimal and group marks of shown numbers. Stored numbers never use them.
struct NumberMarks {
    std::string decimal = ".";
    std::string group = ",";

    // Those of the running engine. They start as the system's, or in a simulated run as the defaults above.
    static NumberMarks& Current();

    // Those of the player's locale.
    static NumberMarks OfSystem();

    // Both take a number written with a point and no groups: "-1234.5" gives "-1234.5" and "-1,234.5".
    std::string Plain(std::string_view number) const;
    std::string Grouped(std::string_view number) const;

    // As many digits as the type is good for, 15 or 7, without trailing zeros: "2.5", "1E+15", "Infinity", "NaN".
    std::string General(double number) const;
    std::string General(float number) const;
};

}  // namespace Tarnvale
