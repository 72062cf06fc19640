/*
 * Builds the mission panel under the top bar and the popups that start a mission and hand out its
 * reward. The panel holds a progress card, a reward card and a claim button, all noted in the
 * bar's TopUIView. Shared events drive it: one loads the current mission, one refreshes the
 * progress, one starts the lesson on claiming, and one has MissionManager pay out. The claim view
 * in the panel and the reward popup are given the same claim event, so both lead to that one
 * handler.
 */
#include "scenes/progression/Missions.h"

#include "game/lessons/TutorialManager.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/views/MissionClaimView.h"
#include "game/progression/missions/views/MissionProgressView.h"
#include "game/progression/missions/views/MissionRewardMenu.h"
#include "game/progression/missions/views/MissionStartMenu.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/SFXPlayer.h"
#include "game/ui/effects/ButtonExtension.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/Hud.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

// Both cards unfold from behind the mission's icon.
Object& AddCard(Object& panel, std::string name, std::string_view surface) {
    // Starts at 70, well under the disc that covers the panel's first 148. The pivot on the left
    // edge keeps that end in place while the card is scaled.
    Image& card = Kit::Surface(panel, std::move(name), surface, Kit::Inside({70, 0, 0, 0}));
    card.blocksTaps = true;
    return card.GetObject().SetPivot({0, 0.5f});
}

// The claim view in the panel and the reward menu both take their icons from here, so a kind of
// reward looks the same in either place.
void SetRewardIcons(MissionRewardIcons& icons) {
    icons.coinRewardIcon = Sprite::Load("Icons/coins");
    icons.gemRewardIcon = Sprite::Load("Icons/gems");
    icons.featureRewardIcon = Sprite::Load("Icons/gift");
}

MissionProgressView& AddProgress(Object& panel) {
    auto& view = panel.Add<MissionProgressView>();
    Object& bubble = AddCard(panel, "bubbleArea", Kit::Surfaces::Card);
    view.bubbleArea = bubble;
    view.title = Kit::Label(bubble, "title", Kit::Plain(34, Kit::Ink, TextAlign::Left), Kit::At(88, 14, 596, 48));
    view.fillImage = Kit::Bar(bubble, "fillImage", Kit::BarColor::Green, Kit::At(86, 66, 596, 46));
    // The label goes on the track, the fill's parent, so that it keeps its place and size whatever
    // the fill does.
    view.progressText = Kit::Label(*view.fillImage->GetObject().Parent(), "progressText", Kit::Loud(30));

    Object& reward = AddCard(panel, "rewardInfo", "Kit/card_gold");
    view.rewardInfo = reward;
    Kit::Label(reward, "caption", Kit::Plain(32), Kit::At(86, 14, 340, 44), Term("Mission/Complete"));
    view.rewardText = Kit::Label(reward, "rewardText", Kit::Loud(50, Kit::Gold), Kit::At(86, 54, 340, 64));

    // Added after both cards, so that it hides their left ends.
    Object& disc = Kit::Picture(panel, "disc", "Kit/disc", Kit::At(Anchor::Left, {0, -2}, {148, 148})).GetObject();
    view.iconImage = Kit::Picture(disc, "iconImage", "", Kit::Inside({24, 20, 24, 28}));
    return view;
}

MissionClaimView& AddClaim(Object& panel) {
    Object& object = Kit::Group(panel, "missionClaimView", Kit::At(Anchor::Right, {-20, -4}, {256, 100}));
    // Tied to being enabled, so the sound comes whenever the button is brought up, with no call
    // from elsewhere.
    object.Add<SFXPlayer>().onEnable = "effect_milestone";

    auto& view = object.Add<MissionClaimView>();
    view.button =
        Kit::IconButton(object, "button", "Icons/gift", Term("Mission/Claim"), Kit::Confirm, Kit::Sized(256, 100));
    view.button->GetObject().Get<ButtonExtension>().clickedSfxName = "effect_reward";
    view.icon = object.Child("icon").Get<Image>();
    view.missionView = panel;
    view.onMissionRewardClaimed = SharedAssets::Event("onMissionRewardClaimed");
    SetRewardIcons(view);
    object.SetActive(false);
    return view;
}

