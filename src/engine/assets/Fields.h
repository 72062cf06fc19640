#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/EnumNames.h"

namespace Tarnvale {

class DateTime;
class Json;
struct Color;
struct Vec2;

// A record lists its fields once, and that list both reads and writes it:
//     void DistrictState::Fields(FieldList& f) {
//         f("ID", ID);
//         f("level", level);
//     }
// A field is a bool, int, std::int64_t, float, double, std::string, DateTime, Vec2, Color or Json; an enumeration with
// ENUM_NAMES; another record; or a reactive value, vector, deque, optional or smart pointer of any of these.
// For any other type, declare `void VisitField(FieldList&, Type&)` beside it, as is done below.
class FieldList {
public:
    enum class Dialect {
        // Unknown members are passed over, an enumeration is its number, and a reactive value is {"value": x}.
        Saved,
        // An unknown member is an error, an enumeration is its name, and a reactive value is the bare value.
        Content,
    };

    // A field that the text lacks keeps its value.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        Visit(value);
        Leave();
    }

    // Reads or writes the value at hand as a T.
    template <class T>
    void Visit(T& value);

    // The value at hand while reading; null while writing.
    virtual const Json* Source() const = 0;
    bool IsReading() const { return Source() != nullptr; }

    // Fails the read at the value at hand.
    [[noreturn]] static void Reject(std::string_view problem);

protected:
    explicit FieldList(Dialect spoken) : dialect(spoken) {}
    ~FieldList() = default;

    virtual void Plain(bool& value) = 0;
    virtual void Plain(int& value) = 0;
    virtual void Plain(std::int64_t& value) = 0;
    virtual void Plain(float& value) = 0;
    virtual void Plain(double& value) = 0;
    virtual void Plain(std::string& value) = 0;
    virtual void Plain(Json& value) = 0;
    virtual void Enumerator(int& number, const EnumTable& names) = 0;

    // Whether the value at hand is null; while writing, `isEmpty` makes it so.
    virtual bool Null(bool isEmpty) = 0;

    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;

    // Answers the number of items: those of the text while reading, else `size`.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() = 0;

    virtual bool EnterField(std::string_view name) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;

    const Dialect dialect;

private:
    template <class Holder>
    void VisitReactive(Holder& holder);
    template <class List>
    void VisitList(List& list);
    template <class Holder>
    void VisitNullable(Holder& holder);
};

// The round-trip text.
void VisitField(FieldList& f, DateTime& time);

// {"x", "y"}; [x, y] is read too.
void VisitField(FieldList& f, Vec2& vector);

// {"r", "g", "b", "a"}; "#RRGGBB" and "#RRGGBBAA" are read too.
void VisitField(FieldList& f, Color& color);

// Hands one record, of whatever type, to a FieldList.
using FieldWalk = std::function<void(FieldList&)>;

template <class Record>
FieldWalk WalkOf(Record& record) {
    return [&record](FieldList& f) { f.Visit(record); };
}

std::string WriteFields(const FieldWalk& walk);
std::optional<std::string> ReadFields(std::string_view text, const FieldWalk& walk);

// The saved text of a record.
template <class Record>
std::string WriteRecord(const Record& record) {
    // The one list serves both ways, so it cannot be const; writing changes nothing.
    return WriteFields(WalkOf(const_cast<Record&>(record)));
}

// Reads a saved text over `record`. Answers what is wrong when the text is not JSON, or holds a wrong type, an unknown
// enumeration number or a number that is not finite; the record then has its former values.
template <class Record>
[[nodiscard]] std::optional<std::string> ReadRecord(std::string_view text, Record& record) {
    return ReadFields(text, WalkOf(record));
}

template <class T>
void FieldList::Visit(T& value) {
    if constexpr (requires { VisitField(*this, value); }) {
        VisitField(*this, value);
    } else if constexpr (requires { value.Fields(*this); }) {
        BeginRecord();
        value.Fields(*this);
        EndRecord();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare ENUM_NAMES beside this enumeration");
        int number = static_cast<int>(value);
        Enumerator(number, EnumTableOf(value));
        if (IsReading()) value = static_cast<T>(number);
    } else if constexpr (requires { value.Set(value.Value()); }) {
        VisitReactive(value);
    } else if constexpr (requires { value.emplace_back(); }) {
        VisitList(value);
    } else if constexpr (requires { value.reset(), *value; }) {
        VisitNullable(value);
    } else {
        Plain(value);
    }
}

template <class Holder>
void FieldList::VisitReactive(Holder& holder) {
    auto value = holder.Value();
    if (dialect == Dialect::Saved) {
        BeginRecord();
        (*this)("value", value);
        EndRecord();
    } else {
        Visit(value);
    }
    if (IsReading()) holder.Set(std::move(value));
}

template <class List>
void FieldList::VisitList(List& list) {
    const std::size_t size = BeginList(list.size());
    if (IsReading()) list.clear();
    for (std::size_t index = 0; index < size; ++index) {
        if (IsReading()) list.emplace_back();
        EnterItem(index);
        if constexpr (std::same_as<typename List::value_type, bool>) {
            // A vector packs its flags, and has no reference to one.
            bool flag = list[index];
            Plain(flag);
            list[index] = flag;
        } else {
            Visit(list[index]);
        }
        Leave();
    }
    EndList();
}

// Only an optional reads null: code that holds pointers in a list does not expect an empty one.
template <class Holder>
void FieldList::VisitNullable(Holder& holder) {
    if constexpr (requires { holder.has_value(); }) {
        if (Null(!holder)) return holder.reset();
        if (!holder) holder.emplace();
    } else {
        if (!IsReading() && Null(!holder)) return;
        if (!holder) holder.reset(new typename Holder::element_type());
    }
    Visit(*holder);
}

}  // namespace Tarnvale
