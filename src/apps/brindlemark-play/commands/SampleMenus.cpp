/*
 * Keeps a table from a menu's class name to a function that opens it with sample values, and opens
 * one of them by name on request. OpenSampleMenu looks the name up, checks that the game is
 * running in the main scene without that menu open, and then calls the function. Many of these
 * functions first write game state, such as flags, tickets or a mission, and open the menu after
 * that, so the order of their lines matters. They work on the live game and put nothing back, so
 * one sample may leave its mark on the next.
 */
#include "apps/brindlemark-play/commands/SampleMenus.h"

#include <algorithm>

#include "apps/brindlemark-play/Paths.h"
#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/Player.h"
#include "apps/brindlemark-play/Screen.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Templates.h"
#include "engine/text/Localization.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeState.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/devtools/options/DebugOptionsMenu.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/views/CastleMenu.h"
#include "game/economy/milestones/views/AllDistrictMilestoneDetailMenu.h"
#include "game/economy/milestones/views/DistrictMilestoneDetailMenu.h"
#include "game/economy/upgrades/menus/HeirloomUpgradeMenu.h"
#include "game/economy/upgrades/menus/MayorMenu.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/features/feedback/FeedbackOfferMenu.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/features/noads/views/NoAdsConfirmationMenu.h"
#include "game/features/noads/views/NoAdsMenu.h"
#include "game/features/noads/views/NoAdsPurchasedMenu.h"
#include "game/features/shop/IAPConfirmationMenu.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/IAPOfferGemsMenu.h"
#include "game/features/shop/ShopFeedbackMenu.h"
#include "game/features/shop/ShopMenu.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/specialoffers/views/SpecialOfferFeedbackMenu.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/hud/settings/SettingsMenu.h"
#include "game/progression/castles/NewCastleInfoMenu.h"
#include "game/progression/castles/NewCastleRewardMenu.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "game/progression/chapters/views/ChapterTargetMenu.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/views/MissionRewardMenu.h"
#include "game/progression/missions/views/MissionStartMenu.h"
#include "game/progression/offline/OfflineCoinsMenu.h"
#include "game/progression/offline/upgrade/BatConfirmationMenu.h"
#include "game/progression/offline/upgrade/BatWorkerFeedbackMenu.h"
#include "game/progression/profile/ProfileMenu.h"
#include "game/progression/rebuild/offering/OfferingMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"
#include "game/progression/rebuild/older/RebuildActionMenu.h"
#include "game/progression/rebuild/older/RebuildMenu.h"
#include "game/progression/rebuild/older/RebuildWaitLaterMenu.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/progression/videobonus/VideoBonusOfferMenu.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/services/ads/mock/AdsDummyMenu.h"
#include "game/services/rating/RateUsCustomMenu.h"
#include "game/tutorials/presentation/TutorialGuyMenu.h"
#include "game/tutorials/presentation/TutorialPanels.h"
#include "game/ui/popups/ComingSoonMenu.h"
#include "game/ui/popups/ConfirmationMenu.h"
#include "game/ui/popups/CreditsMenu.h"
#include "game/ui/popups/GeneralErrorMenu.h"
#include "game/ui/popups/GenericFeedbackMenu.h"
#include "game/ui/popups/NotificationMenu.h"
#include "game/ui/popups/ProfitMultiplierFeedbackMenu.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Play {
namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

// The name comes from the type and not from a string written by hand. It has to match what
// OpenMenus answers, or the check for a menu that is already open would miss it.
template <class T>
SampleMenu Sample(void (*open)()) {
    return {TypeName<T>(), open};
}

// For a menu that needs no values.
template <class T>
SampleMenu Sample() {
    // The lambda captures nothing, which lets it turn into the plain function pointer that
    // SampleMenu holds. The same goes for the lambdas in the list below.
    return Sample<T>([] { T::Open(); });
}

void AskToConfirm() {
    ConfirmationMenu::Open(Translate("Are you sure ?"), Translate("Quit Game Warning"), {}, {});
}

// A panel opens by way of the bottom bar, or the back key could not close it.
void FocusTab(BottomUIMenu::Tab tab) {
    // Instance is used without a check, as OpenSampleMenu has already made sure that the main
    // scene's HUD exists.
    MainMenuHUD::Instance().bottomUI->view->tabbedSelectionView->OnItemClicked(tab);
}

