/*
 * Turns a kingdom written as plain JSON into save text, in which each entry's value is turned into
 * text of its own before the whole is. Where the lessons ahead are named, the tutorial entry is
 * completed from the shipped list on its way through.
 */
#include "apps/brindlemark-play/Kingdom.h"

#include <algorithm>

#include "engine/assets/Content.h"

namespace Tarnvale::Play {
namespace {

constexpr char LessonsAhead[] = "lessonsAhead";

bool Holds(const Json& names, const std::string& name) {
    return std::ranges::any_of(names.Items(), [&name](const Json& each) { return each.AsString() == name; });
}

Json WithListedLessonsDone(Json tutorials, const Json& ahead) {
    Json completed = tutorials["completedTutorials"];
    // Read as plain JSON: the kingdom is written before any game, and so any engine, runs.
    const Json list = Content::Shipped().LoadJson(Content::PlaceOfRecord("TutorialConfigList").file);
    for (const Json& lesson : list["items"].Items()) {
        const std::string& name = lesson["tutorial"].AsString();
        // Looking in the growing list also keeps a lesson that is listed twice from being added
        // twice.
        if (!Holds(ahead, name) && !Holds(completed, name)) completed.Push(name);
    }
    tutorials.Set("completedTutorials", std::move(completed));
    return tutorials;
}

}  // namespace

std::string SaveOfKingdom(const Json& kingdom) {
    const Json* ahead = kingdom.Find(LessonsAhead);
    Json stored = Json::Object{};
    for (const auto& [key, value] : kingdom.Members()) {
        if (key == LessonsAhead) continue;
        // An empty list of lessons ahead still counts and completes every listed lesson; only a
        // missing one leaves the entry as written.
        const bool derived = ahead && key == "TutorialState";
        stored.Set(key, (derived ? WithListedLessonsDone(value, *ahead) : value).ToString());
    }
    return stored.ToString();
}

}  // namespace Tarnvale::Play
