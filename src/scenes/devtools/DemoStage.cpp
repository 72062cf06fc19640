/*
 * Builds the shared furniture of the demonstration scenes. DemoStage puts a sky, clouds and a
 * framed window into a scene and hands back the window with its body column; ButtonGrid and
 * Readout add to such a column, and DemoButton fills a grid. The grid's width is worked out from a
 * 1080-unit screen and the insets set here, so these must change together.
 */
#include "scenes/devtools/DemoStage.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

constexpr Color Sky = Color::Hex(0x4f86d6);
constexpr float Margin = 60;

}  // namespace

DemoStageParts DemoStage(Object& scene, Term title) {
    scene.AddChild("AudioManager").Add<AudioManager>().playAudioOnStart = false;
    Object& backdrop = Scrim(scene, "backdrop", Sky).GetObject();
    Group(backdrop, "clouds", At(0, 40, 1080, 260)).Add<Skeleton>("Scenery/clouds", "idle");

    Object& window = Surface(scene, "window", Surfaces::Frame, Inside({24, 150, 24, 40})).GetObject();
    Ribbon(window, std::move(title));
    Object& body = Column(window, "body", Inside({Margin, 120, Margin, Margin}), 20);
    body.Get<ColumnLayout>().alignment = {0.5f, 0};
    return {window, body};
}

Object& ButtonGrid(Object& column, std::string name, int columns, float height, int rows) {
    constexpr float Gap = 18;
    // The window stands 24 in from the screen on both sides and the body 60 in from the window,
    // which leaves 1080 - 168 = 912.
    constexpr float Width = 1080 - 2 * (24 + Margin);
    const auto across = static_cast<float>(columns);
    const auto down = static_cast<float>(rows);
    Object& grid = Group(column, std::move(name), Tall(down * height + (down - 1) * Gap));
    auto& layout = grid.Add<GridLayout>();
    layout.columns = columns;
    layout.spacing = {Gap, Gap};
    // One column gives cells of 912, two give 447 and three give 292. The count divides here, so
    // it must be at least 1.
    layout.cellSize = {(Width - (across - 1) * Gap) / across, height};
    return grid;
}

// The grid must have a GridLayout, as one from ButtonGrid has, because its cell width decides the
// size of the label.
Tarnvale::Button& DemoButton(Object& grid, const std::string& name, ButtonColor color) {
    constexpr float NarrowCell = 300;
    auto& button = Button(grid, name, Term("Demo/" + name), color);
    // Narrow buttons share one smaller size, so that a grid of them reads evenly.
    if (grid.Get<GridLayout>().cellSize.x < NarrowCell) LabelOf(button).SetFontSize(34);
    return button;
}

Text& Readout(Object& column, std::string name, float height, float size) {
    Object& inset = Surface(column, name + "Inset", Surfaces::Inset, Tall(height)).GetObject();
    return Label(inset, std::move(name), Verbatim(Prose(size, Ink, TextAlign::Left)), Inside({24, 12, 24, 12}));
}

}  // namespace Tarnvale::Hollowmere::Kit
