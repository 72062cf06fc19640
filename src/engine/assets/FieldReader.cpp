/*
 * Walks a record's fields alongside a JSON value and reports the first fault with the way to it.
 * Entering a field or item pushes a step onto the path, and Leave pops it. A rejected value throws
 * a JsonError past those Leave calls, so the path still ends at the faulty value when Read catches
 * it.
 */
#include "engine/assets/FieldReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Tarnvale {
namespace {

template <class Number>
Number Finite(Number number) {
    if (!std::isfinite(number)) FieldList::Reject("the number is too large");
    return number;
}

std::string ListOf(const EnumTable& names) {
    std::string list;
    for (const EnumTable::Entry& entry : names.Entries()) list.append(list.empty() ? "" : ", ").append(entry.name);
    return list;
}

}  // namespace

std::optional<FieldReader::Fault> FieldReader::Read(const Json& json, Dialect dialect, const FieldWalk& walk) {
    // Declared outside the try block, as the handler needs its path.
    FieldReader reader(json, dialect);
    try {
        walk(reader);
        return std::nullopt;
    } catch (const JsonError& error) {
        return Fault{reader.PathText(), error.what()};
    }
}

void FieldReader::Plain(float& value) {
    // Checked after the narrowing: 1e39 is finite as a double but not as a float.
    value = Finite(static_cast<float>(Source()->AsDouble()));
}

void FieldReader::Plain(double& value) {
    value = Finite(Source()->AsDouble());
}

void FieldReader::Enumerator(int& number, const EnumTable& names) {
    const std::optional<int> read =
        dialect == Dialect::Saved ? Source()->AsInt() : names.NumberOf(Source()->AsString());
    // A saved number is accepted only if the enumeration has a name for it.
    if (!read || names.NameOf(*read).empty()) {
        Reject(fmt::format("{} is none of {}", Source()->ToString(), ListOf(names)));
    }
    number = *read;
}

void FieldReader::BeginRecord() {
    if (!Source()->IsObject()) Reject("expected an object");
}

void FieldReader::EndRecord() {
    if (dialect == Dialect::Saved) return;
    const std::vector<std::string>& listed = path.back().listedFields;
    for (const auto& [name, member] : Source()->Members()) {
        const bool isListed = std::ranges::find(listed, name) != listed.end();
        // Find answers one member per name, so when a name is repeated, the other member has a
        // different address and is caught here.
        if (isListed && Source()->Find(name) == &member) continue;
        // Entered so that the path names the offending member. The new step may move the one that
        // `listed` refers to, so `listed` must not be used after this.
        EnterMember(name, member);
        Reject(isListed ? "given twice" : "unknown field");
    }
}

bool FieldReader::EnterField(std::string_view name) {
    const Json* member = Source()->Find(name);
    if (!member) return false;
    // Noted in the record's own step, so this must come before EnterMember makes the member the
    // last one.
    path.back().listedFields.emplace_back(name);
    EnterMember(name, *member);
    return true;
}

void FieldReader::EnterItem(std::size_t index) {
    path.push_back({&Source()->Items()[index], fmt::format("[{}]", index)});
}

void FieldReader::EnterMember(std::string_view name, const Json& member) {
    // No dot at the root: the labels "rewards", "[2]" and ".amount" join to "rewards[2].amount".
    path.push_back({&member, fmt::format("{}{}", path.size() > 1 ? "." : "", name)});
}

std::string FieldReader::PathText() const {
    std::string text;
    for (const Step& step : path) text += step.label;
    return text;
}

}  // namespace Tarnvale
