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

        // "atlas rects length,first rect size,null entry rect|locked entry packs"
        public static string Packing()
        {
            Texture2D a = new Texture2D(8, 8);
            Texture2D b = new Texture2D(4, 4);
            Texture2D locked = new Texture2D(4, 4);
            locked.Apply(false, true);
            Texture2D atlas = new Texture2D(1, 1);
            Rect[] rects = atlas.PackTextures(new Texture2D[] { a, null, b }, 0, 64);
            string result = rects.Length + "," + rects[0].width * atlas.width + "x" + rects[0].height * atlas.height + ","
                + rects[1].width + "|";
            rects = atlas.PackTextures(new Texture2D[] { locked, a }, 0);
            result += rects.Length;
            Object.DestroyImmediate(a);
            Object.DestroyImmediate(b);
            Object.DestroyImmediate(locked);
            Object.DestroyImmediate(atlas);
            return result;
        }

        // "raw bytes copied|short array|black"
        public static string RawData()
        {
            Texture2D tex = new Texture2D(2, 2, TextureFormat.RGBA32, false);
            byte[] raw = new byte[20];
            for (int i = 0; i < 16; ++i)
                raw[i] = (byte)(i * 16);
            tex.LoadRawTextureData(raw);
            string result = Bytes(tex.GetPixel(1, 0)) + "|" + Failure(() => tex.LoadRawTextureData(new byte[15])) + ","
                + Bytes(tex.GetPixel(1, 0)) + "|" + Bytes(Texture2D.blackTexture.GetPixel(0, 0));
            Object.DestroyImmediate(tex);
            return result;
        }

        // "format,level-2 count|face pixel and others|bad size"
        public static string Cubes()
        {
            Cubemap cube = new Cubemap(64, TextureFormat.RGBA32, true);
            string result = (int)cube.format + "," + cube.GetPixels(CubemapFace.PositiveY, 2).Length + "|";
            cube.SetPixel(CubemapFace.NegativeZ, 3, 4, Color.green);
            result += Bytes(cube.GetPixel(CubemapFace.NegativeZ, 3, 4)) + ","
                + Bytes(cube.GetPixels(CubemapFace.NegativeZ)[4 * 64 + 3]) + ","
                + (Bytes(cube.GetPixel(CubemapFace.PositiveX, 3, 4)) != "0.255.0.255") + "|";
            Color[] face = new Color[32 * 32];
            for (int i = 0; i < face.Length; ++i)
                face[i] = Color.blue;
            cube.SetPixels(face, CubemapFace.PositiveX, 1);
            cube.Apply(false);
            result += Bytes(cube.GetPixels(CubemapFace.PositiveX, 1)[100]) + "|";
            result += Failure(() => new Cubemap(30, TextureFormat.RGBA32, false));
            Object.DestroyImmediate(cube);
            return result;
        }

        // "size,depth,format|level-1 count|round trip|bad size"
        public static string Volumes()
        {
            Texture3D volume = new Texture3D(4, 2, 8, TextureFormat.RGBA32, true);
            string result = volume.width + "x" + volume.height + "," + volume.depth + "," + (int)volume.format + "|"
                + volume.GetPixels(1).Length + "|";
            Color[] colors = new Color[4 * 2 * 8];
            colors[4 * 2 * 5 + 3] = Color.red;
            volume.SetPixels(colors);
            volume.Apply();
            result += Bytes(volume.GetPixels()[4 * 2 * 5 + 3]) + "|" + Failure(() => new Texture3D(3, 2, 2, TextureFormat.RGBA32, false));
            Object.DestroyImmediate(volume);
            return result;
        }

        // Made as the device allows; "made or refused|bad size|pixels with a bad level".
        public static string Sparse()
        {
            string made = Failure(() => {
                SparseTexture sparse = new SparseTexture(256, 256, TextureFormat.RGBA32, 1);
                string tile = sparse.isCreated + "," + (sparse.tileWidth > 0);
                sparse.UpdateTile(0, 0, 0, new Color32[sparse.tileWidth * sparse.tileHeight]);
                sparse.UnloadTile(0, 0, 0);
                Object.DestroyImmediate(sparse);
                throw new System.Exception(tile);
            });
            Texture2D tex = new Texture2D(4, 4);
            string result = made + "|" + Failure(() => new SparseTexture(0, 16, TextureFormat.RGBA32, 1)) + "|"
                + tex.GetPixels(40).Length;
            Object.DestroyImmediate(tex);
            return result;
        }

        // The source rectangle is truncated to whole pixels: the count of
        // copied pixels and the corner they start at, "count,x,y".
        public static string ReadBack()
        {
            RenderTexture rt = RenderTextureCalls.RenderSolid(Color.green, 32, 32);
            RenderTexture.active = rt;
            Texture2D tex = new Texture2D(16, 16, TextureFormat.RGB24, false);
            Color[] clear = new Color[16 * 16];
            tex.SetPixels(clear);
            tex.ReadPixels(new Rect(0.9f, 1.7f, 10.99f, 5.2f), 2, 3);
            RenderTexture.active = null;
            Color[] read = tex.GetPixels();
            int count = 0, minX = 99, minY = 99;
            for (int i = 0; i < read.Length; ++i)
                if (read[i].g > 0.5f)
                {
                    ++count;
                    minX = System.Math.Min(minX, i % 16);
                    minY = System.Math.Min(minY, i / 16);
                }
            Object.DestroyImmediate(tex);
            Object.DestroyImmediate(rt);
            return count + "," + minX + "," + minY;
        }

        // A texture drawn from another's device texture, pointed at a second
        // one, then destroyed: "made on a|moved to b|b's native name".
        public static string ExternalTextures()
        {
            Texture2D a = new Texture2D(2, 2, TextureFormat.RGBA32, false);
            a.Apply();
            Texture2D b = new Texture2D(2, 2, TextureFormat.RGBA32, false);
            b.Apply();
            Texture2D external = Texture2D.CreateExternalTexture(2, 2, TextureFormat.RGBA32, false, false,
                a.GetNativeTexturePtr());
            string result = (external.GetNativeTexturePtr() == a.GetNativeTexturePtr()) + "|";
            external.UpdateExternalTexture(b.GetNativeTexturePtr());
            result += (external.GetNativeTexturePtr() == b.GetNativeTexturePtr()) + "|" + b.GetNativeTexturePtr().ToInt64();
            Object.DestroyImmediate(external);
            Object.DestroyImmediate(a);
            return result;
        }

        // A sprite over a mip-mapped texture, for the texture limit's reload.
        public static Sprite SpriteOverMips()
        {
            Texture2D tex = new Texture2D(16, 16);
            tex.Apply();
            return Sprite.Create(tex, new Rect(0, 0, 16, 16), new Vector2(0.5f, 0.5f));
        }

        public static void SetMasterTextureLimit(int limit)
        {
            Texture.masterTextureLimit = limit;
        }

        // A screen read with the permission withdrawn: the exception, and
        // whether the texture kept its pixels.
        public static string ReadBackRefused()
        {
            Texture2D tex = new Texture2D(4, 4, TextureFormat.RGB24, false);
            Color[] red = new Color[16];
            for (int i = 0; i < red.Length; ++i)
                red[i] = Color.red;
            tex.SetPixels(red);
            string result = Failure(() => tex.ReadPixels(new Rect(0, 0, 4, 4), 0, 0));
            result += "|" + (tex.GetPixel(1, 1).r > 0.9f);
            Object.DestroyImmediate(tex);
            return result;
        }

        public static void ResetAnisotropicFiltering()
        {
            Texture.anisotropicFiltering = AnisotropicFiltering.Enable;
        }
    }
}
