/*
 * Callback interface through which the plug-in tells its owner how set-up, caching, showing and
 * the consent question ended. Every event is pure virtual, so an implementer must define even
 * those it has no use for.
 */
#pragma once

#include <string>

namespace Tarnvale::Platform {

// What the cross-promotion plug-in reports, on the main thread.
class ICrossPromotionListener {
public:
    virtual void onInitDone() = 0;
    virtual void onInitFailed(const std::string& message) = 0;
    virtual void onMoreGamesClosed() = 0;
    virtual void onMoreGamesCachedReady() = 0;
    virtual void onMoreGamesCachedError(const std::string& message) = 0;
    virtual void onInterstitialClosed(const std::string& location) = 0;
    virtual void onInterstitialCachedReady(const std::string& location) = 0;
    virtual void onInterstitialCachedError(const std::string& location, const std::string& message) = 0;
    virtual void onConsentDialogResult(bool consentGiven) = 0;

protected:
    // Protected and not virtual, so nobody can delete a listener through this interface; its
    // lifetime stays with the implementing class.
    ~ICrossPromotionListener() = default;
};

}  // namespace Tarnvale::Platform
