// Ads over the game view: a banner (or medium rectangle) placed at an edge
// or a position, and a full-screen interstitial. Each object owns one native
// ad of the player layer; ad events reach scripts as static events, at most
// once per frame for each kind.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class ADBannerView
    {
        public enum BannerType
        {
            Banner = 0,
            MediumRect = 1,
        }

        // Bits 0-1 the vertical place (top, bottom, centre), bits 2-3 the
        // horizontal one (left, right, centre); -1 a position set by script.
        public enum BannerLayout
        {
            Top = 0,
            Bottom = 1,
            TopLeft = 0,
            TopRight = 4,
            TopCenter = 8,
            BottomLeft = 1,
            BottomRight = 5,
            BottomCenter = 9,
            CenterLeft = 2,
            CenterRight = 6,
            Center = 10,
            Manual = -1,
        }

        public delegate void BannerWasClickedDelegate();
        public delegate void BannerWasLoadedDelegate();

        private BannerLayout _layout;
        private IntPtr _bannerView;

        public static event BannerWasClickedDelegate onBannerWasClicked;
        public static event BannerWasLoadedDelegate onBannerWasLoaded;

        public ADBannerView(BannerType type, BannerLayout layout)
        {
            _layout = layout;
            _bannerView = Native_CreateBanner((int)type, (int)layout);
        }

        ~ADBannerView()
        {
            Native_DestroyBanner(_bannerView);
            _bannerView = IntPtr.Zero;
        }

        public static bool IsAvailable(BannerType type) { return Native_BannerTypeAvailable((int)type); }

        public bool loaded { get { return Native_BannerAdLoaded(_bannerView); } }

        public bool visible
        {
            get { return Native_BannerAdVisible(_bannerView); }
            set { Native_ShowBanner(_bannerView, value); }
        }

        public BannerLayout layout
        {
            get { return _layout; }
            set
            {
                _layout = value;
                Native_LayoutBanner(_bannerView, (int)value);
            }
        }

        // The top-left corner in screen pixels.
        public Vector2 position
        {
            get
            {
                Vector2 fraction;
                Native_BannerPosition(_bannerView, out fraction);
                return new Vector2(fraction.x * Screen.width, fraction.y * Screen.height);
            }
            set
            {
                Vector2 fraction = new Vector2(value.x / Screen.width, value.y / Screen.height);
                Native_MoveBanner(_bannerView, fraction);
            }
        }

        public Vector2 size
        {
            get
            {
                Vector2 fraction;
                Native_BannerSize(_bannerView, out fraction);
                return new Vector2(fraction.x * Screen.width, fraction.y * Screen.height);
            }
        }

        private static void FireBannerWasClicked()
        {
            if (onBannerWasClicked != null)
                onBannerWasClicked();
        }

        private static void FireBannerWasLoaded()
        {
            if (onBannerWasLoaded != null)
                onBannerWasLoaded();
        }

        private static void Native_MoveBanner(IntPtr view, Vector2 pos) { INTERNAL_CALL_Native_MoveBanner(view, ref pos); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern IntPtr Native_CreateBanner(int type, int layout);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_ShowBanner(IntPtr view, bool show);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Native_MoveBanner(IntPtr view, ref Vector2 pos);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_LayoutBanner(IntPtr view, int layout);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool Native_BannerTypeAvailable(int type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_BannerPosition(IntPtr view, out Vector2 pos);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_BannerSize(IntPtr view, out Vector2 pos);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool Native_BannerAdLoaded(IntPtr view);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool Native_BannerAdVisible(IntPtr view);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_DestroyBanner(IntPtr view);
    }

    public sealed class ADInterstitialAd
    {
        public delegate void InterstitialWasLoadedDelegate();

        private IntPtr interstitialView;

        public static event InterstitialWasLoadedDelegate onInterstitialWasLoaded;

        public ADInterstitialAd()
            : this(false)
        {
        }

        public ADInterstitialAd(bool autoReload)
        {
            interstitialView = Native_CreateInterstitial(autoReload);
        }

        ~ADInterstitialAd()
        {
            Native_DestroyInterstitial(interstitialView);
            interstitialView = IntPtr.Zero;
        }

        public static bool isAvailable { get { return Native_InterstitialAvailable(); } }

        public void Show()
        {
            if (loaded)
                Native_ShowInterstitial(interstitialView);
            else
                Debug.Log("Calling ADInterstitialAd.Show() when the ad is not loaded");
        }

        public void ReloadAd() { Native_ReloadInterstitial(interstitialView); }

        public bool loaded { get { return Native_InterstitialAdLoaded(interstitialView); } }

        private static void FireInterstitialWasLoaded()
        {
            if (onInterstitialWasLoaded != null)
                onInterstitialWasLoaded();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern IntPtr Native_CreateInterstitial(bool autoReload);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_ShowInterstitial(IntPtr view);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_ReloadInterstitial(IntPtr view);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool Native_InterstitialAdLoaded(IntPtr view);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool Native_InterstitialAvailable();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Native_DestroyInterstitial(IntPtr view);
    }
}
