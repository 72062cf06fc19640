/*
 * Builds the scrolling map: the scroll view, the six slices of land, the scenery, and the empty
 * places that other builders fill with the castle and the districts. Everything that scrolls is a
 * child of one content object as large as the map, so positions from `MapGeometry` can be used
 * unchanged. The children are added from back to front.
 */
#include "scenes/main/Map.h"

#include <algorithm>

#include "engine/animation/Skeleton.h"
#include "game/ui/map/AnimatedEnvironment.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/map/TouchManager.h"
#include "game/ui/map/WorldUI.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MapGeometry.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The name serves both as the object's name and as the last part of the skeleton's path, so "duck"
// loads "Scenery/duck". The place is measured from the top left of the parent.
struct Scenery {
    const char* name;
    Rect place;
};

constexpr Scenery Clouds{"clouds", {0, 170, 1080, 260}};

// What comes back as the realm recovers.
constexpr Scenery Wildlife[] = {
    {"birds", {0, 230, 1080, 200}},        {"sheep", {130, 860, 130, 100}},  {"butterflies", {830, 820, 200, 160}},
    {"sheep", {330, 1740, 130, 100}},      {"duck", {860, 3500, 200, 80}},   {"sparkle", {560, 3560, 200, 60}},
    {"butterflies", {20, 3030, 200, 160}}, {"sheep", {640, 6090, 130, 100}}, {"waves", {10, 6900, 240, 90}},
    {"waves", {300, 7370, 240, 90}},       {"waves", {820, 7380, 240, 90}},  {"boat", {170, 7290, 200, 190}},
    {"fish", {690, 7330, 160, 130}},
};

Object& AddScenery(Object& parent, const Scenery& scenery) {
    Object& object = parent.AddChild(scenery.name).Place(scenery.place);
    object.Add<Skeleton>(std::string("Scenery/") + scenery.name, "idle");
    return object;
}

// The scroll position that has the district in the middle of the screen, as far as the map's ends allow.
float ScrollPositionOf(int district) {
    // The distance the map can travel. Position 1 shows its top and 0 its bottom.
    const float range = MapGeometry::Size.y - CanvasSize.y;
    const float offset = MapGeometry::Plot(district).Center().y - CanvasSize.y / 2;
    // On a canvas 1920 high the range is 7680 - 1920 = 5760. District 0 has its middle at 1200,
    // which gives 1 - 240 / 5760, about 0.96. District 9, at 6960, would give about -0.04 and is
    // held at 0, so it sits below the middle of the screen.
    return std::clamp(1 - offset / range, 0.0f, 1.0f);
}

// Answers what scrolls.
Object& BuildScrolling(Object& layer) {
    Object& window = layer.AddChild("scrollMap");
    Object& content = Kit::Group(window, "content", Kit::At(Anchor::Top, {}, MapGeometry::Size));
    auto& scrollView = window.Add<ScrollView>();
    scrollView.content = content;
    scrollView.hasSoftEnds = false;  // nothing is drawn beyond them
    window.Add<ScrollRectMap>().scrollRect = scrollView;

    auto& manager = layer.Add<MapScrollingManager>();
    for (int district = 0; district < MapGeometry::DistrictCount; ++district) {
        // The position in this list is the district's number.
        manager.districtScrollY.push_back(ScrollPositionOf(district));
    }
    return content;
}

std::vector<Ref<Image>> BuildSlices(Object& land) {
    constexpr Vec2 Size = MapGeometry::SliceSize;
    std::vector<Ref<Image>> slices;
    for (int index = 0; index < MapGeometry::SliceCount; ++index) {
        // Names and pictures count from 1, the index from 0: index 2 is "slice3" with "Map/old_3",
        // placed at 2 * 1280 = 2560.
        const std::string number = std::to_string(index + 1);
        const Kit::Box box = Kit::At(0, Size.y * static_cast<float>(index), Size.x, Size.y);
        slices.emplace_back(Kit::Surface(land, "slice" + number, "Map/old_" + number, box));
    }
    return slices;
}

// Answers the cliff.
Object& BuildScenery(Object& scenery) {
    // The clouds, like the cliff and its waterfall, stay out of `environmentObjects`, so the
    // environment's flag does not govern them.
    AddScenery(scenery, Clouds);
    Object& cliff = scenery.AddChild("cliff").Place(MapGeometry::Cliff);
    cliff.Add<Image>("Map/cliff");
    AddScenery(cliff, {"waterfall", {0, 0, MapGeometry::Cliff.width, MapGeometry::Cliff.height}});

    auto& environment = scenery.Add<AnimatedEnvironment>();
    environment.unlockAnimatedEnvironment = SharedAssets::Flag("unlockAnimatedEnvironment");
    // Several entries share a name, such as the three sheep, so they are kept by reference in this
    // list; a search by name could not tell them apart.
    for (const Scenery& each : Wildlife) environment.environmentObjects.emplace_back(AddScenery(scenery, each));
    return cliff;
}

}  // namespace

MapParts BuildMap(Object& layer) {
    Object& content = BuildScrolling(layer);
    // The braces are evaluated from top to bottom, so this also fixes the order in which the
    // children are added. Reordering the fields of `MapParts` would change what is drawn over
    // what.
    MapParts map{.slices = BuildSlices(content.AddChild("land")),
                 .cliff = BuildScenery(content.AddChild("scenery")),
                 .castle = content.AddChild("castle").Place(MapGeometry::Castle),
                 .districts = content.AddChild("districts"),
                 .foreground = content.AddChild("foreground"),
                 .touchManager = layer.Add<TouchManager>(),
                 .worldUI = layer.Add<WorldUI>()};
    map.worldUI.castleButton = map.castle;
    return map;
}

}  // namespace Tarnvale::Hollowmere::UI