Image& AddPrize(Object& body, std::string name) {
    Object& stage = Kit::Group(body, "stage", Kit::Sized(260, 260));
    Kit::Glory(stage, Kit::Sized(380, 380));
    return Kit::Picture(stage, std::move(name), "", Kit::Sized(220, 220));
}

// The popup's own entrance scales its window, so the menu's takes a frame round that.
Object& AddBackdrop(Object& root, Object& window) {
    Object& backdrop = root.AddChild("backdrop");
    // With the window inside, the scale of the backdrop and that of the window multiply. On one
    // object the two entrances would overwrite each other.
    window.SetParent(backdrop);
    return backdrop;
}

void BuildMissionStartMenu(Object& root) {
    const auto popup = Kit::Popup(root, {.title = Term("Mission/Title"), .height = 800});
    auto& view = root.Add<MissionStartView>();
    view.backdrop = AddBackdrop(root, popup.window);
    view.missionIcon = AddPrize(popup.body, "missionIcon");
    view.missionText = Kit::Paragraph(popup.body, "missionText");
    view.confirmButton = Kit::Button(popup.footer, "confirmButton", Term("Mission/Accept"), Kit::Confirm);

    auto& menu = Kit::AddMenu<MissionStartMenu>(root);
    menu.view = view;
    menu.notCompletedColor = Kit::Crimson;
    menu.completedColor = Color::Hex(0x3f9a34);
    menu.maxProgressColor = Kit::Ink;
}

void BuildMissionRewardMenu(Object& root) {
    const auto popup = Kit::Popup(root, {.title = Term("Mission/Complete"), .height = 760});
    auto& view = root.Add<MissionRewardView>();
    view.backdrop = AddBackdrop(root, popup.window);
    view.rewardIcon = AddPrize(popup.body, "rewardIcon");
    view.rewardText = Kit::Paragraph(popup.body, "rewardText");
    view.claimButton = Kit::Button(popup.footer, "claimButton", Term("Mission/Claim"), Kit::Confirm);

    auto& menu = Kit::AddMenu<MissionRewardMenu>(root);
    menu.view = view;
    menu.onMissionRewardClaimed = SharedAssets::Event("onMissionRewardClaimed");
    SetRewardIcons(menu);
}

}  // namespace

void BuildMissionPanel(TopUIView& top) {
    // This outer object keeps the place and the layer and stays active, while the panel within it
    // comes and goes.
    Object& place = top.GetObject().AddChild("missionPlace").Place(MissionPanelPlace);
    place.layer = Layers::SideButtons;  // an open panel covers it
    Object& panel = place.AddChild("missionProgress");
    panel.Add<SFXPlayer>().onEnable = "effect_toast";
    // Switched off before its parts are added, so that the claim button's sound is not set off
    // while building. AddClaim also hides its own object, so showing the panel does not bring up
    // the button with it.
    panel.SetActive(false);
    top.missionProgress = AddProgress(panel);
    top.missionClaimView = AddClaim(panel);

    // Ties the listeners to the life of the view, also those that do not use it. If they outlived
    // it, a bar built a second time would leave two sets behind, and one claim would call
    // ClaimMissionReward() twice.
    const auto on = [&top](std::string_view event, auto response) {
        SharedAssets::Event(event).AddListener(top.UntilDestroyed(), response);
    };
    on("onMenuInitialized", [] { MissionManager::Instance().LoadCurrentMission(); });
    on("onMissionProgressed", [&top] { top.UpdateMissionProgress(); });
    on("onMissionCompleted", [] { TutorialManager::Instance().ShowTutorialClaimMission(); });
    on("onMissionRewardClaimed", [] { MissionManager::Instance().ClaimMissionReward(); });
}

// Has to run before a mission is started or paid out through these popups, since they are made
// from the templates registered here.
void RegisterMissionPopups() {
    Templates::Register<MissionStartMenu>(BuildMissionStartMenu);
    Templates::Register<MissionRewardMenu>(BuildMissionRewardMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
