#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// Fills a text from a list of terms, at random or in turn. With an empty list it leaves the text alone.
class LocalizedTextSetter : public Component {
public:
    enum class TextBehaviour { Random, RandomNotSame, Sequence };

    TextBehaviour behaviour = TextBehaviour::Random;
    Link<Text> target;
    std::vector<std::string> source;

    void Run();
    void RunRandom();
    void RunRandomNotSame();
    void RunSequence();

private:
    int Count() const { return static_cast<int>(source.size()); }
    void Show(int index);

    int lastIndex = 0;
};

}  // namespace Tarnvale::Hollowmere::UI
