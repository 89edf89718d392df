// Script-side callers of Handheld and iPhone for the native tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class HandheldCalls
    {
        public static bool PlayMovie(string path, Color background) { return Handheld.PlayFullScreenMovie(path, background, FullScreenMovieControlMode.Hidden, FullScreenMovieScalingMode.Fill); }
        public static bool PlayMoviePlain(string path) { return Handheld.PlayFullScreenMovie(path); }

        public static string Services()
        {
            Handheld.Vibrate();
            Handheld.StartActivityIndicator();
            Handheld.StopActivityIndicator();
            iPhone.SetNoBackupFlag("/tmp/a");
            iPhone.ResetNoBackupFlag("/tmp/b");
            return iPhone.generation + "|" + iPhone.vendorIdentifier + "|" + (iPhone.advertisingIdentifier == "") + "|" +
                iPhone.advertisingTrackingEnabled;
        }
    }
}
