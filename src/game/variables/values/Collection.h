/*
 * Holds an observable list in a deque, with an untyped face over a typed one so that code without
 * the element type can still read and change it. Changes to the content pass through Change or
 * Clear, which raise a version number that iterators compare with their own. Add and Remove build
 * on the operations by index and then announce once. Code that calls Set, Insert or RemoveAt
 * directly has to tell the listeners itself.
 */
#pragma once

#include <any>
#include <deque>
#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/scene/Ref.h"
#include "game/variables/events/GameEvent.h"

namespace PlumeAssets {

// A shared list, seen without its element type.
class BaseCollection {
public:
    virtual ~BaseCollection() = default;

    virtual const std::type_info& Type() const = 0;
    virtual int Count() const = 0;
    virtual std::vector<std::any> List() const = 0;
    virtual std::any UntypedAt(int index) const = 0;
    // Throws when the value is not of the element type.
    virtual void SetUntyped(int index, const std::any& value) = 0;
    virtual bool ContainsUntyped(const std::any& value) const = 0;

    std::string ToString() const {
        return "Collection<" + Tarnvale::FullTypeName(Type()) + ">(" + std::to_string(Count()) + ")";
    }
};

// A shared list that works on a copy of its authored content. `Add`, `Remove` and `Clear` announce their change; the
// operations by index do not, and throw for an index out of range.
template <class T>
class Collection : public BaseCollection {
public:
    // Throws at its next step when the collection has changed.
    struct Iterator {
        const Collection* collection;
        int index;
        unsigned version;

        const T& operator*() const { return (*collection)[index]; }
        // Compares places only, so it is meant for two iterators of the same collection.
        bool operator!=(const Iterator& other) const { return index != other.index; }

        void operator++() {
            // The check sits in the step and not in the read. A loop that changes the collection
            // and then leaves at once does not throw, while one that goes on does, even after a
            // mere Set.
            if (version != collection->version) throw std::logic_error("A collection changed while it was walked");
            ++index;
        }
    };

    // The copy must come before the move. Members are initialised in the order of their
    // declaration, so startingList has to stay declared above list, or it would copy a deque
    // already moved from.
    explicit Collection(std::deque<T> startingList = {}) : startingList(startingList), list(std::move(startingList)) {}

    const std::deque<T> startingList;
    Tarnvale::Ref<GameEvent> onCollectionChanged;

    const T& operator[](int index) const { return *(list.begin() + Checked(index, Count())); }
    Iterator begin() const { return {this, 0, version}; }
    Iterator end() const { return {this, Count(), version}; }

    int IndexOf(const T& value) const {
        const auto found = std::find(list.begin(), list.end(), value);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    // A value equal to one already held is dropped without an announcement. Insert and Set make no
    // such check, so duplicates can still come in by index.
    void Add(T value) {
        if (Contains(value)) return;
        Insert(Count(), std::move(value));
        Announce();
    }

    // Takes out only the first equal element, and stays silent when there is none.
    void Remove(const T& value) {
        if (!Contains(value)) return;
        RemoveAt(IndexOf(value));
        Announce();
    }

    // Announces even when the list was already empty.
    void Clear() {
        ++version;
        list.clear();
        Announce();
    }

    void Set(int index, T value) { *Change(index, Count()) = std::move(value); }
    // The limit is one higher than for Set, because inserting at the end is allowed: with 3
    // elements, places 0 to 3 are valid, and 3 appends.
    void Insert(int index, T value) { list.insert(Change(index, Count() + 1), std::move(value)); }
    void RemoveAt(int index) { list.erase(Change(index, Count())); }

    const std::type_info& Type() const override { return typeid(T); }
    int Count() const override { return static_cast<int>(list.size()); }
    std::vector<std::any> List() const override { return {list.begin(), list.end()}; }
    std::any UntypedAt(int index) const override { return (*this)[index]; }
    // The cast throws std::bad_any_cast before Set runs, so a wrong type leaves the list and its
    // version as they were.
    void SetUntyped(int index, const std::any& value) override { Set(index, std::any_cast<T>(value)); }

    bool ContainsUntyped(const std::any& value) const override {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // foreign value simply counts as not contained.
        const T* typed = std::any_cast<T>(&value);
        return typed && Contains(*typed);
    }

private:
    static int Checked(int index, int limit) {
        if (index < 0 || index >= limit)
            throw std::out_of_range("No place " + std::to_string(index) + " in a collection");
        return index;
    }

    // Checks the index before it raises the version, so a failed call does not disturb a walk in
    // progress. The iterator it returns is good only until the next insertion or erasure.
    auto Change(int index, int limit) {
        const auto place = list.begin() + Checked(index, limit);
        ++version;
        return place;
    }

    void Announce() {
        if (onCollectionChanged) onCollectionChanged->Raise();
    }

    std::deque<T> list;
    unsigned version = 0;
};

}  // namespace PlumeAssets
