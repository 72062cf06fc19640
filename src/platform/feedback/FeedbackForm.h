#pragma once

#include <functional>
#include <string>

#include "engine/reactive/Lifetime.h"
#include "server/feedback/Feedback.h"

namespace Tarnvale::Platform {

// Where players' feedback goes: to our own services, or to a web form of the same fields that someone else runs.
class FeedbackForm {
public:
    // Empty for our own services; else https, or http on this machine.
    static bool IsAllowedUrl(const std::string& formUrl);

    // `callback` runs once, on the main thread in a later frame, unless `owner` has ended. It is given what went
    // wrong, or the empty text once the form was taken.
    static void Post(Lifetime owner, const Server::Feedback& feedback, const std::string& formUrl,
                     std::function<void(const std::string& failure)> callback);
};

}  // namespace Tarnvale::Platform
