// A picture of four columns (red, green, blue, white) drawn by OnGUI in the
// three scale modes and in a mode that draws nothing, one 32-pixel square each.
using NuvraEngine;

namespace NuvraTests
{
    public class GUITextureProbe : MonoBehaviour
    {
        public static Texture2D picture;
        public static int repaints;

        void OnGUI()
        {
            if (Event.current.type == EventType.Repaint)
                repaints++;
            GUI.DrawTexture(new Rect(0f, 0f, 32f, 32f), picture, ScaleMode.StretchToFill);
            GUI.DrawTexture(new Rect(32f, 0f, 32f, 32f), picture, ScaleMode.ScaleAndCrop);
            GUI.DrawTexture(new Rect(0f, 32f, 32f, 32f), picture, ScaleMode.ScaleToFit);
            GUI.DrawTexture(new Rect(32f, 32f, 32f, 32f), picture, (ScaleMode)3);
        }
    }

    public static class GUITextureCalls
    {
        // The picture, for the test to give it nearest filtering.
        public static Texture2D Setup()
        {
            Texture2D picture = new Texture2D(4, 1);
            picture.SetPixel(0, 0, new Color(1f, 0f, 0f, 1f));
            picture.SetPixel(1, 0, new Color(0f, 1f, 0f, 1f));
            picture.SetPixel(2, 0, new Color(0f, 0f, 1f, 1f));
            picture.SetPixel(3, 0, new Color(1f, 1f, 1f, 1f));
            picture.Apply();
            GUITextureProbe.picture = picture;
            new GameObject("textures").AddComponent<GUITextureProbe>();
            return picture;
        }

        public static int Repaints() { return GUITextureProbe.repaints; }
    }
}
