/*
 * Checks the wording of benefits, which is written through the localized text into the label's
 * Text on the same object.
 */
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/benefits/BenefitConfig.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using LocalizationLoaderTest = EngineTest;

TEST_F(LocalizationLoaderTest, FractionsAreDescribedAsPercentages) {
    Object& label = Scene().AddChild("label");
    const auto& text = label.Add<Text>();
    auto& localized = label.Add<LocalizedText>();

    // A discount is a fraction shown as a percentage, 0.15 as 15%, while a profit benefit is a
    // factor shown as it stands, 2.5 as x2.5.
    LocalizationLoader::LocalizeBenefit(localized, {BenefitType::Discount, 0.15f});
    EXPECT_EQ(text.GetText(), "All Districts: 15% cheaper");
    LocalizationLoader::LocalizeBenefit(localized, {BenefitType::Profit, 2.5f});
    EXPECT_EQ(text.GetText(), "All Districts: profit x2.5");
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
