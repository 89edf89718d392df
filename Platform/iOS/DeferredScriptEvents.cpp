// Latched platform events delivered once per frame: see DeferredScriptEvents.h.
#include "Platform/iOS/DeferredScriptEvents.h"

#include "Platform/iOS/PlayerEngine.h"

namespace DeferredScriptEventsDetail
{
struct DeferredEvent
{
    const char* className;
    const char* methodName;
};

// Delivery order.
constexpr DeferredEvent kEvents[4] = {
    {"Display", "FireDisplaysUpdated"},
    {"ADBannerView", "FireBannerWasClicked"},
    {"ADBannerView", "FireBannerWasLoaded"},
    {"ADInterstitialAd", "FireInterstitialWasLoaded"},
};

unsigned char g_Latches[4] = {0, 0, 0, 0};
} // namespace DeferredScriptEventsDetail

void NotifyDisplaysUpdated() { DeferredScriptEventsDetail::g_Latches[0] = 1; }
void NotifyBannerClicked() { DeferredScriptEventsDetail::g_Latches[1] = 1; }
void NotifyBannerLoaded() { DeferredScriptEventsDetail::g_Latches[2] = 1; }
void NotifyInterstitialLoaded() { DeferredScriptEventsDetail::g_Latches[3] = 1; }

void DispatchDeferredScriptEvents()
{
    using DeferredScriptEventsDetail::g_Latches;
    using DeferredScriptEventsDetail::kEvents;
    for (int i = 0; i < 4; ++i)
    {
        if (g_Latches[i] == 1)
            GetPlayerEngine().InvokeManagedStatic(kEvents[i].className, kEvents[i].methodName);
        // Cleared after the call: a report made by the method itself is folded in.
        g_Latches[i] = 0;
    }
}
