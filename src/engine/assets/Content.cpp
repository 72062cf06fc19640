/*
 * Finds and parses JSON files below the asset directory and turns faults into ContentErrors that
 * name their place. ForEachRow takes its paths from FilesIn and passes them to LoadJson, so both
 * use paths relative to that directory. ReadStrictly does the same translation for faults found
 * while filling a record.
 */
#include "engine/assets/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/FieldReader.h"
#include "engine/host/Host.h"

namespace Tarnvale {

namespace fs = std::filesystem;

Content Content::Shipped() {
    return Content(Host::AssetDirectory());
}

Json Content::LoadJson(std::string_view path) const {
    const ContentPlace place{std::string(path)};
    std::ifstream file(fs::path(directory) / path, std::ios::binary);
    // Some systems open a folder as a stream without complaint, so HasFile also asks for a regular
    // file.
    place.Require(file && HasFile(path), "", "the file cannot be read");
    try {
        return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const JsonError& error) {
        place.Reject("", error.what());
    }
}

bool Content::HasFile(std::string_view path) const {
    // With an error code the check answers false for a missing path instead of throwing.
    std::error_code absent;
    return fs::is_regular_file(fs::path(directory) / path, absent);
}

std::vector<std::string> Content::FilesIn(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(directory) / folder, absent)) {
        if (entry.path().extension() == ".json") paths.push_back(folder / entry.path().filename());
    }
    // A directory is listed in no particular order. The sort compares characters, so "10.json"
    // comes before "9.json".
    std::ranges::sort(paths);
    return paths;
}

ContentPlace Content::PlaceOfRecord(std::string_view name) {
    return {fmt::format("data/{}.json", name)};
}

void Content::ReadStrictly(const Json& json, const ContentPlace& place, const FieldWalk& walk) {
    const auto fault = FieldReader::Read(json, FieldList::Dialect::Content, walk);
    if (fault) place.Reject(fault->field, fault->problem);
}

void Content::ForEachRow(std::string_view name,
                         const std::function<void(const Json&, const ContentPlace&)>& take) const {
    for (const std::string& path : FilesIn(fmt::format("data/{}", name))) {
        const Json rows = LoadJson(path);
        ContentPlace place{path};
        place.Require(rows.IsArray(), "", "expected a list of rows");
        for (const Json& row : rows.Items()) {
            // Counted up before the call, so the first row is 1; each file starts anew. The same
            // place changes from row to row, so `take` must copy it to keep it.
            ++place.row;
            take(row, place);
        }
    }
}

}  // namespace Tarnvale
