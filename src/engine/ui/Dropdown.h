#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "engine/ui/Button.h"

namespace Tarnvale {

class Text;

// A button that shows the chosen one of its options, and opens a list of all of them to choose from. Choosing one, or
// tapping the button again, closes the list. A scroll view around it moves no further than it takes to show the whole
// list.
class Dropdown : public Button {
public:
    // Shows the chosen option. Its style should not read tags, since options are often names from outside.
    Link<Text> caption;
    // Shown while the list is open; it holds one item for each option, after anything that it holds already.
    Link<Object> list;
    // Builds one item into `list`: a tap anywhere on it chooses it, and the first text below it shows the option.
    std::string itemTemplate;

    // The chosen one becomes the first.
    void SetOptions(std::vector<std::string> newOptions);
    void AddOptions(const std::vector<std::string>& more);
    const std::vector<std::string>& Options() const { return options; }

    // The index of the chosen option; 0 when there are none.
    const Reactive<int>& Value() const { return value; }
    // Clamped to the options.
    void SetValue(int index);

    bool IsOpen() const;
    void Close();

private:
    void OnCreated() override;
    void HandleClick() override;

    void BringListIntoSight();
    void BuildItems();
    void ShowChoice();

    std::vector<std::string> options;
    std::vector<Ref<Object>> items;
    Reactive<int> value;
};

}  // namespace Tarnvale
