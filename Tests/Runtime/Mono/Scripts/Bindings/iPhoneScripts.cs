// Script-side callers of the older iPhoneInput, iPhoneSettings,
// iPhoneKeyboard and iPhoneUtils for the native tests.
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class iPhoneCalls
    {
        private static iPhoneKeyboard s_Keyboard;

        // The legacy touch and Input's touch of the same index, field by field.
        public static string SameTouch(int index)
        {
            iPhoneTouch legacy = iPhoneInput.GetTouch(index);
            Touch touch = Input.GetTouch(index);
            bool same = legacy.touchId == touch.touchId && legacy.position == touch.position && legacy.moveDelta == touch.moveDelta &&
                legacy.deltaSeconds == touch.deltaSeconds && legacy.tapCount == touch.tapCount && legacy.phase == touch.phase &&
                legacy.movement == legacy.moveDelta && legacy.elapsed == legacy.deltaSeconds;
            return same + "|" + legacy.touchId + "|" + legacy.position + "|" + legacy.moveDelta + "|" + legacy.deltaSeconds + "|" +
                legacy.tapCount + "|" + legacy.phase + "|" + iPhoneInput.touchList.Length + "|" + iPhoneInput.touchCount;
        }

        public static string Accelerations()
        {
            string text = iPhoneInput.acceleration + ":" + iPhoneInput.accelerationEventCount;
            foreach (iPhoneAccelerationEvent e in iPhoneInput.accelerationEventList)
                text += ":" + e.acceleration + "@" + e.elapsed + (e.deltaSeconds == e.elapsed ? "" : "!");
            return text + "|" + iPhoneInput.orientation + "|" + iPhoneInput.multiTouchEnabled;
        }

        public static void AccelerationAt(int index) { iPhoneInput.GetAccelerationEvent(index); }

        public static string LastLocation()
        {
            LocationInfo fix = iPhoneInput.lastLocation;
            return iPhoneSettings.locationServiceStatus + "|" + fix.latitude + "|" + fix.longitude;
        }

        public static void StartLocation(int arguments)
        {
            if (arguments == 0)
                iPhoneSettings.StartLocationServiceUpdates();
            else if (arguments == 1)
                iPhoneSettings.StartLocationServiceUpdates(5f);
            else
                iPhoneSettings.StartLocationServiceUpdates(7f, 3f);
        }

        public static string Device()
        {
            return iPhoneSettings.uniqueIdentifier + "|" + iPhoneSettings.name + "|" + iPhoneSettings.model + "|" +
                iPhoneSettings.systemName + "|" + iPhoneSettings.systemVersion + "|" + iPhoneSettings.generation + "|" +
                ((int)iPhoneSettings.internetReachability == (int)Application.internetReachability);
        }

        public static string Orientation(int requested)
        {
            iPhoneSettings.verticalOrientation = true;
            string before = iPhoneSettings.screenOrientation + "|" + iPhoneSettings.verticalOrientation;
            iPhoneSettings.screenOrientation = (iPhoneScreenOrientation)requested;
            return before + "|" + iPhoneSettings.screenOrientation;
        }

        public static string Darken()
        {
            bool first = iPhoneSettings.screenCanDarken;
            iPhoneSettings.screenCanDarken = false;
            bool second = iPhoneSettings.screenCanDarken;
            iPhoneSettings.screenCanDarken = true;
            return first + "|" + second + "|" + iPhoneSettings.screenCanDarken;
        }

        private static string State(iPhoneKeyboard k)
        {
            return k.active + "," + k.done + "," + k.text;
        }

        public static string OpenKeyboard(string text)
        {
            s_Keyboard = iPhoneKeyboard.Open(text);
            return State(s_Keyboard);
        }

        public static string OpenSecretKeyboard(string text)
        {
            s_Keyboard = iPhoneKeyboard.Open(text, 7, false, true, true, true, "mail");
            return State(s_Keyboard);
        }

        public static string KeyboardState() { return State(s_Keyboard); }

        public static string ReopenKeyboard()
        {
            s_Keyboard.text = "typed";
            s_Keyboard.active = false;
            s_Keyboard.active = true;
            return State(s_Keyboard);
        }

        public static string DestroyKeyboard()
        {
            typeof(iPhoneKeyboard).GetMethod("Destroy", BindingFlags.Instance | BindingFlags.NonPublic).Invoke(s_Keyboard, null);
            s_Keyboard.text = "ignored";
            s_Keyboard.active = false;
            Rect area = iPhoneKeyboard.area;
            return State(s_Keyboard) + "|" + iPhoneKeyboard.visible + "|" + area.y + "," + area.height;
        }

        public static void Movies()
        {
            iPhoneUtils.PlayMovie("intro.mp4", new Color(0.5f, -1f, 2f, 1f), 2, 3);
            iPhoneUtils.PlayMovie("http://example.test/a.mp4", Color.black);
            iPhoneUtils.PlayMovieURL("trailer.mp4", Color.white, 1);
            iPhoneUtils.Vibrate();
        }
    }
}
