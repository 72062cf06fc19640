/*
 * Converts a named JSON save to the game's stored form, and returns the same directory so the call
 * fits in an initialiser list.
 */
#include "support/PlayTest.h"

#include <fstream>
#include <sstream>

#include "apps/brindlemark-play/Kingdom.h"
#include "engine/assets/Json.h"

namespace Tarnvale {

const TempDirectory& WithSave(const TempDirectory& directory, const char* save) {
    if (!save) return directory;
    std::ifstream file(std::string(TEST_SAVES) + "/" + save + ".json");
    std::stringstream text;
    text << file.rdbuf();
    // A file that cannot be opened leaves the text empty, which is not valid JSON.
    const auto entries = Json::TryParse(text.str());
    if (!entries) throw std::runtime_error(std::string("tests/saves has no save ") + save);
    directory.Write("Brindlemark_1.json", Play::SaveOfKingdom(*entries));
    return directory;
}

}  // namespace Tarnvale
