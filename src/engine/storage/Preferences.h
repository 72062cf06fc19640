#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tarnvale {

class SaveFile;

// Small settings of this device, outside the save. A change reaches storage at the end of its frame.
// Every value is kept as text, so an integer can be read as text and the other way round.
class Preferences {
public:
    // Those of the running engine.
    static Preferences& Current();

    explicit Preferences(std::shared_ptr<SaveFile> opened) : file(std::move(opened)) {}

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    std::string GetString(std::string_view key, std::string_view defaultText = "") const;
    void SetString(std::string_view key, std::string text);

    // The default also stands in for a text that is no integer.
    int GetInt(std::string_view key, int defaultNumber = 0) const;
    void SetInt(std::string_view key, int number);

private:
    std::shared_ptr<SaveFile> file;
};

}  // namespace Tarnvale