// With every section unlocked.
void EnterShop() {
    // The flags are set before the tab is clicked, so that they already hold when the shop comes
    // up. With the shop open there is no click, and only the flags change.
    SharedAssets::Flag("unlockMenuShop").Set(true);
    UnlockablesState& unlocked = *Blackboard::Unlockables().state;
    unlocked.shopTimewarp.Set(true);
    unlocked.shopMonkeyWhisper.Set(true);
    if (!ShopMenu::IsOpen()) FocusTab(BottomUIMenu::ShopTab);
}

// Over the shop's section that asks it.
void AskToHireBats() {
    EnterShop();
    BatConfirmationMenu::Open({}, {});
}

// The confirmation of the dearest time warp, which is asked for whether or not the gems are there.
void AskToBuyWarp() {
    EnterShop();
    IAPItemsManager& shop = Blackboard::IAPManager();
    // Takes the last item of the list, which must therefore hold at least one. When TryBuy answers
    // false, the popup is opened here instead of being left to it.
    if (!shop.TryBuy(IAPItemsEditor::Instance().timeWarpItems.back())) IAPConfirmationMenu::Open();
}

// Names no menu: it tries to buy the last gems pack among the store's items, and leaves it to
// TryBuy to bring up the IAPOfferGemsMenu that this sample is listed under.
void OfferGems() {
    EnterShop();
    const auto packs = Tools::IAP::IAPExtensions::GemsItems(Tools::IAP::IAPWrapper::StoreItems());
    Blackboard::IAPManager().TryBuy(*packs.back(), {}, {});
}

void ShowRewards() {
    // Designated fields must keep the order of their declaration, so .data stands between .type
    // and .amount. Only the army reward fills it.
    GameRewardsMenu::Open({{.type = GameRewardType::Coins, .amount = 999.99e15},
                           {.type = GameRewardType::Gems, .amount = 120},
                           {.type = GameRewardType::AdsSkipTicket, .amount = 3},
                           {.type = GameRewardType::ArmyAds, .data = "42 weasels sent packing", .amount = 1.5e6}});
}

// Rated and written, at the largest bonus and the longest text.
void GiveFeedback() {
    // The bonus is set before the menu opens, so that the menu finds it in place from the start.
    SharedAssets::Get<DoubleVariable>("feedbackBonusCoin").Set(999.99e15);
    FeedbackOfferMenu& menu = FeedbackOfferMenu::Open();
    menu.OnSmileyClicked(4);
    // Doubling these 75 characters gives 150, 300, 600 and then 1200, the first length to reach
    // 1000, so the loop ends after four rounds.
    std::string text = "The turnips are splendid, and the king is nearly as handsome as he thinks. ";
    while (text.size() < 1000) text += text;
    menu.view->feedbackInput->SetText(text);
}

// With the most tickets that a player is likely to hold.
void ConfirmNoAdsForGood() {
    // Replaces the player's own count of tickets and does not add to it. It comes before both
    // menus, so that they open on the new number.
    Blackboard::Inventory().skipAdsTicket().Set(999);
    // Opened first, so that the confirmation comes up over the menu it belongs to.
    NoAdsMenu::Open();
    // The permanent product is looked up by its configured ID and the first match is taken, so the
    // store must list at least one.
    NoAdsConfirmationMenu::Open(
        *Tools::IAP::IAPWrapper::GetStoreItems(Configurations::GameParameters().noAdsSettings.permanentProductId)
             .front());
}

// A week's option, just bought.
void ShowNoAdsOwned() {
    // Goes through the manager's own purchase call, so it is the running game that changes and not
    // just the popup.
    NoAdsManager::Instance().PurchaseLimitedNoAdds();
    NoAdsPurchasedMenu::Open();
}

// Both offers of the game are on from here, also in the shop's carousel.
void ShowOfferContents() {
    SpecialOfferManager& offers = SpecialOfferManager::Instance();
    for (const std::string& id : SpecialOfferEditor::SHOWN_BY_THE_GAME) offers.Show(id);
    // What Find answers is dereferenced without a check, which rests on the loop above having
    // shown each offer first.
    SpecialOfferFeedbackMenu::Open().Initialize(*offers.Find(SpecialOfferEditor::SHOWN_BY_THE_GAME.back()));
}

void ShowMayors() {
    MayorMenu& menu = MayorMenu::Open();
    menu.view->Initialize();
    // The handler holds the menu by reference, so the subscription must not outlive it;
    // UntilDisabled ties the one to the other.
    menu.view->OnClicked().Subscribe(menu.UntilDisabled(),
                                     [&menu](const UpgradeConfig* mayor) { menu.OnHireClicked(*mayor); });
}

