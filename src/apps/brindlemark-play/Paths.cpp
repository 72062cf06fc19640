/*
 * Finds objects of the current world by a path of names that may leave out levels. Collect walks
 * the whole tree and gathers candidates, FindAll narrows them when one is spelled out in full, and
 * Find insists on a single result.
 */
#include "apps/brindlemark-play/Paths.h"

#include <algorithm>

#include "apps/brindlemark-play/PlayError.h"
#include "engine/scene/World.h"

namespace Tarnvale::Play {
namespace {

// `rest` is what the objects above have not matched yet. Its last name is never used up, since it may match again
// below.
void Collect(const Object& parent, std::string_view rest, std::vector<Object*>& matches) {
    for (const auto& child : parent.Children()) {
        if (!child->IsLive()) continue;
        const std::string& name = child->name;
        // A doomed object does not match, but its children are still searched; one that is not
        // live hides its whole subtree.
        if (rest == name && !child->IsDoomed()) matches.push_back(child.get());
        // The slash must follow the name directly, so an object named district does not use up the
        // start of district_001/buyButton. One named district_001 passes buyButton down, and
        // others pass the path on whole, which is what permits gaps.
        const bool leads = rest.size() > name.size() && rest[name.size()] == '/' && rest.starts_with(name);
        Collect(*child, leads ? rest.substr(name.size() + 1) : rest, matches);
    }
}

}  // namespace

std::vector<Object*> FindAll(std::string_view path) {
    std::vector<Object*> matches;
    Collect(World::Current().Root(), path, matches);
    const auto isLoose = [path](const Object* match) { return match->Path() != path; };
    const bool isSingleName = path.find('/') == std::string_view::npos;
    // A single name keeps all its matches, even if one of them has exactly that path.
    if (!isSingleName && !std::all_of(matches.begin(), matches.end(), isLoose)) std::erase_if(matches, isLoose);
    return matches;
}

Object& Find(std::string_view path) {
    const std::vector<Object*> matches = FindAll(path);
    if (matches.empty()) throw PlayError("No active object matches {}", path);
    if (matches.size() > 1) {
        throw PlayError("{} matches {} objects, among them {} and {}", path, matches.size(), matches[0]->Path(),
                        matches[1]->Path());
    }
    return *matches.front();
}

bool IsActive(std::string_view path) {
    return !FindAll(path).empty();
}

}  // namespace Tarnvale::Play
