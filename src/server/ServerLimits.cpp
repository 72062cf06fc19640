/*
 * Names the limits that a settings file may set and requires each of them to be above zero. A new
 * limit needs an entry in both methods: without the first it cannot be configured, and without the
 * second a zero goes unnoticed.
 */
#include "server/ServerLimits.h"

#include <string>
#include <utility>

#include "engine/assets/Content.h"

namespace Tarnvale::Server {

void ServerLimits::Fields(FieldList& f) {
    f("connectionsPerAddress", connectionsPerAddress);
    f("passwordChecksPerAddress", passwordChecksPerAddress);
    f("wrongPasswordsPerAddress", wrongPasswordsPerAddress);
    f("wrongPasswordsPerAccount", wrongPasswordsPerAccount);
    f("wrongPasswordMinutes", wrongPasswordMinutes);
    f("feedbackPostsPerAddress", feedbackPostsPerAddress);
    f("feedbackPostMinutes", feedbackPostMinutes);
    f("feedbackMegabytes", feedbackMegabytes);
}

void ServerLimits::Validate(const ContentPlace& place) const {
    // The first entry spells out `std::pair`, and the list takes its element type from it; the
    // others can then be bare braces.
    for (const auto& [name, count] : {std::pair{"connectionsPerAddress", connectionsPerAddress},
                                      {"passwordChecksPerAddress", passwordChecksPerAddress},
                                      {"wrongPasswordsPerAddress", wrongPasswordsPerAddress},
                                      {"wrongPasswordsPerAccount", wrongPasswordsPerAccount},
                                      {"feedbackPostsPerAddress", feedbackPostsPerAddress},
                                      {"feedbackMegabytes", feedbackMegabytes}}) {
        place.Require(count > 0, std::string("limits.") + name, "must be positive");
    }
    // The minutes are doubles and stay out of the list above, whose pairs hold an int: there a
    // valid 0.5 would be cut to 0 and turned down.
    place.Require(wrongPasswordMinutes > 0, "limits.wrongPasswordMinutes", "must be positive");
    place.Require(feedbackPostMinutes > 0, "limits.feedbackPostMinutes", "must be positive");
}

}  // namespace Tarnvale::Server