// As after an hour and a half away. A kingdom without a mayor has earned nothing, and gets the empty popup.
void WelcomeBack() {
    // At 12:00 by the detector's clock this stores 10:30, as text. It has to be written before
    // CheckCheat and Open, so that both find the player gone for those 90 minutes.
    AppState::Instance().time->lastActiveTime.Set(TimeCheatDetector::CurrentTime().AddMinutes(-90).ToString());
    TimeCheatDetector::Instance().CheckCheat();
    OfflineCoinsMenu::Open();
}

// Disabled, it never starts the timer that closes it.
void HoldTimewarp() {
    TimewarpFeedbackMenu& menu = TimewarpFeedbackMenu::Open({});
    menu.Initialize(999.99e15);
    // Comes last, once the amount is filled in. No frame runs between Open and this line.
    menu.SetEnabled(false);
}

void ShowDistrictMilestones() {
    // Shows the first district of the manager's list with the game's own data, so the list must
    // not be empty.
    DistrictMilestoneDetailMenu::Open().Initialize(*Blackboard::DistrictManager().districts.front());
}

void ShowMissionStart() {
    // Run before the menu opens, so that there is a mission under way for it to show.
    Configurations::GetArray<MissionConfig>().front().RunThisMission();
    MissionStartMenu::Open();
}

// Met before the top bar has shown it, so that the claim tutorial does not take the popup's place.
void ShowMissionReward() {
    Configurations::GetArray<MissionConfig>().front().RunThisMission();
    Blackboard::MissionManager().missionStarted.Set(false);
    // RunThisMission must have come first, as currentMission is followed here without a check.
    Target& target = *Blackboard::MissionManager().currentMission->target;
    // Progress equal to the maximum meets the target whatever the mission asks for: a target of 50
    // gets 50.
    target.progress.Set(target.maxProgress.Value());
    MissionRewardMenu::Open();
}

void ShowNewCastle() {
    // These values are made up here, and none is read from the player's progress.
    NewCastleRewardMenu::Open().view->Initialize(
        {.level = 8, .castleID = "castle_004", .coins = 999.99e15, .gems = 15});
}

void EnterOfferingHall() {
    // The flag goes before the click, as in EnterShop. The click is left out when the hall is
    // open, since the two popups below also come through here.
    SharedAssets::Flag("tutorialRebuildCompleted").Set(true);
    if (!OfferingMenu::IsOpen()) FocusTab(BottomUIMenu::OfferingTab);
}

void ShowOfferingChoice() {
    // Brings up the hall first, so that the popup has its usual screen behind it.
    EnterOfferingHall();
    OfferingPopupMenu::Open();
}

void ShowOfferingAdvert() {
    EnterOfferingHall();
    OfferingPopupAdsMenu::Open().Initialize(true);
}

void ShowOlderRebuild() {
    SharedAssets::Flag("tutorialRebuildCompleted").Set(true);
    // Opened directly, unlike OfferingMenu, which goes by way of a tab of the bottom bar.
    RebuildMenu::Open();
}

void ShowOlderOffer() {
    // The view sits on an object below the menu's own, and is filled from the kingdom's live
    // rebuild state instead of sample values.
    RebuildOfferMenu::Open().GetObject().FindBelow<RebuildOfferView>()->Initialize(Blackboard::Rebuild());
}

void ShowOlderConfirmation() {
    // Searches with Object::Search::All, where ShowOlderOffer makes do with the default search.
    // The view is filled first and made active after that, so that it does not show before its
    // values are in.
    auto& view = *RebuildConfirmMenu::Open().GetObject().FindBelow<RebuildConfirmView>(Object::Search::All);
    view.Initialize(Blackboard::Rebuild());
    view.SetActiveView(true);
}

}  // namespace

