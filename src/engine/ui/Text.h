#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Tarnvale {

// Shows a text in its object's rectangle. It is laid out only when drawn or asked about, and again only after a change.
//
// `color` is that of the letters, and starts as the style's; its alpha also fades the outline. For colours and
// pictures inside the text, see text/RichText.h.
class Text : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    explicit Text(TextStyle style = {}, std::string_view text = {});
    ~Text() override;

    // Only the first so many characters are drawn, each where it stands in the whole text.
    int visibleCharacters = AllCharacters;

    void SetText(std::string_view newText);
    const std::string& GetText() const { return text; }

    // Without its tags.
    std::string ShownText() const;
    int CharacterCount() const;

    void SetStyle(TextStyle newStyle);
    TextStyle Style() const;

    // The outline grows and shrinks with it.
    void SetFontSize(float size);
    float FontSize() const { return style.size; }

    // Whether it does not fit its box, even at its smallest size.
    bool Overflows();
    // Around the letters and pictures that it shows, in its object's own space; empty when it shows none.
    Rect InkRect();

    void Draw(DrawList& list, const Placement& placement) override;
    Vec2 PreferredSize(float availableWidth) override;

private:
    struct Cache;

    std::string text;
    TextStyle style;
    std::unique_ptr<Cache> cache;
};

}  // namespace Tarnvale
