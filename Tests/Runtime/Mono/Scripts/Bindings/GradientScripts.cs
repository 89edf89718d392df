// Script-side callers of TextAsset, Gradient and RuntimeUndo for the native
// binding tests; each returns what it saw as text.
using System;
using System.Reflection;
using NuvraEngine;
using Object = NuvraEngine.Object;

namespace NuvraTests
{
    public static class GradientCalls
    {
        public static string TextOf(TextAsset asset) { return asset.text + "|" + asset.ToString(); }
        public static byte[] BytesOf(TextAsset asset) { return asset.bytes; }

        // As bytes and 16-bit times, the steps the gradient keeps them in.
        private static int Byte(float f) { return (int)Math.Round(f * 255.0); }
        private static int Time(float t) { return (int)Math.Round(t * 65535.0); }

        private static string Text(Color c)
        {
            return Byte(c.r) + "," + Byte(c.g) + "," + Byte(c.b) + "," + Byte(c.a);
        }

        private static string Keys(Gradient g)
        {
            string text = "";
            foreach (GradientColorKey k in g.colorKeys)
                text += Text(k.color) + "@" + Time(k.time) + ";";
            text += "/";
            foreach (GradientAlphaKey k in g.alphaKeys)
                text += Byte(k.alpha) + "@" + Time(k.time) + ";";
            return text;
        }

        public static string NewGradient()
        {
            Gradient g = new Gradient();
            return Text(g.Evaluate(0.5f)) + "|" + Keys(g);
        }

        // One red key at 0.3: red at every time, clamped at both ends.
        public static string OneColourKey()
        {
            Gradient g = new Gradient();
            g.colorKeys = new GradientColorKey[] { new GradientColorKey(new Color(1f, 0f, 0f, 0.2f), 0.3f) };
            return Text(g.Evaluate(-1f)) + "|" + Text(g.Evaluate(0f)) + "|" + Text(g.Evaluate(0.7f)) + "|" + Text(g.Evaluate(2f)) + "|" + Keys(g);
        }

        // Out of order, two of one time: sorted by time, the two in their order.
        public static string SortedKeys()
        {
            Gradient g = new Gradient();
            g.colorKeys = new GradientColorKey[] {
                new GradientColorKey(new Color(0.5f, 0f, 0f), 1f),
                new GradientColorKey(new Color(0f, 1f, 0f), 0.5f),
                new GradientColorKey(new Color(0f, 0f, 1f), 0.5f),
                new GradientColorKey(new Color(1f, 1f, 1f), 0f) };
            g.alphaKeys = new GradientAlphaKey[] { new GradientAlphaKey(0.5f, 1f), new GradientAlphaKey(0f, 0f) };
            return Keys(g) + "|" + Text(g.Evaluate(1f));
        }

        // Refused arrays leave the keys as they were; SetKeys changes nothing
        // when either array is refused.
        public static string RefusedKeys()
        {
            Gradient g = new Gradient();
            g.alphaKeys = new GradientAlphaKey[] { new GradientAlphaKey(0.5f, 0f) };
            string before = Keys(g);
            g.colorKeys = new GradientColorKey[9];
            g.colorKeys = null;
            g.alphaKeys = null;
            g.SetKeys(new GradientColorKey[] { new GradientColorKey(Color.red, 0f) }, new GradientAlphaKey[9]);
            g.SetKeys(null, new GradientAlphaKey[] { new GradientAlphaKey(0f, 0f) });
            return (Keys(g) == before ? "same" : "changed:" + Keys(g));
        }

        // The finalizer's clean-up twice frees once; calls afterwards raise.
        public static string AfterCleanup()
        {
            Gradient g = new Gradient();
            MethodInfo cleanup = typeof(Gradient).GetMethod("Cleanup", BindingFlags.Instance | BindingFlags.NonPublic);
            cleanup.Invoke(g, null);
            cleanup.Invoke(g, null);
            string text = "";
            try
            {
                g.Evaluate(0f);
                text += "evaluated";
            }
            catch (NullReferenceException e)
            {
                text += "NullReferenceException:" + e.Message;
            }
            // An oversized array is refused (and logged) before the gradient is looked at.
            g.colorKeys = new GradientColorKey[10];
            try
            {
                g.colorKeys = new GradientColorKey[2];
                text += "|set";
            }
            catch (NullReferenceException)
            {
                text += "|raised";
            }
            GC.SuppressFinalize(g);
            return text;
        }

        public static string UndoLeavesParent(Transform child, Transform newParent)
        {
            RuntimeUndo.SetTransformParent(child, newParent, "move");
            RuntimeUndo.RecordObject(child, "record");
            RuntimeUndo.RecordObjects(new Object[] { child }, "record");
            return child.parent == null ? "no parent" : child.parent.name;
        }
    }
}
