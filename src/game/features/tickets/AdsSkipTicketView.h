#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// The count of skip-advert tickets, or the sign of infinity while the no-adverts option is on.
class AdsSkipTicketView : public Component {
public:
    Link<Object> infiniteImage;

    void ChangeText(double amount);

private:
    void OnCreated() override { text = GetObject().Get<Text>(); }
    void OnEnabled() override;

    Ref<Text> text;
};

// The ticket tag of an advert's button: shown while an advert would be skipped.
class AdsSkipTicketNotif : public Component {
public:
    Link<Object> content;

    void OnSkipAdsTicketChanged();

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
