/*
 * Looks up baked pictures by path in a catalogue that is read from the manifest once, on the first
 * search. Building it goes in a fixed order: the detail of each page, then the pages, then the
 * pictures that point at them. Sprites keep the address of a picture and regions that of a page,
 * so the catalogue's containers must never move or drop an entry.
 */
#include "engine/assets/Picture.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Json.h"
#include "engine/assets/Page.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"

namespace Tarnvale {
namespace {

float NumberAt(const Json& numbers, std::size_t index) {
    // A list that is too short throws std::out_of_range, and an entry that is no number throws
    // JsonError.
    return static_cast<float>(numbers.Items().at(index).AsDouble());
}

template <class FourNumbers>
FourNumbers ReadFour(const Json& numbers) {
    return {NumberAt(numbers, 0), NumberAt(numbers, 1), NumberAt(numbers, 2), NumberAt(numbers, 3)};
}

// All that the baker made, as its manifest lists it.
class Catalogue {
public:
    Catalogue() {
        const Json manifest = Content(Host::AssetDirectory()).LoadJson("art/pictures.json");
        const std::vector<float> pixelsPerUnit = LeastPixelsPerUnit(manifest);
        for (const Json& page : manifest["pages"].Items()) {
            // `pages.size()` is still the index of the page being added, which pairs it with its
            // own detail.
            pages.emplace_back(Host::AssetDirectory() + "/art/" + page.AsString(), pixelsPerUnit.at(pages.size()));
        }
        // Should a path occur twice, `emplace` keeps the first entry.
        for (const auto& [path, entry] : manifest["pictures"].Members()) pictures.emplace(path, Read(path, entry));
    }

    Sprite Find(std::string_view path) const {
        const auto found = pictures.find(path);
        return found == pictures.end() ? Sprite() : Sprite(found->second);
    }

private:
    // For each page, that of its least detailed picture.
    static std::vector<float> LeastPixelsPerUnit(const Json& manifest) {
        // Starting from infinity lets any picture lower the figure; a page without pictures keeps
        // infinity.
        std::vector<float> least(manifest["pages"].Items().size(), std::numeric_limits<float>::infinity());
        for (const auto& [path, entry] : manifest["pictures"].Members()) {
            const float units = NumberAt(entry["place"], 2);
            for (const Json* region : {&entry, entry.Find("grey")}) {
                // A picture without a grey twin gives a null region here, and one without extent
                // would divide by zero.
                if (!region || units <= 0) continue;
                float& page = least.at(static_cast<std::size_t>((*region)["page"].AsInt()));
                // 200 pixels over 100 units give 2, and 150 over 100 give 1.5, so a page with both
                // keeps 1.5. A grey twin shares the units but counts towards its own page.
                page = std::min(page, NumberAt((*region)["source"], 2) / units);
            }
        }
        return least;
    }

    Region ReadRegion(const Json& entry) const {
        return {&pages.at(entry["page"].AsInt()), ReadFour<Rect>(entry["source"])};
    }

    Picture Read(const std::string& path, const Json& entry) const {
        // A missing "size", "place", "page" or "source" reads as null and throws JsonError; only
        // "slice" and "grey" may be absent.
        Picture picture{.path = path,
                        .size = {NumberAt(entry["size"], 0), NumberAt(entry["size"], 1)},
                        .place = ReadFour<Rect>(entry["place"]),
                        .colored = ReadRegion(entry)};
        if (const Json* slice = entry.Find("slice")) picture.slice = ReadFour<Edges>(*slice);
        if (const Json* grey = entry.Find("grey")) picture.grey = ReadRegion(*grey);
        return picture;
    }

    // A deque, because a Page can be neither copied nor moved, and adding at the end leaves the
    // addresses of earlier pages valid.
    std::deque<Page> pages;
    // std::less<> lets `Find` search by string_view without building a string.
    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace

const Region& Picture::Pixels(bool greyscale) const {
    if (!greyscale) return colored;
    if (grey) return *grey;
    static std::set<std::string> reported;
    // `insert` succeeds just once for a path, so repeated requests do not flood the log.
    if (reported.insert(path).second) Log::Error("The picture \"{}\" is shown grey but lacks data-grey=\"true\"", path);
    return colored;
}

Sprite Sprite::Find(std::string_view path) {
    // Built by the first call, while other threads that arrive meanwhile wait. If building throws,
    // the next call tries again.
    static const Catalogue catalogue;
    return catalogue.Find(path);
}

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Find(path);
    if (!sprite) Log::Error("There is no picture \"{}\"", path);
    return sprite;
}

}  // namespace Tarnvale
