// Managed callers of the camera texture, each outcome as text.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class WebCamCalls
    {
        static string Outcome(Action action)
        {
            try
            {
                action();
                return "ok";
            }
            catch (Exception e)
            {
                return e.GetType().Name + ":" + e.Message;
            }
        }

        public static string Devices()
        {
            string text = "";
            foreach (WebCamDevice device in WebCamTexture.devices)
                text += device.name + (device.isFrontFacing ? "(front)" : "") + ";";
            return text;
        }

        public static WebCamTexture Make(string name, int width)
        {
            return name == null ? new WebCamTexture() : new WebCamTexture(name, width, 0, 30);
        }

        public static string Settings(WebCamTexture texture)
        {
            return texture.deviceName + " " + texture.requestedWidth + " " + texture.requestedHeight + " " +
                texture.requestedFPS + " " + texture.isPlaying + " " + texture.isReadable;
        }

        public static void Play(WebCamTexture texture) { texture.Play(); }
        public static void Stop(WebCamTexture texture) { texture.Stop(); }

        // The size, whether this frame brought a picture, and colours of the
        // top-left bar, the spare column beside the last one and the
        // bottom-left strip of the synthetic bars.
        public static string Frame(WebCamTexture texture)
        {
            Color32[] pixels = texture.GetPixels32();
            int w = texture.width, h = texture.height;
            Color32 top = pixels[(h - 1) * w];
            Color32 bottom = pixels[0];
            Color edge = texture.GetPixel(w - 1, h - 1);
            Color spare = texture.GetPixel(w, h - 1);
            return w + "x" + h + " " + texture.didUpdateThisFrame + " " + pixels.Length + " top " +
                (top.r > 150 && top.g > 150 && top.b > 150 && top.a == 255) + " bottom " + (bottom.b > 100 && bottom.r < 60) + " spare " + (edge == spare);
        }

        public static string Refusals(WebCamTexture texture)
        {
            string text = texture.GetPixels(0, 0, 0, 10).Length + ";";
            text += (texture.GetPixels32(new Color32[3]) == null) + ";";
            text += Outcome(delegate { texture.GetPixels(0, 0, 100000, 100000); }) + ";";
            texture.MarkNonReadable();
            return text + texture.isReadable;
        }

        public static string Destroyed(WebCamTexture texture)
        {
            NuvraEngine.Object.DestroyImmediate(texture);
            return Outcome(delegate { texture.Play(); }) + ";" + Outcome(delegate { bool p = texture.isPlaying; });
        }
    }
}
