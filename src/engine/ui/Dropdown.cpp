/*
 * Keeps a list of options, the built items that stand for them, and the index of the chosen one. A
 * change of options rebuilds the items, and a change of either ends in ShowChoice, which puts the
 * caption right. A tap on an item goes through SetValue, as a choice made by code does, and then
 * closes the list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Tarnvale {

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    value.Set(0);
    BuildItems();
    ShowChoice();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    BuildItems();
    ShowChoice();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2. The inner max keeps the upper bound at 0 when there are
    // none.
    value.Set(std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0)));
    ShowChoice();
}

bool Dropdown::IsOpen() const {
    return list->IsActive();
}

void Dropdown::Close() {
    list->SetActive(false);
}

void Dropdown::OnCreated() {
    Close();
    ShowChoice();
}

void Dropdown::HandleClick() {
    // The list is switched before the click is passed on, so that subscribers find IsOpen already
    // up to date.
    list->SetActive(!IsOpen());
    if (IsOpen()) BringListIntoSight();
    Button::HandleClick();
}

// A list that opens beyond the edge of a scroll view around it would hide its last items there.
void Dropdown::BringListIntoSight() {
    for (Object* above = GetObject().Parent(); above; above = above->Parent()) {
        auto* view = above->Find<ScrollView>();
        if (!view || !view->IsRunning() || !view->content) continue;
        // A view counts only if the dropdown lies in its content, as scrolling moves nothing else.
        // The search then goes on upwards, for views within views.
        for (const Object* inside = &GetObject(); inside; inside = inside->Parent()) {
            if (inside == view->content.Get()) {
                view->ScrollIntoView(*list);
                break;
            }
        }
    }
}

void Dropdown::BuildItems() {
    for (const Ref<Object>& item : items) {
        // An item may have gone with its parent already. Other children of the list are left
        // alone.
        if (item) item->Destroy();
    }
    items.clear();
    for (std::size_t index = 0; index < options.size(); ++index) {
        Object& item = Templates::Create(itemTemplate, *list);
        // Noted before the button is looked for, so that an item left by the throw below is
        // destroyed at the next build.
        items.emplace_back(item);
        item.name = "option" + std::to_string(index);
        if (auto* text = item.FindBelow<Text>(Object::Search::All)) text->SetText(options[index]);
        auto* button = item.FindBelow<Button>(Object::Search::All);
        if (!button) throw std::logic_error(itemTemplate + " has no button");
        // `index` is copied into the handler, and stays right because a change of options builds
        // new items.
        button->OnClick().Subscribe(button->UntilDestroyed(), [this, index] {
            SetValue(static_cast<int>(index));
            Close();
        });
    }
}

void Dropdown::ShowChoice() {
    const auto index = static_cast<std::size_t>(value.Value());
    // With no options the index is 0, which is past the end, and the caption is emptied.
    caption->SetText(index < options.size() ? options[index] : "");
}

}  // namespace Tarnvale
