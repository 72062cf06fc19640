"""Runs the reader of link names on small headers."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from links import link_names, read_classes

HEADERS = {
    "engine/Menu.h": """
        template <class T>
        class Menu : public Component {
        public:
            Link<Object> window;  // a comment with Link<Text> fake;
        };""",
    "game/Stack.h": """
        struct Element { Link<Object> parent; std::vector<Ref<Menu>> open; };
        class Stack { public: std::array<Element, 2> stacks; void Push(Menu& menu); };""",
    "game/ShopMenu.h": """
        enum class Shop { Open, Closed };
        class ShopMenu final : public Menu<ShopMenu> {
        public:
            Link<Text> titleText, priceText;
            std::array<Link<Button>, 2> tabs;
            Stack stack;
            std::vector<Link<Image>> later;
            int count = 0;
            static constexpr const char* Name = "Link<Text> not;";
            void Open(Link<Text> argument);
        };""",
    "game/config/Twins.h": "struct Plane { int speed; }; namespace A { struct Tree { Link<Object> x; }; }",
    "game/Plane.h": "class Plane : public Component { Link<Button> button; };",
    "game/Tree.h": "class Tree : public Component { Link<Button> y; };",
}


class LinksTest(unittest.TestCase):
    def test_names_follow_bases_members_and_arrays_and_two_holders_of_one_name_are_left_out(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in HEADERS.items():
                (Path(folder) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(folder) / name).write_text(text)
            table = link_names(read_classes(Path(folder)))
        self.assertEqual(table["ShopMenu"], ["window", "titleText", "priceText", "tabs[0]", "tabs[1]",
                                             "stack.stacks[0].parent", "stack.stacks[1].parent"])
        self.assertEqual(table["Plane"], ["button"], "the twin without links is no rival")
        self.assertNotIn("Tree", table, "two twins with links are")
        self.assertNotIn("Shop", table)


if __name__ == "__main__":
    unittest.main()
