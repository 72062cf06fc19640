#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/base/TypeName.h"
#include "engine/reactive/Reactive.h"

namespace Tarnvale::Hollowmere {

// What all saved records share, whatever their type.
class IDataState {
public:
    virtual ~IDataState() = default;

    // The record's key in the save file.
    std::string ID;

    // The values of a new game. A record that is loaded starts from its fields' own defaults instead.
    virtual void InitValues() {}

    // An override calls this first. The id is written but never read: a record keeps the one it was made with.
    virtual void Fields(FieldList& f) {
        if (!f.IsReading()) f("ID", ID);
    }

    // Whether the game can run on these values. A loaded record that says no is treated as unreadable.
    virtual bool IsSound() const { return true; }

    // Lets a `Ref` point at it.
    const Lifetime& UntilDestroyed() const { return untilDestroyed; }

private:
    Scope life;
    Lifetime untilDestroyed = life.Current();
};

// The base of a saved record of the type T. Its tracker creates, loads, owns and saves it.
template <class T>
class DataState : public IDataState {
public:
    void Initialize(std::string id) {
        SetID(std::move(id));
        InitValues();
    }

    // An empty id stands for the name of the type.
    void SetID(std::string id) { ID = id.empty() ? TypeString() : std::move(id); }

    static std::string TypeString() { return TypeName<T>(); }
};

}  // namespace Tarnvale::Hollowmere
