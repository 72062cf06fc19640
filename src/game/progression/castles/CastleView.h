#pragma once

#include <functional>

#include "engine/animation/Particles.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "game/progression/castles/CastleReward.h"

namespace Tarnvale::Hollowmere::UI {

// Changes the castle's picture, under confetti.
class CastleView : public Component {
public:
    Link<Image> castleRenderer;
    Link<Particles> confetti;

    // Needs a started castle manager.
    void Initialize();
    void ChangeCastle(const std::string& id);

    // Finishes when the confetti has fallen.
    Stream<> Change(CastleReward reward);
    void ChangeView(const CastleReward& reward, bool withEffect, std::function<void()> callback);

private:
    Routine ChangeView(CastleReward reward, bool withEffect);

    std::function<void()> completeCallback;
};

}  // namespace Tarnvale::Hollowmere::UI
