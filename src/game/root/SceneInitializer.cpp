/*
 * Plays the theme and then starts feature unlocks, version handling and tutorials, all of which
 * need the composition root.
 */
#include "game/root/SceneInitializer.h"

#include "game/core/unlocks/FeatureUnlockManager.h"
#include "game/root/Blackboard.h"
#include "game/root/Support.h"
#include "game/root/startup/VersionManager.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialUnlock.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere {

void SceneInitializer::OnStarted() {
    AudioManager::Instance().Play(mainTheme);
    Blackboard::FeatureUnlockManager().Initialize();
    // This may mark tutorials as completed, so it runs before the current tutorial is loaded.
    Support::Instance().versionManager->Initialize();
    Blackboard::TutorialManager().LoadCurrentTutorial();
    tutorialUnlock->InitializeTutorial();
}

}  // namespace Tarnvale::Hollowmere
