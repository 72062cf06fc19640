#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/shop/store/StoreItem.h"

namespace Tarnvale::Tools::IAP {

// Holds the catalogue of store products, built once per run from data/IAPItems/.
class IAPWrapperInstance : public Hollowmere::ComponentSingleton<IAPWrapperInstance, Hollowmere::WhenMissing::Throw> {
public:
    static constexpr char ITEMS_PATH[] = "IAPItems";

    // Builds the catalogue, then takes the store's records of its products. Once built it stays, so that every
    // `Ref` to a product holds.
    void InitializeData();

    // Those whose product id is exactly `productId`; none when there is no such product.
    std::vector<Ref<StoreItem>> GetStoreItems(std::string_view productId) const;
    std::vector<Ref<StoreItem>> StoreItems() const;

protected:
    bool ShouldNotDestroyOnLoad() const override { return true; }

private:
    void SetIAPProducts();

    std::vector<std::unique_ptr<StoreItem>> storeItems;  // in the order of the rows
};

// Reaches the catalogue from anywhere.
namespace IAPWrapper {

std::vector<Ref<StoreItem>> StoreItems();
std::vector<Ref<StoreItem>> GetStoreItems(std::string_view productId);

}  // namespace IAPWrapper

}  // namespace Tarnvale::Tools::IAP
