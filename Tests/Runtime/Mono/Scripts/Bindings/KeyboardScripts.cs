// Script-side callers of TouchScreenKeyboard for the native tests; each
// returns what the object reported as text.
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class KeyboardCalls
    {
        private static TouchScreenKeyboard s_Keyboard;

        private static string State(TouchScreenKeyboard k)
        {
            return k.active + "," + k.done + "," + k.wasCanceled + "," + k.text;
        }

        public static string Open(string text)
        {
            s_Keyboard = TouchScreenKeyboard.Open(text, TouchScreenKeyboardType.NumberPad);
            return State(s_Keyboard);
        }

        public static string OpenSecret(string text)
        {
            s_Keyboard = TouchScreenKeyboard.Open(text, TouchScreenKeyboardType.EmailAddress, false, true, true, true, "mail");
            return State(s_Keyboard);
        }

        public static string Current() { return State(s_Keyboard); }

        public static string Reopen()
        {
            s_Keyboard.active = true;
            return State(s_Keyboard);
        }

        public static string Close()
        {
            s_Keyboard.active = false;
            return State(s_Keyboard);
        }

        public static string SetText(string text)
        {
            s_Keyboard.text = text;
            return State(s_Keyboard);
        }

        // After the object's clean-up, as the finalizer would run it.
        public static string Destroyed()
        {
            typeof(TouchScreenKeyboard).GetMethod("Destroy", BindingFlags.Instance | BindingFlags.NonPublic).Invoke(s_Keyboard, null);
            return State(s_Keyboard) + "|" + TouchScreenKeyboard.visible;
        }

        public static string Shared()
        {
            Rect area = TouchScreenKeyboard.area;
            TouchScreenKeyboard.hideInput = true;
            return area.x + "," + area.y + "," + area.width + "," + area.height + "|" + TouchScreenKeyboard.hideInput + "|" +
                TouchScreenKeyboard.visible;
        }
    }
}
