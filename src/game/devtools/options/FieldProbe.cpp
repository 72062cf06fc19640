/*
 * Finds out what a property holds by running its walk against a FieldList that records instead of
 * writing. The record around the field raises the depth to 1, the plain value inside it lands in
 * found, and Of returns that to the rows and the menu. Shown then turns it into text.
 */
#include "game/devtools/options/FieldProbe.h"

#include <fmt/core.h>

#include "engine/assets/Json.h"
#include "game/services/LogText.h"

namespace Tarnvale::Hollowmere {
namespace {

// Takes the value of the one field of a record when it is plain; one that holds a record or a list stays `Other`.
class Probe final : public FieldList {
public:
    Probe() : FieldList(Dialect::Saved) {}

    // With no source to read from, VisitField calls the property's getter and leaves its setter
    // alone, so probing changes nothing.
    const Json* Source() const override { return nullptr; }

    FieldProbe found;

private:
    // The first plain value directly inside the outer record wins; once the sort is set, later
    // values are ignored.
    bool Takes() const { return depth == 1 && !isNested && found.sort == FieldProbe::Sort::Other; }

    void Plain(bool& value) override {
        if (!Takes()) return;
        found.sort = FieldProbe::Sort::Flag;
        found.flag = value;
    }
    void Plain(int& value) override { Number(value); }
    // A double holds whole numbers exactly up to 2^53, so larger ones may be shown rounded.
    void Plain(std::int64_t& value) override { Number(static_cast<double>(value)); }
    void Plain(float& value) override { Number(value); }
    void Plain(double& value) override { Number(value); }
    void Plain(std::string& value) override {
        if (!Takes()) return;
        found.sort = FieldProbe::Sort::Text;
        found.text = value;
    }
    void Plain(Json&) override {}
    void Enumerator(int& number, const EnumTable& names) override {
        if (!Takes()) return;
        found.sort = FieldProbe::Sort::Choice;
        found.choice = number;
        // Only the address is kept, so the table must outlive the probe.
        found.choices = &names;
    }

    void Number(double value) {
        if (!Takes()) return;
        found.sort = FieldProbe::Sort::Number;
        found.number = value;
    }

    bool Null(bool isEmpty) override { return isEmpty; }
    void BeginRecord() override { Enter(); }
    void EndRecord() override { --depth; }
    std::size_t BeginList(std::size_t size) override {
        Enter();
        return size;
    }
    void EndList() override { --depth; }

    // The outer record takes the depth from 0 to 1 and is not nested. A list inside it starts at
    // depth 1 and sets isNested for good, so values after it are refused even when the depth is
    // back to 1.
    void Enter() {
        isNested = isNested || depth > 0;
        ++depth;
    }
    bool EnterField(std::string_view) override { return true; }
    void EnterItem(std::size_t) override {}
    void Leave() override {}

    int depth = 0;
    bool isNested = false;
};

}  // namespace

FieldProbe FieldProbe::Of(const FieldWalk& walk) {
    Probe probe;
    walk(probe);
    return probe.found;
}

std::string FieldProbe::Shown() const {
    switch (sort) {
        case Sort::Flag: return std::string(LogText::Of(flag));
        case Sort::Number: return fmt::format("{}", number);
        case Sort::Text: return text;
        case Sort::Choice: return std::string(choices->NameOf(choice));
        case Sort::Other: return {};
    }
    return {};
}

}  // namespace Tarnvale::Hollowmere
