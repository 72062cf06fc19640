#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tarnvale::Platform {

// What the store says of one of its products.
struct StoreProduct {
    std::string id;
    std::string formattedPrice;  // in the player's own currency; empty while the store has none
    std::string name;
    std::string description;
    std::string currencyCode;
    double currencyAmount = 0;
};

// What the player is asked to pay for.
struct StoreOffer {
    std::string productId;
    std::string title;    // what the product gives, in words
    std::string picture;  // the resource path of its picture
    std::string priceText;
};

// A phone's store, as the game uses it. A phone port implements it anew.
class Store {
public:
    // True when the product was paid for.
    using Answer = std::function<void(bool purchased)>;

    static Store& Current();

    virtual ~Store() = default;

    // The store's own records of those products that it sells.
    virtual std::vector<StoreProduct> Products(const std::vector<std::string>& productIds) const = 0;

    // Answers each request exactly once: later, or at once when another purchase is still under way.
    virtual void Purchase(const StoreOffer& offer, Answer answer) = 0;
    virtual bool IsPurchasing() const = 0;
};

}  // namespace Tarnvale::Platform
