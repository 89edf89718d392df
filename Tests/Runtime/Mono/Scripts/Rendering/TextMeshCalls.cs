// Managed callers of the TextMesh API for the native tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class TextMeshCalls
    {
        public static TextMesh Create(string name)
        {
            GameObject go = new GameObject(name);
            go.AddComponent<MeshRenderer>();
            return go.AddComponent<TextMesh>();
        }

        public static string SetText(TextMesh t, string text)
        {
            t.text = text;
            return t.text == null ? "null" : "[" + t.text + "]";
        }

        public static int Alignment(TextMesh t, int value)
        {
            t.alignment = (TextAlignment)value;
            return (int)t.alignment;
        }

        public static int Anchor(TextMesh t, int value)
        {
            t.anchor = (TextAnchor)value;
            return (int)t.anchor;
        }

        public static Color SetColor(TextMesh t, Color value)
        {
            t.color = value;
            return t.color;
        }

        public static float WriteRead(TextMesh t, string member, float value)
        {
            switch (member)
            {
                case "fontSize": t.fontSize = (int)value; return t.fontSize;
                case "fontStyle": t.fontStyle = (FontStyle)(int)value; return (int)t.fontStyle;
                case "characterSize": t.characterSize = value; return t.characterSize;
                case "offsetZ": t.offsetZ = value; return t.offsetZ;
                case "lineSpacing": t.lineSpacing = value; return t.lineSpacing;
                case "tabSize": t.tabSize = value; return t.tabSize;
                case "richText": t.richText = value != 0; return t.richText ? 1 : 0;
            }
            return float.NaN;
        }

        public static string FontTwice(TextMesh t)
        {
            Font a = t.font;
            Font b = t.font;
            return (a == null ? "null" : a.name) + "," + ReferenceEquals(a, b);
        }

        public static string OnDestroyed()
        {
            TextMesh t = Create("Gone");
            Object.DestroyImmediate(t.gameObject);
            return ApiOutcome.Of(() => { t.text = "x"; });
        }
    }
}
