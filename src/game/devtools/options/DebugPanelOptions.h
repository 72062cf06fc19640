#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "game/core/settings/BuyMultiplier.h"
#include "game/devtools/options/OptionList.h"

namespace Tarnvale::Hollowmere {

class DebugPanelOptions;

struct PropertyChangedEvent {
    const DebugPanelOptions* sender = nullptr;
    std::string propertyName;
};

// The game's options in the developer's panel: each member does its one effect at once, whatever state the game is in.
class DebugPanelOptions {
public:
    // The panel's container, for the whole run.
    static DebugPanelOptions& Current();

    DebugPanelOptions();
    DebugPanelOptions(const DebugPanelOptions&) = delete;
    DebugPanelOptions& operator=(const DebugPanelOptions&) = delete;

    // Every member once, in the panel's order, under its group.
    void Members(OptionList& list);

    const Subject<PropertyChangedEvent>& PropertyChanged() const { return propertyChanged; }

    double CoinSignificant() const { return _coinSignificant; }
    void SetCoinSignificant(double value);
    double CoinPower() const { return _coinPower; }
    void SetCoinPower(double value);
    BuyMultiplier Multiplier() const;
    void SetMultiplier(BuyMultiplier value);

    // CoinSignificant × 10 to the power CoinPower.
    double CoinAmount() const;
    // These two do nothing with an amount that is negative or not finite, which would spoil the saved coins.
    void AddCoin();
    void SpendCoin();
    void ResetCoin();

    void TriggerOnInventoryChanged();
    void ToggleAudioPause();
    void LevelUp();
    void LevelDown();
    void NextStory();
    void ShowPaperPlane();
    void ShowPaperPlaneWithAds();
    void ShowSpecialOffer1();
    void ShowSpecialOffer2();
    void ShowInterstitial();
    void ClaimTribute();
    void ResetCloudSaveData();

    void DebugLanguage();
    void EnglishLanguage();

    void Add100Gems();
    void ResetGems();
    // Each buys the first of its list in the gem catalogue, without asking; an empty list buys nothing.
    void TimeWarp();
    void PermamentMultiplier();

private:
    void Notify(std::string name);

    double _coinSignificant = 0;
    double _coinPower = 0;
    Subject<PropertyChangedEvent> propertyChanged;

    // The panel's way to the values that live elsewhere.
    Property<double> coinSignificant;
    Property<double> coinPower;
    Property<BuyMultiplier> multiplier;
    Property<bool> powerSaving;
    Property<double> gems;
    std::vector<Property<bool>> unlockFlags;
};

}  // namespace Tarnvale::Hollowmere
