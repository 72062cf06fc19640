#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnvale {

class FieldList;
struct ContentPlace;

// Entries that share one volume.
struct SoundCategory {
    std::string name;
    float volume = 1;
    // Of all music, only one entry sounds at a time.
    bool music = false;

    void Fields(FieldList& f);
};

struct SoundEntry {
    std::string name;
    std::string category;
    float volume = 1;
    bool loop = false;
    // The baked sound to play, when it is not the one of the entry's name.
    std::string sound;

    const std::string& Sound() const { return sound.empty() ? name : sound; }
    void Fields(FieldList& f);
};

// All that can be played.
struct SoundTable {
    std::vector<SoundCategory> categories;
    std::vector<SoundEntry> entries;

    // That of the game's assets.
    static SoundTable Load();

    // Null for an unknown name.
    SoundCategory* FindCategory(std::string_view name);
    const SoundCategory* FindCategory(std::string_view name) const;
    const SoundEntry* FindEntry(std::string_view name) const;

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale
