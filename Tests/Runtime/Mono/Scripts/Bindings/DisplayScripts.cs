// Script-side callers of Display for the native tests.
using System;
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class DisplayCalls
    {
        private static int s_Updates;
        private static Display s_Kept;

        // The internal pointer fields, by reflection.
        private static long Pointer(object owner, string field)
        {
            FieldInfo info = owner.GetType().GetField(field, BindingFlags.Instance | BindingFlags.NonPublic);
            return ((IntPtr)info.GetValue(owner)).ToInt64();
        }

        private static void Count() { s_Updates++; }
        private static void Other() { }

        public static string Main()
        {
            Display main = Display.main;
            return Display.displays.Length + "|" + (Display.displays.Length > 0 && main == Display.displays[0]) + "|" +
                Pointer(main, "nativeDisplay");
        }

        public static string List()
        {
            string text = Display.displays.Length + "|" + (Display.displays.Length > 0 && Display.main == Display.displays[0]) + "|";
            foreach (Display d in Display.displays)
                text += Pointer(d, "nativeDisplay") + ",";
            return text + "|" + (s_Kept != null ? Pointer(s_Kept, "nativeDisplay").ToString() : "none");
        }

        public static void Keep() { s_Kept = Display.main; }

        public static string Sizes()
        {
            string text = "";
            foreach (Display d in Display.displays)
            {
                RenderBuffer color = d.colorBuffer;
                RenderBuffer depth = d.depthBuffer;
                text += d.systemWidth + "x" + d.systemHeight + "=" + d.renderingWidth + "x" + d.renderingHeight + ":" +
                    Pointer(color, "m_BufferPtr") + "/" + Pointer(depth, "m_BufferPtr") + ";";
                d.Activate();
                d.SetRenderingResolution(320, 200);
            }
            return text;
        }

        public static string Subscribe()
        {
            s_Updates = 0;
            Display.onDisplaysUpdated -= Other;
            Display.onDisplaysUpdated += Count;
            return s_Updates.ToString();
        }

        public static string Unsubscribe()
        {
            Display.onDisplaysUpdated -= Other;
            Display.onDisplaysUpdated -= Count;
            return s_Updates.ToString();
        }

        public static string Updates() { return s_Updates.ToString(); }
    }
}
