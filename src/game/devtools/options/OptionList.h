#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

// A value of an options container that is worked out or kept elsewhere: a field list reads it through `get` and
// writes it through `set`, like any member of a record.
template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

template <class T>
void VisitField(FieldList& f, Property<T>& property) {
    T value = property.get();
    f.Visit(value);
    if (f.IsReading()) property.set(std::move(value));
}

// What an options container tells a panel of its members, in order, each under the group named last. The panel reads
// and writes a property through a field list, as a record's field is read and written, and picks the control by the
// field's type: a toggle for a flag, a drop-down for an enumeration, a field for a number or a text.
class OptionList {
public:
    virtual void Group(std::string_view name) = 0;
    virtual void Field(std::string_view name, FieldWalk walk) = 0;
    // Shown and never written.
    virtual void Value(std::string_view name, FieldWalk walk) = 0;
    virtual void Button(std::string_view name, std::function<void()> press) = 0;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Field(name, WalkOne(name, value));
    }

    template <class T>
    void Shown(std::string_view name, T& value) {
        Value(name, WalkOne(name, value));
    }

protected:
    ~OptionList() = default;

private:
    // A record that holds the one field.
    template <class T>
    struct OneField {
        std::string_view name;
        T& value;

        void Fields(FieldList& f) { f(name, value); }
    };

    template <class T>
    static FieldWalk WalkOne(std::string_view name, T& value) {
        return [name, &value](FieldList& f) {
            OneField<T> record{name, value};
            f.Visit(record);
        };
    }
};

}  // namespace Tarnvale::Hollowmere
