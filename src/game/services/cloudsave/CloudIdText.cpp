/*
 * Shows the backend user's id in a text and refreshes it whenever an account is linked while the
 * component is enabled.
 */
#include "game/services/cloudsave/CloudIdText.h"

#include "engine/scene/World.h"
#include "game/core/events/GameEvents.h"
#include "game/services/backend/cloud/Cloud.h"

namespace Tarnvale::Hollowmere {

void CloudIdText::OnCreated() {
    World::Current().KeepAcrossScenes(GetObject());
}

void CloudIdText::OnEnabled() {
    GameEvents::Get().OnAccountLinked.Subscribe(UntilDisabled(), [this] { UpdateText(); });
}

void CloudIdText::UpdateText() {
    // The text may have gone with its scene.
    if (!cloudIdText) return GetObject().Destroy();
    // Without a user the id is empty and the text reads just "UID:".
    cloudIdText->SetText("UID:" + Tools::CloudWrapper::Cloud::UserId());
}

}  // namespace Tarnvale::Hollowmere
