#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/variables/values/Variable.h"

namespace PlumeAssets {

// Shows a variable in a label, anew in every frame. Without either of them it does nothing.
template <class T>
class TextSetter : public Tarnvale::Component {
public:
    Tarnvale::Ref<BaseVariable<T>> variable;
    Tarnvale::Ref<Tarnvale::Text> text;

private:
    void OnUpdate() override {
        if (variable && text) text->SetText(variable->ToString());
    }
};

using IntTextSetter = TextSetter<int>;
using StringTextSetter = TextSetter<std::string>;

}  // namespace PlumeAssets
