/*
 * A popup showing a castle's portrait, name, level, coins and gems, opened through a stream that
 * finishes on closing.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/castles/CastleReward.h"
#include "game/progression/castles/NewCastleMenu.h"

namespace Tarnvale::Hollowmere::UI {

class NewCastleRewardView : public Component {
public:
    Link<Button> nextButton;
    Link<Image> castlePortrait;
    Link<Text> playerLevel;
    Link<Text> castleName;
    Link<Text> coinReward;
    Link<Text> gemReward;

    void Initialize(const CastleReward& reward);
};

// Presents a new castle and what came with it.
class NewCastleRewardMenu : public NewCastleMenu<NewCastleRewardMenu, NewCastleRewardView> {
public:
    // `Present` takes its content by value, so the stream holds its own copy and the caller's
    // reward need not last until someone subscribes.
    static Stream<> OpenMenu(const CastleReward& reward) { return Present(reward); }
};

}  // namespace Tarnvale::Hollowmere::UI
