// Managed callers of the Sprite, SpriteRenderer and DataUtility API: each
// call returns its answers joined into one text so the native test compares
// them with what a sprite of known size, pivot and border must give.
using NuvraEngine;
using NuvraEngine.Sprites;

namespace NuvraTests
{
    public static class SpriteCalls
    {
        static string V(Vector2 v) { return v.x + "," + v.y; }
        static string V(Vector3 v) { return v.x + "," + v.y + "," + v.z; }
        static string V(Vector4 v) { return v.x + "," + v.y + "," + v.z + "," + v.w; }
        static bool Near(float a, float b) { return Mathf.Abs(a - b) < 1e-3f; }
        static string R(Rect r) { return r.x + "," + r.y + "," + r.width + "," + r.height; }

        public static Texture2D Texture(int w, int h)
        {
            Texture2D t = new Texture2D(w, h);
            Color32[] px = new Color32[w * h];
            for (int i = 0; i < px.Length; ++i) px[i] = new Color32(200, 40, 40, 255);
            t.SetPixels32(px);
            t.Apply();
            return t;
        }

        public static Sprite Make(int x, int y, int w, int h, float bl, float bb, float br, float bt)
        {
            return Sprite.Create(Texture(256, 128), new Rect(x, y, w, h), new Vector2(0.5f, 0.5f), 100f, 0u,
                SpriteMeshType.FullRect, new Vector4(bl, bb, br, bt));
        }

        // Overloads against the full form: ppu | border | bounds centre |
        // extents, for the three-argument form and then the pivot (0, 0).
        public static string Defaults()
        {
            Texture2D tex = Texture(256, 128);
            Sprite a = Sprite.Create(tex, new Rect(0, 0, 200, 100), new Vector2(0.5f, 0.5f));
            Sprite b = Sprite.Create(tex, new Rect(0, 0, 200, 100), Vector2.zero, 50f);
            Sprite c = Sprite.Create(tex, new Rect(8, 8, 40, 20), new Vector2(0.5f, 0.5f), 10f, 2u);
            return a.pixelsPerUnit + "|" + V(a.border) + "|" + V(a.bounds.center) + "|" + V(a.bounds.extents) + "|" +
                   b.pixelsPerUnit + "|" + V(b.bounds.center) + "|" + V(b.bounds.extents) + "|" +
                   R(c.rect) + "|" + (a.texture == tex) + "|" + (c.texture == tex);
        }

        // Null for a null texture and for one destroyed before the call.
        public static string CreateWithoutTexture()
        {
            Texture2D gone = Texture(8, 8);
            Object.DestroyImmediate(gone);
            Sprite fromNull = Sprite.Create(null, new Rect(0, 0, 8, 8), Vector2.zero);
            Sprite fromGone = Sprite.Create(gone, new Rect(0, 0, 8, 8), Vector2.zero);
            return (fromNull == null) + "|" + (fromGone == null);
        }

        public static string Packing(Sprite s)
        {
            return ApiOutcome.Of(() => R(s.textureRect)) + "|" + ApiOutcome.Of(() => V(s.textureRectOffset)) + "|" +
                   s.packed + "|" + ApiOutcome.Of(() => (int)s.packingMode) + "|" +
                   ApiOutcome.Of(() => (int)s.packingRotation);
        }

        // Outer | inner | padding | minimum size.
        public static string Data(Sprite s)
        {
            return V(DataUtility.GetOuterUV(s)) + "|" + V(DataUtility.GetInnerUV(s)) + "|" +
                   V(DataUtility.GetPadding(s)) + "|" + V(DataUtility.GetMinSize(s));
        }

        // The sprite's texture destroyed under it: both UV rectangles are
        // the whole texture space.
        public static string DataAfterTextureIsGone(Sprite s)
        {
            Object.DestroyImmediate(s.texture);
            return (s.texture == null) + "|" + V(DataUtility.GetOuterUV(s)) + "|" + V(DataUtility.GetInnerUV(s));
        }

        // A tight mesh over a picture opaque only in its middle: the texture
        // rectangle and its offset against the padding.
        public static string Trimmed()
        {
            Texture2D t = new Texture2D(64, 64);
            Color32[] px = new Color32[64 * 64];
            for (int y = 16; y < 48; ++y)
                for (int x = 16; x < 48; ++x)
                    px[y * 64 + x] = new Color32(255, 255, 255, 255);
            t.SetPixels32(px);
            t.Apply();
            Sprite s = Sprite.Create(t, new Rect(0, 0, 64, 64), new Vector2(0.5f, 0.5f));
            Rect tr = s.textureRect;
            Vector2 off = s.textureRectOffset;
            Vector4 pad = DataUtility.GetPadding(s);
            bool agrees = Near(pad.x, off.x) && Near(pad.y, off.y) && Near(pad.z, 64f - (off.x + tr.width)) &&
                          Near(pad.w, 64f - (off.y + tr.height));
            return (tr.width < 64f && tr.height < 64f) + "|" + agrees;
        }

        public static string Destroyed()
        {
            Sprite s = Make(0, 0, 8, 8, 0, 0, 0, 0);
            Object.DestroyImmediate(s);
            return ApiOutcome.Of(() => R(s.rect)) + "|" + ApiOutcome.Of(() => V(DataUtility.GetPadding(s))) + "|" +
                   ApiOutcome.Of(() => V(DataUtility.GetMinSize(null)));
        }

        // The texel size the renderer hands its shader, 0 when unset.
        static float BlockWidth(SpriteRenderer r)
        {
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            r.GetPropertyBlock(block);
            return block.GetVector("_MainTex_TexelSize").z;
        }

        // sprite read back | block width after the first set | after the
        // same sprite again on a cleared block | after another sprite |
        // null stored | colour as written.
        public static string Renderer()
        {
            SpriteRenderer r = new GameObject("SpriteHolder").AddComponent<SpriteRenderer>();
            Sprite a = Make(0, 0, 32, 32, 0, 0, 0, 0);
            Sprite b = Sprite.Create(Texture(64, 32), new Rect(0, 0, 16, 16), Vector2.zero);
            r.sprite = a;
            string first = (r.sprite == a) + "|" + BlockWidth(r);
            r.SetPropertyBlock(null);
            r.sprite = a;
            string again = BlockWidth(r).ToString();
            r.sprite = b;
            string other = (r.sprite == b) + "|" + BlockWidth(r);
            r.sprite = null;
            string cleared = (r.sprite == null).ToString();
            r.color = new Color(2f, -1f, 0.5f, 0.25f);
            Color c = r.color;
            return first + "|" + again + "|" + other + "|" + cleared + "|" + c.r + "," + c.g + "," + c.b + "," + c.a;
        }
    }
}
