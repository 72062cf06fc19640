/*
 * Connects the settings popup to the stored switches and to the account services. A click on a
 * switch only flips its value; the subscriptions made on enabling then redraw the icon and the
 * knob. Linking is a chain of callbacks: sign in to the game service, sign in to the server,
 * refresh the button, download the cloud data and resolve it. A blocker covers the screen from the
 * first step until the download answers.
 */
#include "game/hud/settings/SettingsMenu.h"

#include "game/core/events/GameEvents.h"
#include "game/core/settings/Setting.h"
#include "game/hud/settings/ContactMail.h"
#include "game/root/Blackboard.h"
#include "game/services/backend/cloud/Cloud.h"
#include "game/services/cloudsave/CloudSaveManager.h"
#include "game/services/cloudsave/CloudSaveResolver.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/rating/RateUs.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/popups/CreditsMenu.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using namespace Tools::CloudWrapper;

void Flip(Reactive<bool>& setting) {
    setting.Set(!setting.Value());
}

void OnCloudDataDownloaded(bool success) {
    // Comes before the check of `success`, so that a failed download also lifts the blocker that
    // `SignInToGameService` put up.
    BlockerHUD::Instance().Hide();
    if (!success) return;
    GameEvents::Get().DownloadCloudDataSuccess.Emit();
    // The resolver runs after the listeners of the download event. The account counts as newly
    // linked only when the resolver answers false.
    const bool isUsingCloud = CloudSaveResolver::Resolve(Cloud::CloudData().value_or(""));
    if (!isUsingCloud) GameEvents::Get().OnAccountLinked.Emit();
}

}  // namespace

void SettingsMenu::OnEnabled() {
    const Setting& setting = Blackboard::Setting();
    // These subscriptions end when the popup is disabled, so each enabling has to make them again,
    // and the clicks too.
    setting.musicOn().Subscribe(UntilDisabled(), [this](bool isOn) { OnMusicStateChanged(isOn); });
    setting.soundOn().Subscribe(UntilDisabled(), [this](bool isOn) { OnSoundStateChanged(isOn); });
    setting.powerSaving().Subscribe(UntilDisabled(), [this](bool isOn) { OnPowerSavingStateChanged(isOn); });
    BindClicks();
    UpdateConnectButton();
}

void SettingsMenu::BindClicks() {
    const Lifetime& open = UntilDisabled();
    view->musicButton->OnClick().Subscribe(open, ToggleMusic);
    view->sfxButton->OnClick().Subscribe(open, ToggleSFX);
    view->powerSavingButton->OnClick().Subscribe(open, TogglePowerSaving);
    view->closeButton->OnClick().Subscribe(open, Close);
    view->connectButton->OnClick().Subscribe(open, [this] { SignInToGameService(); });
    view->moreGamesButton->OnClick().Subscribe(open, [] { CrossPromoteManager::Instance().ShowMoreGames(); });
    view->contactButton->OnClick().Subscribe(open, ContactMail::ContactUs);
    view->rateUsButton->OnClick().Subscribe(open, [] { Tools::RateUs::Instance().ShowDirect(); });
    view->creditsButton->OnClick().Subscribe(open, [] { CreditsMenu::Open(); });
}

void SettingsMenu::CloseMenu() {
    // The interstitial is asked for before the base class closes the popup. The base call must
    // stay, since this override replaces it.
    CrossPromoteManager::Instance().ShowInterstitialIfReady({}, {}, "default");
    Menu::CloseMenu();
}

void SettingsMenu::OnMusicStateChanged(bool isOn) {
    view->musicIcon->SetSprite(isOn ? view->musicIconOn : view->musicIconOff);
    view->SlideKnob(*view->musicButton, isOn);
}

void SettingsMenu::OnSoundStateChanged(bool isOn) {
    view->sfxIcon->SetSprite(isOn ? view->sfxIconOn : view->sfxIconOff);
    view->SlideKnob(*view->sfxButton, isOn);
}

void SettingsMenu::OnPowerSavingStateChanged(bool isOn) {
    view->powerSavingIcon->SetSprite(isOn ? view->powerSavingIconOn : view->powerSavingIconOff);
    view->SlideKnob(*view->powerSavingButton, isOn);
}

void SettingsMenu::ToggleMusic() {
    // Nothing is drawn here: the change comes back through `OnMusicStateChanged`. The other two
    // switches work the same way.
    Flip(Blackboard::Setting().musicOn());
}

void SettingsMenu::ToggleSFX() {
    Flip(Blackboard::Setting().soundOn());
}

void SettingsMenu::TogglePowerSaving() {
    Flip(Blackboard::Setting().powerSaving());
}

void SettingsMenu::SignInToGameService() {
    BlockerHUD::Instance().Show(BlockerType::Standard);
    // Bound to destruction and not to disabling, as are the later steps, so that a closed popup
    // does not cut the chain and leave the blocker up.
    Cloud::SignInGameService(ConnectionMethod::FORCE_LOGIN,
                             {UntilDestroyed(), [this] { SignInBackendUsingGameService(); }});
}

void SettingsMenu::SignInBackendUsingGameService() {
    Cloud::SignInServerUsingGameService({UntilDestroyed(), [this] { SignInFinished(); }});
}

void SettingsMenu::SignInFinished() {
    // The button is refreshed before the download starts, so it shows the new link even when the
    // download fails.
    UpdateConnectButton();
    CheckCloudSave();
}

void SettingsMenu::CheckCloudSave() {
    Cloud::DownloadCloudData({UntilDestroyed(), OnCloudDataDownloaded});
}

void SettingsMenu::UpdateConnectButton() {
    view->connectIcon->SetSprite(view->googlePlayIcon);
    view->connectLocalize->SetTerm("Google Play");
    // Being able to back up the save stands for a linked account. The button is then disabled, so
    // a second sign-in cannot start from it.
    const bool isLinked = CloudSaveManager::CanBackupSave();
    view->connectButton->interactable.Set(!isLinked);
}

}  // namespace Tarnvale::Hollowmere::UI
