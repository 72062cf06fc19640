/*
 * Turns a skeleton's JSON file into bones, a posing order and animations. Content::Read fills
 * plain records that still refer to bones and animations by name; MakeBone and MakeAnimation then
 * check those names and resolve bones to indices. A bone's index in the file's list is its
 * identity from there on: parents, parentsFirst and the tracks of an animation all rely on it, so
 * the list must keep its order. Load keeps finished skeletons in a map for later calls.
 */
#include "engine/animation/SkeletonData.h"

#include <map>

#include "engine/animation/TrackReading.h"
#include "engine/assets/Content.h"
#include "engine/host/Host.h"

namespace Tarnvale {
namespace {

struct BoneRecord {
    std::string name;
    std::string parent;
    // Left out or null, it stands for the bone's own name; an empty text gives the bone no
    // picture.
    std::optional<std::string> picture;
    Vec2 pivot;
    bool hidden = false;

    void Fields(FieldList& f) {
        f("name", name);
        f("parent", parent);
        f("picture", picture);
        f("pivot", pivot);
        f("hidden", hidden);
    }
};

struct TracksRecord {
    BoneTracks tracks;

    void Fields(FieldList& f) {
        f("position", tracks.position);
        f("rotation", tracks.rotation);
        f("scale", tracks.scale);
        f("alpha", tracks.alpha);
        f("color", tracks.color);
    }
};

// A JSON object whose member names are the author's own.
template <class Record>
struct ByName {
    std::map<std::string, Record> records;

    void Fields(FieldList& f) {
        // Each member is asked for by its own name, so none is left over as an unknown field. This
        // serves reading alone, as Source() is null while writing.
        for (const auto& member : f.Source()->Members()) f(member.first, records[member.first]);
    }
};

struct AnimationRecord {
    // Negative until read, so that MakeAnimation can tell a missing duration from one of 0.
    float duration = -1;
    ByName<TracksRecord> bones;

    void Fields(FieldList& f) {
        f("duration", duration);
        f("bones", bones);
    }
};

struct SkeletonRecord {
    std::string drawing;
    std::vector<BoneRecord> bones;
    ByName<AnimationRecord> animations;
    ByName<std::string> aliases;

    void Fields(FieldList& f) {
        f("drawing", drawing);
        f("bones", bones);
        f("animations", animations);
        f("aliases", aliases);
    }

    std::size_t IndexOf(const std::string& bone, const ContentPlace& place, std::string_view field) const {
        const auto found = std::ranges::find(bones, bone, &BoneRecord::name);
        place.Require(found != bones.end(), field, "there is no bone \"" + bone + "\"");
        return static_cast<std::size_t>(found - bones.begin());
    }
};

std::string FileOf(std::string_view path) {
    return "animation/" + std::string(path) + ".json";
}

Bone MakeBone(const SkeletonRecord& skeleton, std::size_t index, const ContentPlace& place) {
    const BoneRecord& record = skeleton.bones[index];
    const std::string field = "bones[" + std::to_string(index) + "]";
    // The search answers the first bone of a name. With "arm" at 1 and 4, bone 4 gets index 1 and
    // is rejected.
    place.Require(skeleton.IndexOf(record.name, place, field) == index, field, "its name is taken");

    Bone bone{.name = record.name, .pivot = record.pivot, .hidden = record.hidden};
    // An empty parent leaves a root. The search covers the whole record, so a parent may stand
    // after its child.
    if (!record.parent.empty()) bone.parent = skeleton.IndexOf(record.parent, place, field);
    if (const std::string part = record.picture.value_or(record.name); !part.empty()) {
        const std::string path = skeleton.drawing + "/" + part;
        bone.picture = Sprite::Find(path);
        place.Require(static_cast<bool>(bone.picture), field, "there is no picture \"" + path + "\"");
    }
    return bone;
}

// Goes down the tree level by level. The order is also the queue: each bone taken from it appends
// its children. With bone 0 under 1, 1 under 2 and 2 a root, it becomes 2, 1, 0.
std::vector<std::size_t> ParentsFirst(const std::vector<Bone>& bones, const ContentPlace& place) {
    std::vector<std::size_t> order;
    const auto addChildrenOf = [&](std::optional<std::size_t> parent) {
        for (std::size_t index = 0; index < bones.size(); ++index) {
            if (bones[index].parent == parent) order.push_back(index);
        }
    };
    addChildrenOf(std::nullopt);
    for (std::size_t done = 0; done < order.size(); ++done) addChildrenOf(order[done]);
    // Bones in a cycle, and those below them, are not reached from a root, so the order comes out
    // too short.
    place.Require(order.size() == bones.size(), "bones", "a bone is its own ancestor");
    return order;
}

SkeletonAnimation MakeAnimation(const SkeletonRecord& skeleton, const std::string& name, const ContentPlace& place) {
    const AnimationRecord& record = skeleton.animations.records.at(name);
    const std::string field = "animations." + name;
    place.Require(record.duration >= 0, field, "it needs a duration");

    // Sized for the whole skeleton, so a bone without keys has empty tracks, for which Track::At
    // answers the unkeyed value.
    SkeletonAnimation animation{name, record.duration, std::vector<BoneTracks>(skeleton.bones.size())};
    for (const auto& [bone, keyed] : record.bones.records) {
        animation.tracks[skeleton.IndexOf(bone, place, field)] = keyed.tracks;
    }
    return animation;
}

}  // namespace

const SkeletonData& SkeletonData::Load(std::string_view path) {
    // A map does not move its elements when others are added, so references handed out earlier
    // stay valid.
    static std::map<std::string, SkeletonData, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // The file is read before anything is stored: a load that throws leaves no entry, and the next
    // call tries again.
    return loaded.emplace(path, Read(Content(Host::AssetDirectory()).LoadJson(FileOf(path)), path)).first->second;
}

SkeletonData SkeletonData::Read(const Json& json, std::string_view path) {
    const ContentPlace place{FileOf(path)};
    SkeletonRecord record;
    Content::Read(json, place, record);

    SkeletonData data{.path = std::string(path)};
    for (std::size_t index = 0; index < record.bones.size(); ++index) {
        const Bone& bone = data.bones.emplace_back(MakeBone(record, index, place));
        // A later picture replaces the size of an earlier one, so the last bone with a picture
        // decides.
        if (bone.picture) data.size = bone.picture->size;
    }
    place.Require(data.size != Vec2{}, "bones", "no bone shows a picture");
    data.parentsFirst = ParentsFirst(data.bones, place);
    for (const auto& named : record.animations.records) {
        data.animations.push_back(MakeAnimation(record, named.first, place));
    }
    for (const auto& [alias, name] : record.aliases.records) {
        // Checked before MakeAnimation, whose at() would throw std::out_of_range instead of
        // ContentError. An alias must name an animation, not another alias.
        place.Require(record.animations.records.contains(name), "aliases." + alias,
                      "there is no animation \"" + name + "\"");
        data.animations.emplace_back(MakeAnimation(record, name, place)).name = alias;
    }
    return data;
}

// The pointer leads into the animations list, so it is valid as long as that list is unchanged.
const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace Tarnvale