// Both lists are built once, at the first call, and kept. Each call therefore answers the same
// vector, and OpenSampleMenu may compare an iterator from one call with the end from another.
const std::vector<SampleMenu>& SampleMenus() {
    // The type in the angle brackets gives the name and, without a function, the Open to call.
    // Where a function is given, nothing ties it to that type, so it must be the one that brings
    // up that very menu.
    static const std::vector<SampleMenu> menus = {
        Sample<AdsDummyMenu>(),
        Sample<AllDistrictMilestoneDetailMenu>(),
        Sample<BatConfirmationMenu>(AskToHireBats),
        Sample<BatWorkerFeedbackMenu>(),
        Sample<CastleMenu>(),
        Sample<ChapterMenu>(),
        Sample<ChapterTargetMenu>(),
        Sample<ComingSoonMenu>(),
        Sample<ConfirmationMenu>(AskToConfirm),
        Sample<CreditsMenu>(),
        Sample<DebugOptionsMenu>(),
        Sample<DistrictMilestoneDetailMenu>(ShowDistrictMilestones),
        Sample<FeedbackOfferMenu>(GiveFeedback),
        Sample<GameRewardsMenu>(ShowRewards),
        Sample<GeneralErrorMenu>(),
        Sample<GenericFeedbackMenu>([] { GenericFeedbackMenu::Open("A gift", Sprite::Load("Icons/gems")); }),
        Sample<HeirloomUpgradeMenu>(),
        Sample<IAPConfirmationMenu>(AskToBuyWarp),
        Sample<IAPOfferGemsMenu>(OfferGems),
        Sample<MayorMenu>(ShowMayors),
        Sample<MissionRewardMenu>(ShowMissionReward),
        Sample<MissionStartMenu>(ShowMissionStart),
        Sample<NewCastleInfoMenu>(),
        Sample<NoAdsConfirmationMenu>(ConfirmNoAdsForGood),
        Sample<NoAdsMenu>(),
        Sample<NoAdsPurchasedMenu>(ShowNoAdsOwned),
        Sample<NewCastleRewardMenu>(ShowNewCastle),
        Sample<NotificationMenu>([] { NotificationMenu::Open("The turnips send their regards.", {}); }),
        Sample<OfferingMenu>(EnterOfferingHall),
        Sample<OfferingPopupAdsMenu>(ShowOfferingAdvert),
        Sample<OfferingPopupMenu>(ShowOfferingChoice),
        Sample<OfflineCoinsMenu>(WelcomeBack),
        Sample<ProfileMenu>([] { FocusTab(BottomUIMenu::ProfileTab); }),
        Sample<ProfitMultiplierFeedbackMenu>([] { ProfitMultiplierFeedbackMenu::Open().Initialize(2.5f); }),
        Sample<RateUsCustomMenu>(),
        Sample<RebuildActionMenu>([] { RebuildActionMenu::Open(120); }),
        Sample<RebuildConfirmMenu>(ShowOlderConfirmation),
        Sample<RebuildMenu>(ShowOlderRebuild),
        Sample<RebuildOfferMenu>(ShowOlderOffer),
        Sample<RebuildRewardMenu>([] { RebuildRewardMenu::Open(999.99e15, false); }),
        Sample<RebuildWaitLaterMenu>(),
        Sample<TimewarpFeedbackMenu>(HoldTimewarp),
        Sample<TutorialGuyMenu>([] {
            TutorialGuyMenu::Open(Translate("_Tutorial/tutorialguy_mayor_title"),
                                  Translate("_Tutorial/tutorialguy_mayor"), {});
        }),
        Sample<TutorialIntroMenu>(),
        Sample<TutorialMayorMenu>(),
        Sample<TutorialMilestoneMenu>(),
        Sample<TutorialRebuildMenu>(),
        Sample<TutorialUpgradeDistrictMenu>(),
        Sample<UpgradeMenu>([] { FocusTab(BottomUIMenu::UpgradesTab); }),
        Sample<SettingsMenu>(),
        Sample<ShopFeedbackMenu>(),
        Sample<SpecialOfferFeedbackMenu>(ShowOfferContents),
        Sample<ShopMenu>(EnterShop),
        Sample<VideoBonusOfferMenu>(),
    };
    // The side features' entries go behind those above. Names must stay unique across both, as a
    // search by name stops at the first match.
    static const std::vector<SampleMenu> all = [] {
        std::vector<SampleMenu> joined = menus;
        std::ranges::copy(SideFeatureSamples(), std::back_inserter(joined));
        return joined;
    }();
    return all;
}

void OpenSampleMenu(const Player& player, const std::string& name) {
    // The name is looked up before anything else, so that a misspelt one is reported even when the
    // game is not running.
    const auto menu = std::ranges::find(SampleMenus(), name, &SampleMenu::name);
    if (menu == SampleMenus().end()) throw PlayError("There is no menu named {}; \"open\" alone lists them", name);

    player.RequireRunning();
    // The functions in the list reach for the HUD and the Blackboard without checks of their own,
    // so this has to be settled before one of them is called.
    if (!MainMenuHUD::Find()) throw PlayError("Menus open in the main scene: use \"enter\" first");
    // Refused before the sample's function runs, so that a second request leaves the game's state
    // as it was.
    if (std::ranges::count(OpenMenus(), name) > 0) throw PlayError("{} is open already", name);
    menu->open();
}

}  // namespace Tarnvale::Play
