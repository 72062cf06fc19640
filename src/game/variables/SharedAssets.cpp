/*
 * Builds the shared variables and events from the `SharedAsset` rows and finds them by name.
 * `Library` makes each asset and keeps a record of its authored state beside it.
 * `RestoreAuthoredValues` reads those records back into the same objects, so references handed out
 * earlier still point at the right asset.
 */
#include "game/variables/SharedAssets.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/Content.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "game/variables/types/PayloadEvents.h"

namespace PlumeAssets::SharedAssets {
namespace {

using namespace Tarnvale;

struct Row {
    std::string name;
    std::string kind;
    std::string description;
    Json value;

    void Fields(FieldList& f) {
        f("name", name);
        f("kind", kind);
        f("description", description);
        f("value", value);
    }
};

template <class T>
std::unique_ptr<GameEventBase> MakeVariable(const Row& row, const ContentPlace& place) {
    auto variable = std::make_unique<BaseVariable<T>>();
    // A row without a value leaves `initValue` at its default.
    if (!row.value.IsNull()) Content::Read(row.value, place, variable->initValue);
    variable->Reset();
    return variable;
}

std::unique_ptr<GameEventBase> Make(const Row& row, const ContentPlace& place) {
    if (row.kind == "BoolVariable") return MakeVariable<bool>(row, place);
    if (row.kind == "IntVariable") return MakeVariable<int>(row, place);
    if (row.kind == "DoubleVariable") return MakeVariable<double>(row, place);
    // The variable kinds have returned by now, so what is left may not carry a value.
    place.Require(row.value.IsNull(), "value", "only a variable has one");
    if (row.kind == "GameEvent") return std::make_unique<GameEvent>();
    if (row.kind == "AdsEventGameEvent") return std::make_unique<AdsEventGameEvent>();
    if (row.kind == "FeedbackEventGameEvent") return std::make_unique<FeedbackEventGameEvent>();
    if (row.kind == "JourneyEventGameEvent") return std::make_unique<JourneyEventGameEvent>();
    place.Reject("kind", "is not a kind of shared asset");
}

struct Library {
    struct Entry {
        std::unique_ptr<GameEventBase> asset;
        // The asset as `WriteRecord` saved it right after it was made.
        std::string authored;
    };

    Library() {
        const auto rows = Content(Host::AssetDirectory()).LoadRows<Row>("SharedAsset");
        rows.Check([this](const Row& row, const ContentPlace& place) {
            // Has to come before `entries[row.name]`, which would itself create the name.
            place.Require(!entries.contains(row.name), "name", "is used twice");
            Entry& entry = entries[row.name];
            entry.asset = Make(row, place);
            entry.asset->name = row.name;
            entry.asset->description = row.description;
            // Taken last, so that the record includes the description set above.
            entry.authored = WriteRecord(*entry.asset);
        });
    }

    // `std::less<>` lets `Find` search by `string_view` without building a string.
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

GameEventBase* Find(std::string_view name) {
    auto& entries = Slot<Library>().entries;
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second.asset.get();
}

// Also reached when the name exists but belongs to another kind; `kind` is the type that was asked
// for.
void ThrowMissing(std::string_view name, const std::type_info& kind) {
    throw std::logic_error(fmt::format("There is no shared {} named {}", TypeName(kind), name));
}

BoolVariable& Flag(std::string_view name) {
    return Get<BoolVariable>(name);
}

GameEvent& Event(std::string_view name) {
    return Get<GameEvent>(name);
}

void RestoreAuthoredValues() {
    for (auto& [name, entry] : Slot<Library>().entries) {
        // The first record that cannot be read stops the loop, with the entries before it already
        // restored.
        if (const auto problem = ReadRecord(entry.authored, *entry.asset)) throw std::logic_error(*problem);
    }
}

}  // namespace PlumeAssets::SharedAssets
