#pragma once

// The shared look: every screen is put together from these, so that all are one family.
// Each function adds a named child to `parent`, and answers the component that a view would link.
#include "engine/scene/Templates.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Choices.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Windows.h"
