// Textures that scripts make, paint, read back, encode and sample.
using Action = System.Action;
using Convert = System.Convert;
using Exception = System.Exception;
using NuvraEngine;

namespace NuvraTests
{
    public static class TextureCalls
    {
        static string Bytes(Color c)
        {
            return (int)(c.r * 255 + 0.5f) + "." + (int)(c.g * 255 + 0.5f) + "." + (int)(c.b * 255 + 0.5f) + "."
                + (int)(c.a * 255 + 0.5f);
        }

        static string Failure(Action action)
        {
            try
            {
                action();
                return "ok";
            }
            catch (Exception e)
            {
                return e.GetType().Name + ": " + e.Message;
            }
        }

        // "format,mips|mips with,without|texel size|base width setter|too wide"
        public static string Creation()
        {
            Texture2D plain = new Texture2D(4, 8);
            Texture2D big = new Texture2D(256, 256, TextureFormat.RGBA32, true);
            Texture2D flat = new Texture2D(256, 256, TextureFormat.RGB24, false, true);
            Vector2 texel = plain.texelSize;
            string result = (int)plain.format + "," + plain.mipmapCount + "|" + big.mipmapCount + "," + flat.mipmapCount
                + "," + (int)flat.format + "|" + texel.x + "," + texel.y + "|"
                + (Failure(() => ((Texture)plain).width = 3) != "ok") + "|"
                + Failure(() => new Texture2D(20000, 16));
            Object.DestroyImmediate(plain);
            Object.DestroyImmediate(big);
            Object.DestroyImmediate(flat);
            return result;
        }

        // "level-3 count|block round trip|bad level null|wrong-length keeps"
        public static string Pixels()
        {
            Texture2D tex = new Texture2D(16, 4, TextureFormat.RGBA32, true);
            string result = tex.GetPixels(3).Length + "|";
            Color[] block = { Color.red, Color.green, Color.blue, Color.white };
            tex.SetPixels(1, 1, 2, 2, block);
            Color[] back = tex.GetPixels(1, 1, 2, 2);
            result += Bytes(back[0]) + "," + Bytes(back[1]) + "," + Bytes(back[2]) + "," + Bytes(back[3]) + "|";
            result += (tex.GetPixels32(-1) == null) + "|";
            tex.SetPixels32(new Color32[3], 0);
            Color32 kept = tex.GetPixels32()[16 + 1];
            result += kept.r + "." + kept.a + "|" + tex.GetPixels32(2).Length;
            Object.DestroyImmediate(tex);
            return result;
        }

        // A texture applied without its readable copy refuses pixel access
        // but still loads an image; "SetPixel|GetPixels|Apply|loaded,size".
        public static string NotReadable()
        {
            Texture2D source = new Texture2D(2, 3, TextureFormat.RGBA32, false);
            source.SetPixel(1, 2, Color.red);
            byte[] png = source.EncodeToPNG();
            Texture2D tex = new Texture2D(4, 4);
            tex.name = "Locked";
            tex.Apply(false, true);
            string result = Failure(() => tex.SetPixel(0, 0, Color.red)) + "|" + Failure(() => tex.GetPixels()) + "|"
                + Failure(() => tex.Apply()) + "|" + tex.LoadImage(png) + "," + tex.width + "x" + tex.height;
            Object.DestroyImmediate(source);
            Object.DestroyImmediate(tex);
            return result;
        }

        // "png round trip|jpg 75 default,500 as 100,-3 as 0,quality changes size|bad bytes"
        public static string Encoding()
        {
            Texture2D tex = new Texture2D(8, 8, TextureFormat.RGB24, false);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    tex.SetPixel(x, y, new Color(x / 7f, y / 7f, 0.5f, 1));
            tex.SetPixel(3, 5, Color.red);
            Texture2D loaded = new Texture2D(1, 1);
            bool ok = loaded.LoadImage(tex.EncodeToPNG());
            string result = ok + "," + loaded.width + "x" + loaded.height + "," + Bytes(loaded.GetPixel(3, 5)) + "|";
            string jpg75 = Convert.ToBase64String(tex.EncodeToJPG(75));
            string jpg100 = Convert.ToBase64String(tex.EncodeToJPG(100));
            string jpg0 = Convert.ToBase64String(tex.EncodeToJPG(0));
            result += (Convert.ToBase64String(tex.EncodeToJPG()) == jpg75) + ","
                + (Convert.ToBase64String(tex.EncodeToJPG(500)) == jpg100) + ","
                + (Convert.ToBase64String(tex.EncodeToJPG(-3)) == jpg0) + "," + (jpg0 != jpg100) + "|";
            result += loaded.LoadImage(new byte[] { 1, 2, 3 });
            Object.DestroyImmediate(tex);
            Object.DestroyImmediate(loaded);
            return result;
        }

        // "filter,wrap,aniso,bias|resize keeps|resize with format"
        public static string SamplingAndResize()
        {
            Texture2D tex = new Texture2D(4, 4);
            tex.filterMode = FilterMode.Point;
            tex.wrapMode = TextureWrapMode.Clamp;
            tex.anisoLevel = 4;
            tex.mipMapBias = -0.5f;
            string result = tex.filterMode + "," + tex.wrapMode + "," + tex.anisoLevel + "," + tex.mipMapBias + "|";
            bool resized = tex.Resize(8, 2);
            result += resized + "," + tex.width + "x" + tex.height + "," + (int)tex.format + "," + tex.mipmapCount + "|";
            resized = tex.Resize(5, 3, TextureFormat.RGB24, false);
            result += resized + "," + tex.width + "x" + tex.height + "," + (int)tex.format + "," + tex.mipmapCount;
            Object.DestroyImmediate(tex);
            return result;
        }

        // The global settings; returns them as read back and leaves the
        // forced mode with the default limits.
        public static string GlobalSettings()
        {
            AnisotropicFiltering before = Texture.anisotropicFiltering;
            Texture.anisotropicFiltering = AnisotropicFiltering.ForceEnable;
            Texture.SetGlobalAnisotropicFilteringLimits(3, 8);
            Texture.SetGlobalAnisotropicFilteringLimits(-1, -1);
            Texture.masterTextureLimit = 1;
            string result = before + "," + Texture.anisotropicFiltering + "," + Texture.masterTextureLimit;
            Texture.masterTextureLimit = 0;
            return result;
        }

        public static void ResetAnisotropicFiltering()
        {
            Texture.anisotropicFiltering = AnisotropicFiltering.Enable;
        }
    }
}
