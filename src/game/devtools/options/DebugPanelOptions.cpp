/*
 * Gives the developer's panel one container of values and actions that work on the live game.
 * Members describes them to an OptionList, and the panel then reads and writes through the
 * Property pairs built in the constructor, or runs the action of a button. Only the two coin
 * numbers are stored here; the other values are fetched from the Blackboard on each access. The
 * coin and multiplier setters store first and then announce the change, which makes an open panel
 * refresh.
 */
#include "game/devtools/options/DebugPanelOptions.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "game/core/events/GameEventContainer.h"
#include "game/core/events/GameEvents.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/settings/Setting.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/tribute/TributeFlagManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/root/Blackboard.h"
#include "game/services/LogText.h"
#include "game/services/backend/cloud/Cloud.h"
#include "game/services/crosspromo/CrossPromoteManager.h"

namespace Tarnvale::Hollowmere {
namespace {

namespace Cloud = Tools::CloudWrapper::Cloud;

// The flags that the feature-unlock group switches, in its order.
using FlagLink = Link<BoolVariable> GameEventContainer::*;
// The position in this table ties a name to its Property in unlockFlags, which the constructor
// fills in the same order. A new flag needs only a new line here.
constexpr std::pair<const char*, FlagLink> UnlockFlags[] = {
    {"UnlockAdsToast", &GameEventContainer::unlockAdsToast},
    {"UnlockFeedbackToast", &GameEventContainer::unlockFeedbackToast},
    {"UnlockUpgradeRenovation", &GameEventContainer::unlockUpgradeRenovation},
    {"UnlockUpgradeHeirloom", &GameEventContainer::unlockUpgradeHeirloom},
    {"UnlockMultiplier", &GameEventContainer::unlockMultiplier},
    {"UnlockMenuUpgrade", &GameEventContainer::unlockMenuUpgrade},
    {"UnlockMenuRebuild", &GameEventContainer::unlockMenuRebuild},
    {"UnlockPlayerLevel", &GameEventContainer::unlockPlayerLevel},
};

// The container is looked up on each call, so the Property keeps just the member pointer and no
// reference to a flag.
BoolVariable& Flag(FlagLink link) {
    return *(Blackboard::GameEventContainer().*link);
}

// Setting it announces the change, so every feature behind the flag opens or closes at once.
Property<bool> FlagProperty(FlagLink link) {
    return {[link] { return Flag(link).Value(); }, [link](bool on) { Flag(link).Set(on); }};
}

// Zero passes, while NaN, infinity and negative amounts fail. A power of 400, for example, makes
// the amount overflow to infinity, and the coin buttons then do nothing.
bool IsGivable(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

template <class Item>
void BuyFirst(const std::vector<Item>& items) {
    // Calling front() on an empty vector is undefined, so the check must come first.
    if (!items.empty()) Blackboard::IAPManager().Buy(items.front());
}

}  // namespace

DebugPanelOptions& DebugPanelOptions::Current() {
    return Slot<DebugPanelOptions>();
}

// Several of these lambdas capture this, so a copied container would still read and write the
// first one; that is why copying is deleted. The setter for gems is empty, so a write through that
// property changes nothing.
DebugPanelOptions::DebugPanelOptions()
    : coinSignificant{[this] { return CoinSignificant(); }, [this](double value) { SetCoinSignificant(value); }},
      coinPower{[this] { return CoinPower(); }, [this](double value) { SetCoinPower(value); }},
      multiplier{[this] { return Multiplier(); }, [this](BuyMultiplier value) { SetMultiplier(value); }},
      powerSaving{[] { return Blackboard::Setting().powerSaving().Value(); },
                  [](bool on) { Blackboard::Setting().powerSaving().Set(on); }},
      gems{[] { return Blackboard::Inventory().gems().Value(); }, [](double) {}} {
    for (const auto& [name, link] : UnlockFlags) unlockFlags.push_back(FlagProperty(link));
}

// The walks made here keep the names as string views and the properties by reference. Names must
// therefore outlive the panel's rows, as string literals do, and this container must outlive them
// too.
void DebugPanelOptions::Members(OptionList& list) {
    list.Group("Coin");
    list("CoinSignificant", coinSignificant);
    list("CoinPower", coinPower);
    list.Button("AddCoin", [this] { AddCoin(); });
    list.Button("SpendCoin", [this] { SpendCoin(); });
    list.Button("ResetCoin", [this] { ResetCoin(); });

    list.Group("Utility");
    list.Button("TriggerOnInventoryChanged", [this] { TriggerOnInventoryChanged(); });
    list("Multiplier", multiplier);
    list.Button("ToggleAudioPause", [this] { ToggleAudioPause(); });
    list("PowerSaving", powerSaving);
    list.Button("LevelUp", [this] { LevelUp(); });
    list.Button("LevelDown", [this] { LevelDown(); });
    list.Button("NextStory", [this] { NextStory(); });
    list.Button("ShowPaperPlane", [this] { ShowPaperPlane(); });
    list.Button("ShowPaperPlaneWithAds", [this] { ShowPaperPlaneWithAds(); });
    list.Button("ShowSpecialOffer1", [this] { ShowSpecialOffer1(); });
    list.Button("ShowSpecialOffer2", [this] { ShowSpecialOffer2(); });
    list.Button("ShowInterstitial", [this] { ShowInterstitial(); });
    list.Button("ClaimTribute", [this] { ClaimTribute(); });
    list.Button("ResetCloudSaveData", [this] { ResetCloudSaveData(); });

    list.Group("Feature Unlock");
    // Each walk refers to an element of unlockFlags, so the vector must not grow or shrink after
    // this point, or those references would dangle.
    for (std::size_t index = 0; index < unlockFlags.size(); ++index) list(UnlockFlags[index].first, unlockFlags[index]);

    list.Group("Languages");
    list.Button("DebugLanguage", [this] { DebugLanguage(); });
    list.Button("EnglishLanguage", [this] { EnglishLanguage(); });

    list.Group("IAP Items");
    // Listed with Shown rather than as an editable property, so the row displays the balance and
    // the buttons below change it.
    list.Shown("gems", gems);
    list.Button("Add100Gems", [this] { Add100Gems(); });
    list.Button("ResetGems", [this] { ResetGems(); });
    list.Button("TimeWarp", [this] { TimeWarp(); });
    list.Button("PermamentMultiplier", [this] { PermamentMultiplier(); });
}

void DebugPanelOptions::SetCoinSignificant(double value) {
    _coinSignificant = value;
    Notify("CoinSignificant");
}

void DebugPanelOptions::SetCoinPower(double value) {
    _coinPower = value;
    Notify("CoinPower");
}

// Read from the player each time, so a change made elsewhere in the game appears at the panel's
// next refresh.
BuyMultiplier DebugPanelOptions::Multiplier() const {
    return Blackboard::Player().multiplier.Value();
}

void DebugPanelOptions::SetMultiplier(BuyMultiplier value) {
    Blackboard::Player().multiplier.Set(value);
    Notify("Multiplier");
}

double DebugPanelOptions::CoinAmount() const {
    // A significant of 2.5 and a power of 3 give 2500. Both start at 0, which gives 0 × 1 = 0, so
    // the significant has to be set before the coin buttons have an amount to move.
    return _coinSignificant * std::pow(10.0, _coinPower);
}

void DebugPanelOptions::AddCoin() {
    if (IsGivable(CoinAmount())) Blackboard::Inventory().Give(TransactionType::Coins, CoinAmount());
}

void DebugPanelOptions::SpendCoin() {
    // The result of TrySpend is dropped, so the panel does not report whether the coins were
    // spent.
    if (IsGivable(CoinAmount())) Blackboard::Inventory().TrySpend(TransactionType::Coins, CoinAmount());
}

void DebugPanelOptions::ResetCoin() {
    // Writes the balance directly instead of spending it, so the amount set in the panel plays no
    // part.
    Blackboard::Inventory().coins().Set(0);
}

void DebugPanelOptions::TriggerOnInventoryChanged() {
    GameEvents::Get().OnInventoryChanged.Emit();
}

void DebugPanelOptions::ToggleAudioPause() {
    Audio& audio = Audio::Current();
    audio.SetPaused(!audio.IsPaused());
    // Logs the state read back after the switch, not the one before it.
    Log::Info("Audio Pause = {}", LogText::Of(audio.IsPaused()));
}

void DebugPanelOptions::LevelUp() {
    Blackboard::Player().level->LevelUp();
}

void DebugPanelOptions::LevelDown() {
    Blackboard::Player().level->LevelDown();
}

void DebugPanelOptions::NextStory() {
    Blackboard::Player().level->NextStory();
}

void DebugPanelOptions::ShowPaperPlane() {
    Blackboard::GameEventContainer().showPaperPlane->Raise();
}

void DebugPanelOptions::ShowPaperPlaneWithAds() {
    Blackboard::GameEventContainer().showPaperPlaneAds->Raise();
}

void DebugPanelOptions::ShowSpecialOffer1() {
    SpecialOfferManager::Instance().Show("special_offer_001");
}

void DebugPanelOptions::ShowSpecialOffer2() {
    SpecialOfferManager::Instance().Show("special_offer_002");
}

void DebugPanelOptions::ShowInterstitial() {
    CrossPromoteManager& crossPromotion = CrossPromoteManager::Instance();
    // Raised first so that the call below finds the flag set. That call is tied to the manager's
    // lifetime, not the panel's, so closing the panel does not end it.
    crossPromotion.readyStitial = true;
    crossPromotion.ShowInterstitialIfReady(crossPromotion.UntilDestroyed(), {}, "default");
}

void DebugPanelOptions::ClaimTribute() {
    TributeFlagManager::Instance().ClaimTribute();
}

void DebugPanelOptions::ResetCloudSaveData() {
    // The data has to be replaced before the upload is requested, and nothing here waits for the
    // outcome.
    Cloud::SetCloudData("");
    Cloud::UploadCloudData({});
}

void DebugPanelOptions::DebugLanguage() {
    Localization::Current().SetLanguage(Localization::DebugLanguage);
}

void DebugPanelOptions::EnglishLanguage() {
    Localization::Current().SetLanguage(Localization::DefaultLanguage);
}

void DebugPanelOptions::Add100Gems() {
    Blackboard::Inventory().Give(TransactionType::Gems, 100);
}

void DebugPanelOptions::ResetGems() {
    Blackboard::Inventory().gems().Set(0);
}

void DebugPanelOptions::TimeWarp() {
    BuyFirst(IAPItemsEditor::Instance().timeWarpItems);
}

void DebugPanelOptions::PermamentMultiplier() {
    BuyFirst(IAPItemsEditor::Instance().boosterItems);
}

// Called after the new value is stored, so a listener that reads the property back gets the new
// value. The menu ignores the name and refreshes all its rows.
void DebugPanelOptions::Notify(std::string name) {
    propertyChanged.Emit({this, std::move(name)});
}

}  // namespace Tarnvale::Hollowmere
