// What a driver that pictures the screen reads of it: the frame being drawn,
// and whether two readings show the same picture.
using NuvraEngine;

public static class ScreenShots
{
    // The frame drawn so far, read back whole; call at the end of a frame.
    public static Texture2D Shot()
    {
        Texture2D shot = new Texture2D(Screen.width, Screen.height, TextureFormat.RGB24, false);
        shot.ReadPixels(new Rect(0, 0, Screen.width, Screen.height), 0, 0);
        shot.Apply();
        return shot;
    }

    // The same colour at every pixel (alpha aside).
    public static bool SamePixels(Color32[] a, Color32[] b)
    {
        if (a.Length != b.Length) return false;
        for (int i = 0; i < a.Length; i++)
            if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
        return true;
    }
}
