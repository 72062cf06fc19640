#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/reactive/Lifetime.h"

namespace Tarnvale {

class SoundName;

// What all handles share, whatever they point at.
class Handle {
public:
    explicit operator bool() const { return !life.IsOver(); }

protected:
    [[noreturn]] static void ThrowEmpty();

    Lifetime life;
};

// A weak handle to an object or a component (or anything else with `UntilDestroyed()`). It tests false when it was
// never set and once its target is destroyed; following it then throws.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires requires(U& target) {
        target.UntilDestroyed();
    } && std::convertible_to<U*, T*> Ref(U& target) : target(&target) {
        life = target.UntilDestroyed();
    }

    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Handle(other), target(other.Get()) {}

    // The target, or null.
    T* Get() const { return *this ? target : nullptr; }

    T* operator->() const {
        if (!*this) ThrowEmpty();
        return target;
    }

    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
};

// Notes the `Link`s and `SoundName`s that are constructed while it lives, which is how a component's are known.
class LinkCollector {
public:
    LinkCollector();
    ~LinkCollector();

    static void Note(const Handle& link);
    static void Note(const SoundName& sound);

    // Those that lie inside the given storage.
    std::vector<const Handle*> Within(const void* storage, std::size_t size) const;
    std::vector<const SoundName*> SoundsWithin(const void* storage, std::size_t size) const;

private:
    std::vector<const Handle*> links;
    std::vector<const SoundName*> sounds;
    LinkCollector* outer;
};

// A component's field that its template must set: building a template that leaves one unset logs an error.
// A field that is optional, or is set while the game runs, is a plain `Ref`.
template <class T>
class Link : public Ref<T> {
public:
    Link() { LinkCollector::Note(*this); }

    Link& operator=(Ref<T> other) {
        Ref<T>::operator=(std::move(other));
        return *this;
    }
};

}  // namespace Tarnvale
