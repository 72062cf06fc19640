/*
 * Sends a feedback record as a URL-encoded POST and reduces the outcome to one text. The request
 * names the path on our own services, while the route carries the form's address and the content
 * type, so one call serves both destinations.
 */
#include "platform/feedback/FeedbackForm.h"

#include <fmt/core.h>

#include "platform/connection/ServiceConnection.h"

namespace Tarnvale::Platform {

bool FeedbackForm::IsAllowedUrl(const std::string& formUrl) {
    return formUrl.empty() || ServiceConnection::IsAllowed(formUrl);
}

void FeedbackForm::Post(Lifetime owner, const Server::Feedback& feedback, const std::string& formUrl,
                        std::function<void(const std::string& failure)> callback) {
    Server::Request request{"POST", std::string(Server::FEEDBACK_PATH), EncodeForm(feedback.ToForm())};
    const ServiceRoute route{.url = formUrl, .contentType = "application/x-www-form-urlencoded"};
    ServiceConnection::Current().Send(
        std::move(owner), std::move(request),
        [callback = std::move(callback)](const ServiceAnswer& answer) {
            // Without a response there is no status to read, so the connection's own failure text
            // is passed on.
            if (!answer.response) return callback(answer.failure);
            const int status = answer.response->status;
            // Every 2xx status counts as taken: 204 gives the empty text, while 302 or 404 gives a
            // message with the number.
            callback(status >= 200 && status < 300 ? "" : fmt::format("The form was refused with status {}", status));
        },
        route);
}

}  // namespace Tarnvale::Platform
