/*
 * Offers typed settings on top of a shared SaveFile. Each change goes to the entries in memory and
 * at once requests a write, so the caller need not. Integers pass through the text functions.
 */
#include "engine/storage/Preferences.h"

#include <charconv>

#include "engine/storage/Storage.h"

namespace Tarnvale {

Preferences& Preferences::Current() {
    return Storage::Current().DevicePreferences();
}

bool Preferences::HasKey(std::string_view key) const {
    return file->HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
    file->DeleteKey(key);
    file->RequestWrite();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultText) const {
    return file->Load(key, defaultText);
}

void Preferences::SetString(std::string_view key, std::string text) {
    file->Save(key, std::move(text));
    file->RequestWrite();
}

int Preferences::GetInt(std::string_view key, int defaultNumber) const {
    const std::string text = GetString(key);
    const char* end = text.data() + text.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number that fits: "12" gives 12, but "12px", " 12" and the empty
    // text of a missing key give the default.
    return error == std::errc() && stop == end ? number : defaultNumber;
}

void Preferences::SetInt(std::string_view key, int number) {
    SetString(key, std::to_string(number));
}

}  // namespace Tarnvale
