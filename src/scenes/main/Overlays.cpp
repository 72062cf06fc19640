/*
 * Makes what can cover the whole screen: flying reward particles, the curtain and the blockers
 * that hold back input. Particle bursts are templates registered by name, and the HUD's particle
 * component is given only those names, so registration must happen before a burst is requested.
 * Blockers are created inactive and filed by type in one table, from which they can be switched
 * on.
 */
#include "scenes/main/Overlays.h"

#include "game/core/singletons/ParticleRecycler.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/blockers/FadeBlocker.h"
#include "game/ui/curtain/Curtain.h"
#include "game/ui/curtain/CurtainAnimations.h"
#include "game/ui/effects/HUDParticle.h"
#include "game/ui/menus/MenuManager.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Used both to register the templates and to refer to them in `BuildParticles`, so the two can't
// drift apart.
constexpr char CoinParticle[] = "CoinParticle";
constexpr char HeirloomParticle[] = "HeirloomParticle";
constexpr char GemParticle[] = "GemParticle";

void RegisterBurst(const char* name, const char* picture) {
    // The builder keeps the bare `picture` pointer and runs later, so the text must live as long
    // as the registration. String literals do; a temporary string's characters would not.
    Templates::Register(name, [picture](Object& root) {
        root.Add<Particles>(ParticleOptions{.pictures = {picture},
                                            .burst = 18,
                                            .lifetime = {0.9f, 1.3f},
                                            .speed = {600, 1500},
                                            .drag = 4,
                                            .rotation = {-25, 25},
                                            .spin = {-120, 120},
                                            .size = {68, 92},
                                            .scaleOverLife = {0.4f, 1.1f, 1, 1, 0.7f}});
        Kit::Effect(root, "sparks", Kit::Sparkle());
        root.Add<ParticleRecycler>();
    });
}

template <class Blocker>
Blocker& AddBlocker(BlockerHUD& hud, BlockerType type, Color color) {
    Object& object = Kit::Scrim(hud.GetObject(), std::string(EnumName(type)), color).GetObject();
    object.SetActive(false);
    auto& blocker = object.Add<Blocker>();
    // The type's number is the slot, so a second blocker of the same type would replace the first.
    hud.blockers[static_cast<int>(type)] = blocker;
    return blocker;
}

void AddWaitingSign(Object& blocker) {
    Kit::FadeIn(blocker);
    // Added before the hourglass so that it shines from behind it. Only the hourglass turns.
    Kit::Glory(blocker, Kit::Sized(420, 420));
    Object& hourglass = Kit::Picture(blocker, "hourglass", "Icons/hourglass", Kit::Sized(150, 150)).GetObject();
    Kit::Spin(hourglass, 2.4f);
}

}  // namespace

void RegisterParticles() {
    RegisterBurst(CoinParticle, "Icons/coin");
    RegisterBurst(HeirloomParticle, "Icons/heirloom");
    RegisterBurst(GemParticle, "Icons/gem");
}

HUDParticle& BuildParticles(Object& layer) {
    auto& particles = layer.Add<HUDParticle>();
    particles.coinParticle = CoinParticle;
    particles.heirloomParticle = HeirloomParticle;
    particles.gemParticle = GemParticle;
    particles.parent = layer;
    return particles;
}

void BuildCurtain(Object& layer) {
    auto& skeleton = layer.Add<Skeleton>("Curtain/Curtain_SkeletonData", CurtainAnimations::IdleOpen);
    skeleton.startingLoop = false;

    auto& curtain = layer.Add<Curtain>();
    curtain.skeletonView = skeleton;
    curtain.moveSfx = "effect_curtain";
}

void BuildBlockers(Object& layer, MenuManager& menuManager) {
    auto& hud = layer.Add<BlockerHUD>();
    hud.menuManager = menuManager;

    AddBlocker<InvisibleBlocker>(hud, BlockerType::Invisible, Colors::Clear);
    // Only this blocker gets the hourglass; the others cover the screen without a sign.
    AddWaitingSign(AddBlocker<StandardBlocker>(hud, BlockerType::Standard, Kit::Dusk).GetObject());
    // `Dusk` has an alpha of 0.7, which would let the scene show through; the fade starts from the
    // opaque colour.
    auto& fade = AddBlocker<FadeBlocker>(hud, BlockerType::Fade, Kit::Dusk.WithAlpha(1));
    // The image is the one that `Scrim` put on the same object, so the fade works on the cover
    // itself.
    fade.image = fade.GetObject().Get<Image>();
    AddBlocker<BaseBlocker>(hud, BlockerType::Black, Kit::Dusk);
}

}  // namespace Tarnvale::Hollowmere::UI
