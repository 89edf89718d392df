// Internal calls of NuvraEngine.ADBannerView and NuvraEngine.ADInterstitialAd:
// each forwards to the player layer's ads with the handle the managed object
// keeps. The destroy calls come from the finalizers, off the main thread;
// the player layer defers the release to the main thread.
#include "Runtime/Core/Platform/ScriptPlatformServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"

#include <cstdio>

namespace AdBindingsDetail
{
    // Looked up again on each use, so the bindings hold no services pointer of their own.
    ScriptPlatformServices& Ads() { return GetScriptPlatformServices(); }

    // The type and layout numbers pass through unchecked. The returned pointer is the handle the
    // other banner calls take as their first argument.
    void* Native_CreateBanner(int type, int layout)
    {
        return GuardInternalCall([&] { return Ads().CreateBanner(type, layout); });
    }
    // MonoBoolean is an integer type, so comparing with zero turns any nonzero value into a plain
    // true.
    void Native_ShowBanner(void* banner, MonoBoolean show) { GuardInternalCall([&] { Ads().ShowBanner(banner, show != 0); }); }
    // The managed side passes the vector by address and only its two components go on, so position
    // must point at a real struct.
    void INTERNAL_CALL_Native_MoveBanner(void* banner, const Vector2f* position)
    {
        GuardInternalCall([&] { Ads().MoveBanner(banner, position->x, position->y); });
    }
    void Native_LayoutBanner(void* banner, int layout) { GuardInternalCall([&] { Ads().LayoutBanner(banner, layout); }); }
    MonoBoolean Native_BannerTypeAvailable(int type)
    {
        return GuardInternalCall([&] { return MonoBoolean(Ads().BannerTypeAvailable(type)); });
    }
    // The result lands directly in the caller's struct through its x and y members; nothing is
    // returned.
    void Native_BannerPosition(void* banner, Vector2f* position)
    {
        GuardInternalCall([&] { Ads().GetBannerPosition(banner, position->x, position->y); });
    }
    void Native_BannerSize(void* banner, Vector2f* size)
    {
        GuardInternalCall([&] { Ads().GetBannerSize(banner, size->x, size->y); });
    }
    MonoBoolean Native_BannerAdLoaded(void* banner)
    {
        return GuardInternalCall([&] { return MonoBoolean(Ads().BannerAdLoaded(banner)); });
    }
    MonoBoolean Native_BannerAdVisible(void* banner)
    {
        return GuardInternalCall([&] { return MonoBoolean(Ads().BannerAdVisible(banner)); });
    }
    void Native_DestroyBanner(void* banner) { GuardInternalCall([&] { Ads().DestroyBanner(banner); }); }

    // A null result means that no ad was made. The other interstitial calls accept that null
    // handle and do nothing with it, or report false.
    void* Native_CreateInterstitial(MonoBoolean autoReload)
    {
        // The return type is spelled out because one path returns nullptr and the other a handle,
        // which a lambda cannot deduce as one type.
        return GuardInternalCall([&]() -> void* {
            // Asked before creating, so where interstitials are unavailable the script gets a
            // message and a null handle, and no create request is made.
            if (!Ads().InterstitialAvailable())
            {
                std::printf("ADInterstitialAd is not available.\n");
                return nullptr;
            }
            return Ads().CreateInterstitial(autoReload != 0);
        });
    }
    MonoBoolean Native_InterstitialAvailable()
    {
        return GuardInternalCall([] { return MonoBoolean(Ads().InterstitialAvailable()); });
    }
    void Native_ShowInterstitial(void* ad)
    {
        GuardInternalCall([&] {
            if (ad != nullptr)
                Ads().ShowInterstitial(ad);
        });
    }
    void Native_ReloadInterstitial(void* ad)
    {
        GuardInternalCall([&] {
            if (ad != nullptr)
                Ads().ReloadInterstitial(ad);
        });
    }
    MonoBoolean Native_InterstitialAdLoaded(void* ad)
    {
        // The && stops at a null handle, which therefore reads as not loaded without reaching the
        // player layer.
        return GuardInternalCall([&] { return MonoBoolean(ad != nullptr && Ads().InterstitialAdLoaded(ad)); });
    }
    void Native_DestroyInterstitial(void* ad)
    {
        // A managed object whose creation was refused still holds a null handle when it is
        // destroyed, so the test keeps that null from the player layer.
        GuardInternalCall([&] {
            if (ad != nullptr)
                Ads().DestroyInterstitial(ad);
        });
    }

// One identifier supplies both the registered string and the function: Native_ShowBanner is bound
// as "NuvraEngine.ADBannerView::Native_ShowBanner". Renaming a function here therefore also
// changes the name the managed side must use.
#define NUVRA_BANNER_BINDING(name) NUVRA_BINDING("NuvraEngine.ADBannerView::" #name, name)
#define NUVRA_INTERSTITIAL_BINDING(name) NUVRA_BINDING("NuvraEngine.ADInterstitialAd::" #name, name)

    const BindingEntry kBindings[] = {
        NUVRA_BANNER_BINDING(Native_CreateBanner),
        NUVRA_BANNER_BINDING(Native_ShowBanner),
        NUVRA_BANNER_BINDING(INTERNAL_CALL_Native_MoveBanner),
        NUVRA_BANNER_BINDING(Native_LayoutBanner),
        NUVRA_BANNER_BINDING(Native_BannerTypeAvailable),
        NUVRA_BANNER_BINDING(Native_BannerPosition),
        NUVRA_BANNER_BINDING(Native_BannerSize),
        NUVRA_BANNER_BINDING(Native_BannerAdLoaded),
        NUVRA_BANNER_BINDING(Native_BannerAdVisible),
        NUVRA_BANNER_BINDING(Native_DestroyBanner),
        NUVRA_INTERSTITIAL_BINDING(Native_CreateInterstitial),
        NUVRA_INTERSTITIAL_BINDING(Native_InterstitialAvailable),
        NUVRA_INTERSTITIAL_BINDING(Native_ShowInterstitial),
        NUVRA_INTERSTITIAL_BINDING(Native_ReloadInterstitial),
        NUVRA_INTERSTITIAL_BINDING(Native_InterstitialAdLoaded),
        NUVRA_INTERSTITIAL_BINDING(Native_DestroyInterstitial),
    };
    // Constructing this object hands over the table during static initialization. An inline
    // variable has external linkage, so the file's own namespace is what keeps it apart from the
    // g_Registrar of other binding files.
    inline const BindingTableRegistrar g_Registrar(kBindings);

#undef NUVRA_BANNER_BINDING
#undef NUVRA_INTERSTITIAL_BINDING
}
