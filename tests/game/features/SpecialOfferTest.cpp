/*
 * Checks the life of a special offer, from being shown to running out across restarts, and the
 * rules its record must meet at the start. An offer is found by its id, and hasSpecialOffer tells
 * whether one is running.
 */
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class SpecialOfferTest : public GameTest {};

TEST_F(SpecialOfferTest, AnUnknownOfferIsLoggedAndIgnoredAndAShownOneKeepsItsTimeAcrossARestart) {
    Start();
    SpecialOfferManager& offers = SpecialOfferManager::Instance();
    offers.Show("special_offer_999");
    EXPECT_TRUE(TestLog::Contains("There is no special offer \"special_offer_999\""));
    EXPECT_FALSE(offers.hasSpecialOffer.Value());

    offers.Show("special_offer_001");
    EXPECT_TRUE(offers.hasSpecialOffer.Value());
    // One hour of absence leaves 23, so an offer runs for 24 hours and its time goes on while the
    // game is closed.
    Restart(3600);
    // Fetched through Instance() again, because the reference taken above belongs to the run that
    // has ended.
    const SpecialOffer& shown = *SpecialOfferManager::Instance().Find("special_offer_001");
    EXPECT_NEAR(shown.TimeLeft().TotalHours(), 23, 0.01);
    // 31 hours have now passed since the offer was shown, seven more than it lasts; the time left
    // must be zero and not minus seven hours.
    Restart(30 * 3600);
    // Lets the running game notice the expiry before the flag is read.
    RunSeconds(1.5);
    EXPECT_FALSE(SpecialOfferManager::Instance().hasSpecialOffer.Value());
    EXPECT_EQ(SpecialOfferManager::Instance().Find("special_offer_001")->TimeLeft().ticks, 0) << "never below zero";
}

TEST_F(SpecialOfferTest, AnOfferMustNameSpecialProductsAndTheGamesOwnMustBeThere) {
    // Each record has one fault: a reference to an ordinary product, a real item that is not in
    // the catalogue, an id used twice, and a required offer left out. Indexes count from zero, so
    // the repeated id is reported at data[1], where it occurs the second time.
    const struct {
        const char* offers;
        const char* error;
    } faults[] = {
        {R"({"data": [{"id": "special_offer_001", "referenceItem": "gems_box", "realItem": "special_hamper"},
                      {"id": "special_offer_002", "referenceItem": "special_coffer_full", "realItem": "special_coffer"}]})",
         "field data[0].referenceItem: names no special product of data/IAPItems: \"gems_box\""},
        {R"({"data": [{"id": "special_offer_001", "referenceItem": "special_hamper_full", "realItem": "special_gone"},
                      {"id": "special_offer_002", "referenceItem": "special_coffer_full", "realItem": "special_coffer"}]})",
         "field data[0].realItem"},
        {R"({"data": [{"id": "special_offer_001", "referenceItem": "special_hamper_full", "realItem": "special_hamper"},
                      {"id": "special_offer_001", "referenceItem": "special_coffer_full", "realItem": "special_coffer"}]})",
         "field data[1].id: repeats"},
        {R"({"data": [{"id": "special_offer_001", "referenceItem": "special_hamper_full", "realItem": "special_hamper"}]})",
         "field data: lacks the offer \"special_offer_002\""},
    };
    for (const auto& [offers, error] : faults) {
        // The record is read during Start, so it has to be replaced before it.
        ReplaceRecord("SpecialOfferEditor", offers);
        Start();
        EXPECT_TRUE(TestLog::TakeError(std::string("data/SpecialOfferEditor.json, ") + error)) << error;
        Crash();
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
