/*
 * Carries answers from worker threads back to the main thread. Each errand takes a number and
 * counts as away in a mailbox; finishing or dropping it files its answer, if there is one, and
 * lowers the count. A step in the `Errands` phase empties the mailbox and runs the answers whose
 * owners still last. The mailbox is guarded by its mutex and held by a `shared_ptr`, so that a
 * late errand can still reach it.
 */
#include "engine/scene/Errand.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/base/Guarded.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace Tarnvale {
namespace {

struct Answer {
    std::size_t number;
    Lifetime owner;
    std::function<void()> action;
};

struct Mailbox {
    std::mutex mutex;
    std::condition_variable allBack;
    std::vector<Answer> answers;
    std::size_t sent = 0;
    std::size_t away = 0;
};

class Errands {
public:
    Errands() {
        Engine::Current().AddStep(Phase::Errands, Engine::Current().UntilEnded(), [this] { Deliver(); });
    }

    const std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();

private:
    void Deliver() {
        std::vector<Answer> answers;
        {
            // The lock ends before an answer runs, since an answer that starts or finishes another
            // errand takes the same mutex.
            std::unique_lock lock(mailbox->mutex);
            if (Host::Current().IsSimulated()) mailbox->allBack.wait(lock, [this] { return mailbox->away == 0; });
            answers.swap(mailbox->answers);
        }
        // In the order of asking, whichever thread was quicker.
        std::sort(answers.begin(), answers.end(), [](const Answer& a, const Answer& b) { return a.number < b.number; });
        for (const Answer& answer : answers) {
            if (!answer.owner.IsOver()) Guarded("a service's answer", answer.action);
        }
    }
};

}  // namespace

struct Errand::State {
    explicit State(Lifetime owner) : owner(std::move(owner)) {
        const std::lock_guard lock(mailbox->mutex);
        number = mailbox->sent++;
        ++mailbox->away;
    }

    ~State() { Finish({}); }

    void Finish(std::function<void()> answer) {
        const std::lock_guard lock(mailbox->mutex);
        // The destructor comes here too: without this check, an errand that was finished and then
        // dropped would lower `away` twice.
        if (finished) return;
        finished = true;
        if (answer) mailbox->answers.push_back({number, owner, std::move(answer)});
        if (--mailbox->away == 0) mailbox->allBack.notify_all();
    }

    const std::shared_ptr<Mailbox> mailbox = Slot<Errands>().mailbox;
    const Lifetime owner;
    std::size_t number = 0;
    bool finished = false;
};

Errand::Errand(Lifetime owner) : state(std::make_shared<State>(std::move(owner))) {}

void Errand::Finish(std::function<void()> answer) const {
    state->Finish(std::move(answer));
}

}  // namespace Tarnvale
