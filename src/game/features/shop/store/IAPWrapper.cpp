/*
 * Builds one StoreItem for each configured row, then copies the store's price and texts onto those
 * it knows. Lookups return Refs in row order, and the free functions at the end pass through to
 * the single instance.
 */
#include "game/features/shop/store/IAPWrapper.h"

#include "game/root/Configurations.h"
#include "platform/store/Store.h"

namespace Tarnvale::Tools::IAP {

void IAPWrapperInstance::InitializeData() {
    // Building again would destroy products that others hold by Ref.
    if (!storeItems.empty()) return;
    for (const StoreItemConfig& config : Hollowmere::Configurations::Record<std::vector<StoreItemConfig>>()) {
        // Each item has its own allocation, so it keeps its address while the vector grows. It
        // also keeps a pointer to its row, so the loop must not copy the rows.
        storeItems.push_back(std::make_unique<StoreItem>(config, *this));
    }
    SetIAPProducts();
}

void IAPWrapperInstance::SetIAPProducts() {
    std::vector<std::string> ids;
    for (const auto& item : storeItems) ids.push_back(item->ProductId());
    for (const Platform::StoreProduct& product : Platform::Store::Current().Products(ids)) {
        // Rows may share a product id, and each of them gets the record.
        for (const Ref<StoreItem>& item : GetStoreItems(product.id)) {
            item->SetIAPProduct({product.id, product.formattedPrice, product.name, product.description,
                                 product.currencyCode, product.currencyAmount});
        }
    }
}

std::vector<Ref<StoreItem>> IAPWrapperInstance::GetStoreItems(std::string_view productId) const {
    std::vector<Ref<StoreItem>> found;
    for (const auto& item : storeItems) {
        if (item->ProductId() == productId) found.emplace_back(*item);
    }
    return found;
}

std::vector<Ref<StoreItem>> IAPWrapperInstance::StoreItems() const {
    std::vector<Ref<StoreItem>> all;
    for (const auto& item : storeItems) all.emplace_back(*item);
    return all;
}

namespace IAPWrapper {

std::vector<Ref<StoreItem>> StoreItems() {
    return IAPWrapperInstance::Instance().StoreItems();
}

std::vector<Ref<StoreItem>> GetStoreItems(std::string_view productId) {
    return IAPWrapperInstance::Instance().GetStoreItems(productId);
}

}  // namespace IAPWrapper

}  // namespace Tarnvale::Tools::IAP
