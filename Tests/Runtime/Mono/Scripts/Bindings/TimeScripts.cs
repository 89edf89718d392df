// Script-side callers of the Time API for the native Time tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class TimeCalls
    {
        // "fixedDeltaTime|maximumDeltaTime" after setting the fixed step.
        public static string SetFixedDeltaTime(float value)
        {
            Time.fixedDeltaTime = value;
            return Time.fixedDeltaTime.ToString("R") + "|" + Time.maximumDeltaTime.ToString("R");
        }

        public static float SetMaximumDeltaTime(float value)
        {
            Time.maximumDeltaTime = value;
            return Time.maximumDeltaTime;
        }

        public static float SetTimeScale(float value)
        {
            Time.timeScale = value;
            return Time.timeScale;
        }

        public static int SetCaptureFramerate(int value)
        {
            Time.captureFramerate = value;
            return Time.captureFramerate;
        }

        public static float Real() { return Time.realtimeSinceStartup; }
        public static float Unscaled() { return Time.unscaledTime; }
        public static float SinceLevelLoad() { return Time.timeSinceLevelLoad; }
        public static float Delta() { return Time.deltaTime; }
        public static int Frames() { return Time.frameCount; }
    }
}
