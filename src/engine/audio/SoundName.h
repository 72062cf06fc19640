#pragma once

#include <string>

namespace Tarnvale {

// A component's field that names a sound of the sound table; empty for silence. A component's sound names are noted as
// it is made, as its links are, so that a test can check every one that a template sets, whatever component holds it.
class SoundName : public std::string {
public:
    SoundName() { Note(); }
    SoundName(const char* name) : std::string(name) { Note(); }
    SoundName(std::string name) : std::string(std::move(name)) { Note(); }
    SoundName(const SoundName& other) : std::string(other) { Note(); }
    SoundName& operator=(const SoundName& other) = default;
    using std::string::operator=;

private:
    void Note() const;
};

}  // namespace Tarnvale
