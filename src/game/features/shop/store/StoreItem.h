#pragma once

#include "engine/scene/Ref.h"
#include "game/features/shop/store/StoreItemConfig.h"

namespace Tarnvale::Tools::IAP {

class IAPWrapperInstance;

// The store's record of one product.
struct IAPProduct {
    std::string m_id;
    std::string m_formattedPrice;
    std::string m_name;
    std::string m_description;
    std::string m_currencyCode;
    double m_currencyAmount = 0;
};

// One product of the built catalogue. It lives as long as the catalogue, and whoever shows it holds a `Ref`.
class StoreItem {
public:
    StoreItem(const StoreItemConfig& config, IAPWrapperInstance& controller)
        : config(&config), controller(&controller) {}

    // A row has no name of its own beside its id.
    const std::string& Name() const { return config->iapProductId; }
    const std::string& ProductId() const { return config->iapProductId; }
    // The store's own text once it has told one.
    const std::string& LocalizedPrice() const;
    const std::string& Portrait() const { return config->portrait; }
    const std::vector<StorePayout>& Rewards() const { return config->rewards; }
    const IAPProduct& Product() const { return product; }
    const StoreItemConfig& Config() const { return *config; }
    IAPWrapperInstance& Controller() const { return *controller; }

    void SetIAPProduct(IAPProduct newProduct) { product = std::move(newProduct); }

    Lifetime UntilDestroyed() const { return alive.Current(); }

private:
    const StoreItemConfig* config;
    IAPWrapperInstance* controller;
    IAPProduct product;
    mutable Scope alive;
};

}  // namespace Tarnvale::Tools::IAP
