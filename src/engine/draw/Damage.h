#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/Clearness.h"
#include "engine/draw/DrawList.h"

namespace Tarnvale {

// What changed on screen since the frame last drawn, as rectangles of the canvas, so that a window draws only those
// and keeps the rest of its picture.
//
// Whatever has moved by less than half a pixel since it was drawn is left as it was: it waits until it has gone that
// far, so slow motion is drawn only as often as it shows, whatever else moves. A frame in which nothing changed by that
// much is not drawn at all. Where a quad that changed shows only clear pixels of its texture, before and after, it
// changed nothing. Of each cell, only the part where what changed may show is drawn again.
class Damage {
public:
    // The canvas is cut into cells of this many units, and a cell is drawn again whole. Small ones keep what is drawn
    // again close around the many small things that move.
    static constexpr int CellSize = 15;
    static constexpr float LeastVisibleStep = 0.5f;  // in pixels

    // Whole pixels to the right and down.
    struct Move {
        int x = 0;
        int y = 0;

        constexpr bool operator==(const Move&) const = default;
    };

    // The picture as last drawn is to be moved by `move`, and then drawn again in `areas`.
    struct Changes {
        Move move;
        std::vector<Rect> areas;
    };

    // Without `clearness`, a quad counts as showing something wherever it lies. With it, it must outlive this.
    explicit Damage(const Clearness* clearness = nullptr) : clearness(clearness) {}

    // Compares `list` with what was last drawn. When it answers any areas, `list` counts as drawn in them from then on.
    std::vector<Rect> Take(const DrawList& list);

    // As `Take`, but where most of what is drawn moved by whole pixels, as when the player drags the map, it answers
    // that move, and as areas only what the move uncovers and what did not move with the rest.
    Changes TakeMoving(const DrawList& list);

    // Lets the next list count as new everywhere, as after the window changed its size or lost its picture.
    void Forget() { isBlank = true; }

private:
    static constexpr int Columns = static_cast<int>(DrawList::Canvas.width) / CellSize;
    static constexpr int Rows = static_cast<int>(DrawList::Canvas.height) / CellSize;
    using Cells = std::array<std::array<bool, Columns>, Rows>;

    // The cells to draw again, and in each the part where what changed may show: a small thing that moves is drawn
    // again only around where it was and where it is.
    struct Changed {
        Cells cells{};
        std::array<std::array<Rect, Columns>, Rows> parts{};  // in units, where the cell is marked

        // Only what lies inside the cell counts of `part`.
        void Mark(int row, int column, const Rect& part);
        // Whether the cell is marked with all of what lies inside it of `part`.
        bool Holds(int row, int column, const Rect& part) const;
    };

    // What a quad's pixels are drawn from.
    struct Source {
        std::uint64_t texture = 0;
        int pieces = 0;  // that it has at least

        // What was drawn from it took in at least the pieces that it showed, as pieces are only ever added.
        Source AsDrawn() const { return {texture, 0}; }
    };

    // How far what was drawn of a quad may lie from the quad kept as drawn, as it may have moved unseen since it was
    // kept: in units at its corners, and in its texture's pixels at their sources. Where a quad is now, it lies as it
    // is.
    struct Drift {
        float position = 0;
        float source = 0;
    };

    struct Batch {
        std::uint64_t texture = 0;
        std::vector<DrawList::Quad> quads;
        std::vector<Drift> drifts;  // of each quad

        Source SourceOf() const { return Source{texture}.AsDrawn(); }
    };

    class ClearCells;

    // Of a list's covers, the cells that each hides with those after it, where the other list has the same cover: what
    // lies beneath them there shows nowhere. As a quad beneath one cover lies beneath all those after it, the cells
    // hidden from it are those of the first that it lies beneath.
    // The cells of a cover are gathered when a quad beneath it first asks, as most covers have none but those of the
    // bars and buttons above them.
    class Hidden {
    public:
        Hidden(std::span<const DrawList::Cover> covers, std::span<const DrawList::Cover> others, float pixelsPerUnit);
        // None where nothing is hidden from it.
        const Cells* From(std::size_t batch, std::size_t quad) const;

