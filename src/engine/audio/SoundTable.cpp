/*
 * Loads the sound table from the game's assets, finds its rows by name and states the rules for
 * them. The Fields methods pair each member with its name in the content. Validate asks for unique
 * names, volumes in range and a known category for each entry; Audio relies on the last when it
 * looks up an entry's volume.
 */
#include "engine/audio/SoundTable.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/host/Host.h"

namespace Tarnvale {
namespace {

// Gives the first match, as a pointer into `rows` that holds until the vector changes. It is const
// when `rows` is.
auto* FindByName(auto& rows, std::string_view name) {
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const auto& row) { return row.name == name; });
    return found == rows.end() ? nullptr : &*found;
}

void ValidateRows(const auto& rows, std::string_view field, const ContentPlace& place) {
    for (const auto& row : rows) {
        // A repeated name finds its first row, whose address differs: of "a", "b", "a", the third
        // row fails.
        place.Require(FindByName(rows, row.name) == &row, field, row.name + " is listed twice");
        // NaN fails both comparisons, so it is refused too.
        place.Require(row.volume >= 0 && row.volume <= 1, field, row.name + " has a volume outside 0 to 1");
    }
}

}  // namespace

void SoundCategory::Fields(FieldList& f) {
    f("name", name);
    f("volume", volume);
    f("music", music);
}

void SoundEntry::Fields(FieldList& f) {
    f("name", name);
    f("category", category);
    f("volume", volume);
    f("loop", loop);
    f("sound", sound);
}

SoundTable SoundTable::Load() {
    return Content(Host::AssetDirectory()).LoadFile<SoundTable>("audio/sounds.json");
}

SoundCategory* SoundTable::FindCategory(std::string_view name) {
    return FindByName(categories, name);
}

const SoundCategory* SoundTable::FindCategory(std::string_view name) const {
    return FindByName(categories, name);
}

const SoundEntry* SoundTable::FindEntry(std::string_view name) const {
    return FindByName(entries, name);
}

void SoundTable::Fields(FieldList& f) {
    f("categories", categories);
    f("entries", entries);
}

void SoundTable::Validate(const ContentPlace& place) const {
    ValidateRows(categories, "categories", place);
    ValidateRows(entries, "entries", place);
    for (const SoundEntry& entry : entries) {
        place.Require(FindCategory(entry.category), "entries", entry.name + " has an unknown category");
    }
}

}  // namespace Tarnvale
