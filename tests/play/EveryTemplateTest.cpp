/*
 * Checks that what templates, menus and shipped data refer to by name really exists: terms,
 * sounds, animations and pictures. Templates are built on an inactive shelf and walked object by
 * object. Menus are opened one at a time in a running game, where texts are checked for overflow
 * and for being covered. The data files are searched for picture names. The helpers add traces as
 * they descend, so a failure names the object or file it belongs to.
 */
#include <filesystem>

#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundName.h"
#include "engine/draw/DrawList.h"
#include "engine/host/Host.h"
#include "engine/scene/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/progression/castles/CastleReward.h"
#include "game/progression/chapters/PlayerLevelConfig.h"
#include "game/root/Configurations.h"
#include "game/story/intro/ChapterIntro.h"
#include "game/ui/menus/MenuManager.h"
#include "support/PlayTest.h"

// An unset link or a missing picture is logged as an error, which fails the test by itself.
namespace Tarnvale::Hollowmere::UI {
namespace {

struct EveryTemplateTest : PlayTest {
    EveryTemplateTest() { Do("enter"); }
};

void ExpectSounds(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        // An empty name means that no sound is set, which is allowed.
        EXPECT_TRUE(name.empty() || Audio::Current().Table().FindEntry(name)) << "no sound " << name;
    }
}

void ExpectAnimations(const SkeletonData* data, std::initializer_list<std::string> names) {
    // In a helper, ASSERT leaves only the helper, so a missing skeleton fails once and the caller
    // goes on with its other checks.
    ASSERT_TRUE(data);
    for (const std::string& name : names) EXPECT_TRUE(data->FindAnimation(name)) << data->path << " lacks " << name;
}

void ExpectAssetsOf(const Object& object) {
    // The recursion stacks one trace per level, so a failure in a child also lists its ancestors.
    SCOPED_TRACE(object.Path());
    if (const auto* text = object.Find<LocalizedText>(); text && !text->GetTerm().empty()) {
        EXPECT_TRUE(HasTerm(text->GetTerm())) << "no term " << text->GetTerm();
    }
    if (const auto* figure = object.Find<Skeleton>(); figure && figure->Data() && !figure->startingAnimation.empty()) {
        ExpectAnimations(figure->Data(), {figure->startingAnimation});
    }
    // A greyscale image is drawn from a separate grey version of its sprite, so having the
    // coloured one is not enough.
    if (const auto* image = object.Find<Image>(); image && image->greyscale && image->GetSprite()) {
        EXPECT_TRUE(image->GetSprite()->grey) << "no grey twin";
    }
    for (const auto& component : object.Components()) {
        for (const SoundName* sound : component->SoundNames()) ExpectSounds({*sound});
    }
    for (const auto& child : object.Children()) ExpectAssetsOf(*child);
}

// Content names a picture in a field whose name ends in "icon".
void ExpectIconsOf(const Json& json, std::string_view field = {}) {
    if (json.IsArray()) {
        // Items keep the field name of their array: in "icon": ["a", "b"] both strings are
        // checked. Members of an object go by their own names instead.
        for (const Json& item : json.Items()) ExpectIconsOf(item, field);
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.Members()) ExpectIconsOf(member, name);
    } else if ((field == "icon" || field.ends_with("Icon")) && !json.StringOr("").empty()) {
        EXPECT_TRUE(Sprite::Find(json.AsString())) << "no picture " << json.AsString();
    }
}

// Under an inactive object, so that a second copy of a scene's managers is never created.
TEST_F(EveryTemplateTest, BuildsWithAllItsLinksAndAssets) {
    Object& shelf = World::Current().Scene().AddChild("shelf");
    shelf.SetActive(false);
    for (const std::string& name : Templates::Names()) {
        const Object& root = Templates::Create(name, shelf);
        ExpectAssetsOf(root);
        // The pages of a story are menus too, but only their sequence can show them.
        const bool canBeOpened = root.Find<BaseMenu>() && !root.Find<ChapterIntro>();
        // Checks both directions: a menu must be in the table exactly once, and a template that is
        // no menu, or is a story page, must be absent.
        EXPECT_EQ(std::ranges::count(Play::SampleMenus(), name, &Play::SampleMenu::name), canBeOpened ? 1 : 0)
            << "the play tool's table must list every menu once, and nothing else: " << name;
    }
    EXPECT_TRUE(shelf.Child("Main").FindBelow<MenuManager>(Object::Search::All));
}

TEST_F(EveryTemplateTest, EveryMenuOpensAndHoldsItsTexts) {
    for (const Play::SampleMenu& menu : Play::SampleMenus()) {
        SCOPED_TRACE(menu.name);
        Do("open " + menu.name);
        player.Wait(2);
        // The wait gives opening animations time to end, so that the positions and covers checked
        // below are those the player is left with.
        EXPECT_EQ(std::ranges::count(Play::OpenMenus(), menu.name), 1);
        for (const Play::ScreenItem& item : Play::ScreenItems()) {
            EXPECT_FALSE(item.overflow) << item.path;
            EXPECT_EQ(item.coveredBy, "") << item.path;
        }
        // The list itself is not examined. Drawing is done for the errors it may log.
        DrawList picture;
        Canvas::Draw(picture);
        // Each menu gets a newly entered game, so nothing that one leaves open can cover the texts
        // of the next.
        Do("crash");
        Do("enter");
    }
}

TEST_F(EveryTemplateTest, ContentHasItsPicturesAndFigures) {
    for (const DistrictConfig& district : Configurations::GetArray<DistrictConfig>()) {
        SCOPED_TRACE(district.Id);
        ExpectAnimations(AssetLoader::GetSkeletonAsset(district.Id), {"unconstructed", "ready", "animation"});
        ExpectAnimations(&SkeletonData::Load("Mayors/" + district.MayorId + "_SkeletonData"), {"idle", "action"});
        EXPECT_TRUE(AssetLoader::GetDistrictIconSprite(district.Id));
        EXPECT_TRUE(AssetLoader::GetMayorSprite(district.MayorId));
        EXPECT_TRUE(AssetLoader::GetEmptyMayorSprite(district.MayorId));
    }
    // This id stands for all districts together: it has an icon but must have no skeleton, so it
    // cannot go through the loop above.
    EXPECT_TRUE(AssetLoader::GetDistrictIconSprite("district_all"));
    EXPECT_FALSE(AssetLoader::GetSkeletonAsset("district_all"));

    for (const PlayerLevelConfig& level : Configurations::GetArray<PlayerLevelConfig>()) {
        EXPECT_TRUE(AssetLoader::GetCastleSprite(level.castleID)) << level.castleID;
        EXPECT_TRUE(AssetLoader::GetCastlePortrait(level.castleID)) << level.castleID;
    }

    const Content content = Content::Shipped();
    for (const auto& file : std::filesystem::recursive_directory_iterator(Host::AssetDirectory() + "/data/")) {
        // The walk also yields directories. Each regular file below data has to load as JSON,
        // whether or not it names a picture.
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path().string());
        // Content takes paths relative to the asset directory, so a file directly below its data
        // folder is loaded as "data/" and its name.
        ExpectIconsOf(content.LoadJson(file.path().lexically_relative(Host::AssetDirectory()).string()));
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