    private:
        std::span<const DrawList::Cover> covers;
        std::vector<bool> isKept;
        std::vector<bool> isAnyKeptFrom;  // that cover or one after it
        float pixelsPerUnit;
        mutable std::vector<std::pair<std::size_t, std::unique_ptr<Cells>>> cells;
    };

    static Source SourceOf(const DrawList::Batch& batch);
    static Drift Widened(const Drift& drift, const DrawList::Quad& quad, const DrawList::Quad& kept);
    Changes Compare(const DrawList& list, bool mayMove);
    std::optional<Move> FindMove(const DrawList& list);
    void FollowMove(Move move, Changed& changed);
    bool StayedAsPictureMoved(const DrawList::Quad& quad, const DrawList::Quad& before, float step) const;
    // Where it was drawn, `before` lay beneath what hid `hiddenBefore`, and `quad` lies beneath what hides `hiddenNow`.
    void MarkChange(const DrawList::Quad& before, const Drift& drift, const Cells* hiddenBefore,
                    const DrawList::Quad& quad, const Source& source, const Cells* hiddenNow, Changed& changed) const;
    // The cells that `bounds` meets, but those `hidden` holds.
    void Mark(Changed& changed, const Rect& bounds, const Cells* hidden = nullptr) const;
    // The farthest a quad may drift before it counts as moved.
    Drift Unseen() const { return {LeastVisibleStep / pixelsPerUnit, LeastVisibleStep}; }
    // Calls `visit(row, left, right, part)` for each row of the cells in which `quad` may show a pixel, with the first
    // and last of them and the bounds of what it may show in the row, in units.
    template <typename Visit>
    void ForCellsUnder(const DrawList::Quad& quad, const Drift& drift, const Visit& visit) const;
    // The cells under `quad`'s outline, but those where it shows only clear pixels of `source` and those hidden from
    // it.
    void MarkOutline(const DrawList::Quad& quad, const Source& source, const Drift& drift, const Cells* hidden,
                     Changed& changed) const;
    bool HasSameShape(const DrawList& list) const;
    bool MarkMovedQuads(const DrawList& list, Changed& changed);
    bool MarkUnmatchedQuads(const DrawList& list, Changed& changed);
    // Of the list kept, and of `list`.
    std::pair<Hidden, Hidden> HiddenIn(const DrawList& list) const;
    // Once the parts of the cells to draw are those that the areas hold.
    void KeepWhollyChanged(const DrawList& list, const Changed& changed);
    void MarkChangedCells(const DrawList& list, Changed& changed) const;
    void Keep(const DrawList& list, const Drift& drift);
    // And the parts of the cells become what the areas hold of them.
    static std::vector<Rect> AreasOf(Changed& changed);

    // When quads come or go, those that stayed are paired in their order, up to this many that differ, each looking
    // so far ahead for its partner.
    static constexpr int MostUnmatched = 800;
    static constexpr std::size_t LookAhead = 48;
    // The picture is moved only where the quads that went one way cover so many canvases, counting each quad's area.
    static constexpr float LeastMovedCanvases = 0.5f;
    static constexpr std::size_t MostRecurring = 64;

    const Clearness* clearness;
    bool isBlank = true;
    float pixelsPerUnit = 0;
    // How far the picture as drawn was moved in this comparison, in units.
    Vec2 pictureMoved;
    // As drawn: a quad that has not moved visibly keeps the place where it was drawn, and drifts from it.
    std::vector<Batch> drawn;
    std::vector<DrawList::Cover> coversDrawn;

    // What looking for a move works in.
    struct PlaceDrawn {
        std::uint64_t key = 0;  // what the quad shows, wherever it lies
        Vec2 position;
    };
    struct Vote {
        std::pair<int, int> went;  // whole pixels
        float area = 0;
    };
    std::vector<PlaceDrawn> placesDrawn;
    std::vector<Vote> votes;
};

}  // namespace Tarnvale
