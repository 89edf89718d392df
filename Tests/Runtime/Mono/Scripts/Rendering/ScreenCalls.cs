// The screen as scripts read and drive it.
using NuvraEngine;

namespace NuvraTests
{
    public static class ScreenCalls
    {
        // "set -1|set 30".
        public static string SleepTimeout()
        {
            Screen.sleepTimeout = -1;
            string s = Screen.sleepTimeout + "|";
            Screen.sleepTimeout = 30;
            return s + Screen.sleepTimeout;
        }

        // "size|dpi above 0|resolutions|refresh rate".
        public static string Size()
        {
            return Screen.width + "x" + Screen.height + "|" + (Screen.dpi > 0) + "|" + Screen.resolutions.Length + "," +
                Screen.GetResolution.Length + "|" + Screen.currentResolution.width + "x" + Screen.currentResolution.height + "@" +
                Screen.currentResolution.refreshRate;
        }

        public static void SetFullScreen(bool value)
        {
            Screen.fullScreen = value;
        }

        // "the four switches after turning portrait off and landscape right on".
        public static string Autorotation()
        {
            Screen.autorotateToPortrait = false;
            Screen.autorotateToLandscapeRight = true;
            return Screen.autorotateToPortrait + "," + Screen.autorotateToPortraitUpsideDown + "," + Screen.autorotateToLandscapeLeft + "," +
                Screen.autorotateToLandscapeRight;
        }

        public static void Request(int width, int height)
        {
            Screen.SetResolution(width, height, false);
            Screen.orientation = ScreenOrientation.LandscapeLeft;
        }
    }
}
