/*
 * Keeps handlers in order of subscription and lets them change the list while they are being
 * called. Ended entries are skipped at once but erased only when the depth counter is back at
 * zero, so `Nesting` must surround every call to a handler.
 */
#include "engine/reactive/Subscribers.h"

namespace Tarnvale {
namespace {

int entryCount = 0;

struct Nesting {
    explicit Nesting(int& depth) : depth(++depth) {}
    // Runs on an exception too, so a throwing handler cannot block later clean-up.
    ~Nesting() { --depth; }
    int& depth;
};

}  // namespace

struct Subscribers::Entry {
    Entry(Lifetime owner, ErasedHandler handler) : owner(std::move(owner)), handler(std::move(handler)) {
        ++entryCount;
    }
    ~Entry() { --entryCount; }

    Lifetime owner;
    ErasedHandler handler;
};

void Subscribers::Add(Lifetime owner, ErasedHandler handler) {
    DropEnded();
    entries.push_back(std::make_shared<Entry>(std::move(owner), std::move(handler)));
}

void Subscribers::AddAndDeliver(Lifetime owner, ErasedHandler handler, const void* current) {
    if (owner.IsOver()) return;
    Add(std::move(owner), std::move(handler));
    const Nesting nesting(depth);
    entries.back()->handler(current);
}

void Subscribers::Notify(const void* value, Overtaken overtaken) {
    const std::size_t ticket = ++notifications;
    bool sawEnded = false;
    {
        const Nesting nesting(depth);
        // The count is fixed beforehand: with 3 entries, a fourth added by a handler waits for the
        // next notification.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            // Stays valid when an `Add` makes the vector grow, since the vector holds pointers.
            Entry& entry = *entries[i];
            if (entry.owner.IsOver()) {
                sawEnded = true;
                continue;
            }
            entry.handler(value);
            // A nested call raises the counter, say from 5 to 6, so the outer one with ticket 5
            // stops here.
            if (overtaken == Overtaken::Stops && notifications != ticket) break;
        }
    }
    if (sawEnded) DropEnded();
}

int Subscribers::Count() {
    return entryCount;
}

// Nothing leaves the list while a handler runs, which keeps that handler alive and every index valid.
void Subscribers::DropEnded() {
    if (depth == 0) std::erase_if(entries, [](const auto& entry) { return entry->owner.IsOver(); });
}

}  // namespace Tarnvale
