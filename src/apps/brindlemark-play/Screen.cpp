#include "apps/brindlemark-play/Screen.h"

#include "apps/brindlemark-play/Reach.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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

}  // namespace

std::vector<ScreenItem> ScreenItems() {
    const std::vector<Canvas::Item> items = Canvas::Items();
    std::vector<ScreenItem> found;
    for (const Canvas::Item& item : items) {
        const Object& object = *item.object;
        Text* text = VisibleText(item);
        if (!(text || object.GetRoles().control) || !IsOnScreen(item)) continue;
        found.push_back({.path = object.Path(),
                         .rect = object.CanvasRect(),
                         .text = text || object.Find<Button>() ? TextOf(object) : "",
                         .tappable = !ObstacleTo(object, items),
                         .overflow = text && text->Overflows()});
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
