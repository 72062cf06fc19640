#include "apps/brindlemark-play/Screen.h"

#include "apps/brindlemark-play/Reach.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/SidesUIMenu.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/ui/Layers.h"
#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Play {
namespace {

bool IsOnScreen(const Canvas::Item& item) {
    const auto& [toCanvas, size, alpha] = item.placement;
    return !toCanvas.IsFlat() && (!item.VisibleRect().IsEmpty() || item.clip.Contains(toCanvas(size * 0.5f)));
}

Text* VisibleText(const Canvas::Item& item) {
    Text* text = item.object->Find<Text>();
    const bool shows =
        text && text->IsRunning() && !text->GetText().empty() && item.placement.alpha * text->color.a > 0;
    return shows ? text : nullptr;
}

// Less than this either way, such as the soft rim of a badge beside a word, goes unnoticed.
constexpr float SmallestCover = 8;
// Something that hides a text whole and is this many times larger is a layer above it, as a popup is over the map.
constexpr float LayerAbove = 2;

// Whether it paints over what lies below enough to hide it. A faint glow does not, and a burst of particles comes and
// goes.
bool Hides(const Canvas::Item& item) {
    constexpr float Faint = 0.5f;
    for (const Graphic* graphic : item.object->GetRoles().graphics) {
        const bool isFaint = !(graphic->color.a * item.placement.alpha >= Faint);
        if (!graphic->IsRunning() || isFaint || dynamic_cast<const Particles*>(graphic)) continue;
        const auto* image = dynamic_cast<const Image*>(graphic);
        if (!image || image->Paints()) return true;
    }
    return false;
}

// Where it puts paint on the canvas: a text's letters, or any other graphic's rectangle.
Rect InkOf(const Canvas::Item& item) {
    Text* text = VisibleText(item);
    if (!text) return item.VisibleRect();
    const Rect ink = text->InkRect();
    return ink.IsEmpty() ? Rect{} : item.placement.toCanvas.Bounds(ink).Intersection(item.clip);
}

// Whether it stands in a side column of the map.
bool IsInSideColumn(const Object& object) {
    const auto* hud = Hollowmere::UI::MainMenuHUD::Find();
    if (!hud) return false;
    const Object& sides = hud->sidesUI->GetObject();
    return IsWithin(&object, sides.Child("leftButtons")) || IsWithin(&object, sides.Child("rightButtons"));
}

// The bars, and what stands in the haze below the top bar, frame the map, which scrolls under them: what lies under
// them now, a drag brings clear. The side columns do not, since the map scrolls only up and down: a row that lies
// under one stays there.
bool IsFrameOfMap(const Object& cover, const Object& covered) {
    const auto* hud = Hollowmere::UI::MainMenuHUD::Find();
    if (!hud || Canvas::LayerOf(covered) != Hollowmere::UI::Layers::Map) return false;
    return IsWithin(&cover, hud->topUI->GetObject()) || IsWithin(&cover, hud->bottomUI->GetObject()) ||
           (IsWithin(&cover, hud->sidesUI->GetObject()) && !IsInSideColumn(cover));
}

// What a popup, a story, a tutorial or a service lays over the screen hides what lies below on purpose.
bool IsLayerAbove(const Object& cover, const Object& text) {
    const int layer = Canvas::LayerOf(cover);
    return layer >= Hollowmere::UI::Layers::Popups && layer > Canvas::LayerOf(text);
}

// The first thing drawn over part of the text of `items[index]`, unless a layer above hides it whole.
std::string CoverOf(const std::vector<Canvas::Item>& items, std::size_t index) {
    const Canvas::Item& item = items[index];
    const Rect ink = InkOf(item);
    if (ink.IsEmpty()) return {};
    std::string found;
    for (std::size_t later = index + 1; later < items.size(); ++later) {
        const Canvas::Item& other = items[later];
        if (IsWithin(other.object, *item.object) || !Hides(other)) continue;
        const Rect cover = InkOf(other);
        const Rect common = cover.Intersection(ink);
        if (common.width < SmallestCover || common.height < SmallestCover) continue;
        if (IsLayerAbove(*other.object, *item.object) || IsFrameOfMap(*other.object, *item.object)) continue;
        if (common == ink && cover.width * cover.height >= LayerAbove * ink.width * ink.height) return {};
        if (found.empty()) found = other.object->Path();
    }
    return found;
}

// The first side button over part of a control on the map: a tap meant for the control may reach the button.
std::string SideButtonOver(const std::vector<Canvas::Item>& items, std::size_t index) {
    const Canvas::Item& item = items[index];
    const bool isButton = dynamic_cast<const Button*>(item.object->GetRoles().control);
    if (!isButton || Canvas::LayerOf(*item.object) != Hollowmere::UI::Layers::Map) return {};
    const Rect rect = item.VisibleRect();
    for (std::size_t later = index + 1; later < items.size(); ++later) {
        const Canvas::Item& other = items[later];
        if (!IsInSideColumn(*other.object) || !Hides(other)) continue;
        const Rect common = InkOf(other).Intersection(rect);
        if (common.width >= SmallestCover && common.height >= SmallestCover) return other.object->Path();
    }
    return {};
}

}  // namespace

std::vector<ScreenItem> ScreenItems() {
    const std::vector<Canvas::Item> items = Canvas::Items();
    std::vector<ScreenItem> found;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Canvas::Item& item = items[index];
        const Object& object = *item.object;
        Text* text = VisibleText(item);
        if (!(text || object.GetRoles().control) || !IsOnScreen(item)) continue;
        found.push_back({.path = object.Path(),
                         .rect = object.CanvasRect(),
                         .text = text || object.Find<Button>() ? TextOf(object) : "",
                         .tappable = !ObstacleTo(object, items),
                         .overflow = text && text->Overflows(),
                         .coveredBy = text ? CoverOf(items, index) : SideButtonOver(items, index)});
    }
    return found;
}

std::vector<std::string> OpenMenus() {
    const auto* manager = Hollowmere::UI::MenuManager::Find();
    if (!manager) return {};
    std::vector<std::string> names;
    for (const auto& placement : manager->menuStack.stacks) {
        for (const auto& menu : placement.stack) names.push_back(menu->GetObject().name);
    }
    return names;
}

std::vector<std::string> TextsOf(const Object& object) {
    const bool hasOwn = object.Find<Text>();
    std::vector<std::string> texts;
    for (const Text* text : object.FindAllBelow<Text>()) {
        if (text->IsRunning() && (!hasOwn || &text->GetObject() == &object)) texts.push_back(text->ShownText());
    }
    return texts;
}

std::string TextOf(const Object& object) {
    const std::vector<std::string> texts = TextsOf(object);
    return texts.empty() ? "" : texts.front();
}

}  // namespace Tarnvale::Play
