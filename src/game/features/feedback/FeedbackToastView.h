#pragma once

#include "engine/ui/Button.h"

namespace Tarnvale::Hollowmere::UI {

// The side bar's invitation to give feedback.
class FeedbackToastView : public Component {
public:
    Link<Object> content;
    Link<Button> button;
};

}  // namespace Tarnvale::Hollowmere::UI
