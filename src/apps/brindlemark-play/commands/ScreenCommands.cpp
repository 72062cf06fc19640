/*
 * Tells what is on the screen, checks the text that an object shows and takes a picture. Screen
 * and Expect first require a running game, then read its current state.
 */
#include <algorithm>
#include <cmath>

#include "apps/brindlemark-play/Paths.h"
#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/Screen.h"
#include "apps/brindlemark-play/commands/Command.h"
#include "engine/base/Numbers.h"
#include "engine/scene/World.h"

namespace Tarnvale::Play {
namespace {

Json Describe(const ScreenItem& item) {
    Json rect;
    for (float number : {item.rect.x, item.rect.y, item.rect.width, item.rect.height}) {
        // Rounded before it becomes an integer, so 12.6 is answered as 13 and not as 12.
        rect.Push(Saturate(std::round(number)));
    }
    return Json::Object{{"path", item.path},         {"rect", rect},
                        {"text", item.text},         {"tappable", item.tappable},
                        {"overflow", item.overflow}, {"coveredBy", item.coveredBy}};
}

void Screen(const Call& call) {
    call.player.RequireRunning();
    call.answer.Set("scene", World::Current().Scene().name);
    Json& menus = call.answer.Set("menus", Json::Array{});
    for (const std::string& name : OpenMenus()) menus.Push(name);
    Json& items = call.answer.Set("items", Json::Array{});
    for (const ScreenItem& item : ScreenItems()) items.Push(Describe(item));
}

void Expect(const Call& call) {
    call.player.RequireRunning();
    const Object& object = Find(call.arguments.Word(0));
    const std::string& expected = call.arguments.Word(1);
    const std::vector<std::string> texts = TextsOf(object);
    // One match among the object's texts is enough, but it must be the whole text: "10" does not
    // match "100".
    if (std::find(texts.begin(), texts.end(), expected) != texts.end()) return;

    // Joins the texts as "Play" and "Shop", so that the failure tells what was there instead.
    std::string shown;
    for (const std::string& text : texts) shown += fmt::format("{}\"{}\"", shown.empty() ? "" : " and ", text);
    throw PlayError("{} shows {}, not \"{}\"", object.Path(), texts.empty() ? "no text" : shown, expected);
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"screen", Screen},
        {"expect PATH TEXT", Expect},
        {"shot FILE", [](const Call& call) { call.player.Shot(call.arguments.Word(0)); }},
    };
}

}  // namespace Tarnvale::Play
