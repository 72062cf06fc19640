/*
 * Builds one shop section: iapType picks a catalogue list or the store's gem packs, and a cell is
 * created, named and initialised for each entry, in list order. IdOf and Initialize are overloaded
 * for both kinds of item, which lets one Spawn serve them all.
 */
#include "game/features/shop/IAPItemSpawner.h"

#include "engine/scene/Templates.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/shop/BaseIAPItemsView.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/features/shop/store/IAPWrapper.h"

namespace Tarnvale::Hollowmere::UI {

namespace IAP = Tools::IAP;

void IAPItemSpawner::Initialize() {
    const IAPItemsEditor& catalogue = IAPItemsEditor::Instance();
    switch (iapType) {
        case IAPType::TimeWarp:
            // Bound by reference, as in the other catalogue cases: the cell keeps the item's
            // address, so a loop copy would leave it dangling.
            for (const TimeWarp& item : catalogue.timeWarpItems) Spawn(item);
            break;
        case IAPType::Booster:
            for (const PermanentMultiplier& item : catalogue.boosterItems) Spawn(item);
            break;
        case IAPType::AdsSkipTicket:
            for (const AdsSkipTicket& item : catalogue.adsSkipTickets) Spawn(item);
            break;
        case IAPType::Gems:
            for (const Ref<IAP::StoreItem>& item : IAP::IAPExtensions::GemsItems(IAP::IAPWrapper::StoreItems())) {
                Spawn(*item);
            }
            break;
    }
}

namespace {

const std::string& IdOf(const BaseIAPItems& item) {
    return item.id;
}

const std::string& IdOf(const IAP::StoreItem& item) {
    return item.ProductId();
}

}  // namespace

// Named after what it sells.
template <class Item>
void IAPItemSpawner::Spawn(const Item& item) {
    Object& cell = Templates::Create(cellTemplate, *gridContent);
    cell.name = IdOf(item);
    // Initialize is virtual, so the cell's own class decides what it shows and what a click does.
    cell.Get<BaseIAPItemsView>().Initialize(item);
}

}  // namespace Tarnvale::Hollowmere::UI
