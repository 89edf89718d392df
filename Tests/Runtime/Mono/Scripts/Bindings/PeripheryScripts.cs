// Script-side callers of the ads, crash reports and the cursor for the
// native tests.
using System;
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class AdCalls
    {
        private static ADBannerView s_Banner;
        private static int s_Loaded;
        private static int s_Clicked;
        private static int s_Interstitials;

        private static string Describe(ADBannerView banner)
        {
            return banner.layout + " " + banner.visible + " " + banner.loaded;
        }

        public static string Banner()
        {
            ADBannerView.onBannerWasLoaded += () => ++s_Loaded;
            ADBannerView.onBannerWasClicked += () => ++s_Clicked;
            s_Banner = new ADBannerView(ADBannerView.BannerType.Banner, ADBannerView.BannerLayout.Bottom);
            string created = Describe(s_Banner) + " below " + (s_Banner.position.y >= Screen.height);
            s_Banner.visible = true;
            string shown = Describe(s_Banner) + " " + s_Banner.position + " " + s_Banner.size;
            s_Banner.position = new Vector2(100, 0);
            return created + "|" + shown + "|" + Describe(s_Banner) + " " + s_Banner.position + "|" +
                ADBannerView.IsAvailable(ADBannerView.BannerType.MediumRect);
        }

        public static string Current() { return Describe(s_Banner); }

        public static string Events() { return s_Loaded + " " + s_Clicked + " " + s_Interstitials; }

        // A medium rectangle at the bottom right, then the centre.
        public static string Rectangle()
        {
            ADBannerView rectangle = new ADBannerView(ADBannerView.BannerType.MediumRect, ADBannerView.BannerLayout.BottomRight);
            rectangle.visible = true;
            string first = rectangle.position.ToString();
            rectangle.layout = ADBannerView.BannerLayout.Center;
            return first + "|" + rectangle.position + "|" + rectangle.layout;
        }

        // Dropped banners go through their finalizers.
        public static void DropBanners()
        {
            s_Banner = null;
            for (int i = 0; i < 3; ++i)
                new ADBannerView(ADBannerView.BannerType.Banner, ADBannerView.BannerLayout.Top);
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }

        public static string Interstitial()
        {
            ADInterstitialAd.onInterstitialWasLoaded += () => ++s_Interstitials;
            ADInterstitialAd ad = new ADInterstitialAd();
            ad.Show();
            ad.ReloadAd();
            return ADInterstitialAd.isAvailable + " " + ad.loaded;
        }
    }

    public static class CrashReportCalls
    {
        private const BindingFlags kStatics = BindingFlags.Static | BindingFlags.NonPublic;

        // The list is read once per process; the tests read it afresh.
        public static void Forget()
        {
            typeof(CrashReport).GetField("cachedReports", kStatics).SetValue(null, null);
        }

        private static string Describe(CrashReport report)
        {
            if (report == null)
                return "none";
            return report.reportID + "@" + (report.reportTime - new DateTime(1970, 1, 1)).TotalSeconds + ":" +
                (report.reportText == null ? "null" : report.reportText.Trim());
        }

        public static string All()
        {
            string text = "";
            foreach (CrashReport report in CrashReport.AllReports)
                text += Describe(report) + ",";
            return text + "|" + Describe(CrashReport.LatestReport);
        }

        public static string RemoveFirst()
        {
            CrashReport.AllReports[0].Remove();
            return All();
        }

        public static string RemoveAll()
        {
            CrashReport.RemoveAllReports();
            return All();
        }

        // The store's own calls with names from outside the store.
        public static string ForeignName(string name)
        {
            object[] data = new object[] { name, 5.0, "unchanged" };
            typeof(CrashReport).GetMethod("GetReportData", kStatics).Invoke(null, data);
            object removed = typeof(CrashReport).GetMethod("RemoveReport", kStatics).Invoke(null, new object[] { name });
            return data[1] + " " + data[2] + " " + removed;
        }
    }

    public static class CursorCalls
    {
        // A 2 x 2 texture: red and green in the bottom row, blue and white on top.
        public static Texture2D Picture()
        {
            Texture2D texture = new Texture2D(2, 2);
            texture.SetPixel(0, 0, Color.red);
            texture.SetPixel(1, 0, Color.green);
            texture.SetPixel(0, 1, Color.blue);
            texture.SetPixel(1, 1, Color.white);
            texture.Apply();
            return texture;
        }

        public static void Set(Texture2D texture, float x, float y)
        {
            Cursor.SetCursor(texture, new Vector2(x, y), CursorMode.Auto);
        }

        public static void SetPlain(Texture2D texture) { Cursor.SetCursor(texture, CursorMode.ForceSoftware); }

        public static void SetDestroyed()
        {
            Texture2D texture = Picture();
            NuvraEngine.Object.DestroyImmediate(texture);
            Cursor.SetCursor(texture, new Vector2(1, 1), CursorMode.Auto);
        }
    }
}
