/*
 * Builds the chapter list once, when the menu registers: a row for each chapter up to the first
 * without a picture, which gets the locked template and ends the list.
 */
#include "game/progression/chapters/views/ChapterMenu.h"

#include <fmt/core.h>

#include "engine/scene/Templates.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/progression/chapters/views/ChapterItem.h"

namespace Tarnvale::Hollowmere::UI {

void ChapterMenu::CloseMenu() {
    // While canBack is false, a request to close is ignored.
    if (canBack) Menu::CloseMenu();
}

void ChapterMenu::RegisterInstance() {
    AddRows();
    view->close->OnClick().Subscribe(UntilDestroyed(), Close);
}

void ChapterMenu::AddRows() {
    const auto& chapters = PlayerProgressionEditor::Instance().playerProgression;
    for (int index = 1; index < std::ssize(chapters); ++index) {
        const bool isWritten = !chapters[index].icon.empty();
        Object& row = Templates::Create(isWritten ? view->unlockedItem : view->lockedItem, *view->content);
        row.name = fmt::format("chapter_{:02}", index);
        // With pictures on entries 1 to 5 of 8, row 6 is locked and 7 and 8 get none.
        if (!isWritten) return;
        items.emplace_back(row.Get<ChapterItem>())->Initialize(index);
    }
}

}  // namespace Tarnvale::Hollowmere::UI
