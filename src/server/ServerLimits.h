#pragma once

namespace Tarnvale {
class FieldList;
struct ContentPlace;
}  // namespace Tarnvale

namespace Tarnvale::Server {

// How much one caller may take of the server, so that none can crowd out the others. A caller is an address.
struct ServerLimits {
    // Open at once, from the moment a connection is taken until it is closed.
    int connectionsPerAddress = 64;
    // Log-ins and sign-ups waiting or being hashed at once. The rest are turned away before they queue.
    int passwordChecksPerAddress = 2;
    // Wrong passwords before log-ins are turned away unhashed. They come back one by one, all of them within
    // `wrongPasswordMinutes`. An account may take more than an address, so that one guesser does not lock it.
    int wrongPasswordsPerAddress = 10;
    int wrongPasswordsPerAccount = 50;
    double wrongPasswordMinutes = 15;
    // Feedback posts, likewise.
    int feedbackPostsPerAddress = 10;
    double feedbackPostMinutes = 60;
    // The most that the feedback's file may hold, whatever the players say. Beyond it, feedback is turned away.
    int feedbackMegabytes = 32;

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Server
