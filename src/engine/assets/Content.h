#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

namespace Tarnvale {

// The rows of a resource folder, in play order, and where each was written.
template <class Row>
struct ContentRows {
    std::vector<Row> rows;
    std::vector<ContentPlace> places;

    // Calls `check(row, place)` for each row: for what a row cannot tell alone, such as an id of another list.
    template <class Checker>
    void Check(Checker check) const {
        for (std::size_t index = 0; index < rows.size(); ++index) check(rows[index], places[index]);
    }
};

// Reads the JSON files of an asset directory into records, strictly. Every fault is a ContentError.
class Content {
public:
    // The assets that come with the program.
    static Content Shipped();

    explicit Content(std::string assetDirectory) : directory(std::move(assetDirectory)) {}

    // The rows of every file in data/<name>/, in the order of the files' names. Without that folder there are none.
    template <class Row>
    ContentRows<Row> LoadRows(std::string_view name) const {
        ContentRows<Row> list;
        ForEachRow(name, [&list](const Json& json, const ContentPlace& place) {
            Read(json, place, list.rows.emplace_back());
            list.places.push_back(place);
        });
        return list;
    }

    // The single record in data/<name>.json.
    template <class Record>
    Record LoadRecord(std::string_view name) const {
        return LoadFile<Record>(PlaceOfRecord(name).file);
    }

    // The record in any file, for example "settings/Backend.json".
    template <class Record>
    Record LoadFile(std::string_view path) const {
        Record record{};
        Read(LoadJson(path), {std::string(path)}, record);
        return record;
    }

    Json LoadJson(std::string_view path) const;
    bool HasFile(std::string_view path) const;

    // The paths of the JSON files directly in `folder`, in name order.
    std::vector<std::string> FilesIn(std::string_view folder) const;

    // For checks of a single record that are made after it was loaded.
    static ContentPlace PlaceOfRecord(std::string_view name);

    template <class Record>
    static void Read(const Json& json, const ContentPlace& place, Record& record) {
        ReadStrictly(json, place, WalkOf(record));
        if constexpr (requires { record.Validate(place); }) record.Validate(place);
    }

private:
    static void ReadStrictly(const Json& json, const ContentPlace& place, const FieldWalk& walk);
    void ForEachRow(std::string_view name, const std::function<void(const Json&, const ContentPlace&)>& take) const;

    std::string directory;
};

}  // namespace Tarnvale
