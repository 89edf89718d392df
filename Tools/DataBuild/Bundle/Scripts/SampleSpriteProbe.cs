// A sprite cut by a script from a texture it paints, shown by a sprite
// renderer it adds: the left half of a red and green picture, tinted by the
// renderer's colour, and a second renderer beside it showing the right half.
using System.Globalization;
using NuvraEngine;
using NuvraEngine.Sprites;

namespace NuvraSample
{
    public class SampleSpriteProbe : MonoBehaviour
    {
        void Start()
        {
            // 32 x 16: red on the left half, green on the right.
            Texture2D picture = new Texture2D(32, 16);
            Color32[] pixels = new Color32[32 * 16];
            for (int i = 0; i < pixels.Length; ++i)
                pixels[i] = (i % 32) < 16 ? new Color32(255, 0, 0, 255) : new Color32(0, 255, 0, 255);
            picture.SetPixels32(pixels);
            picture.Apply();

            // 16 pixels at 40 per unit: 0.4 units square, centred on the pivot.
            Sprite left = Sprite.Create(picture, new Rect(0, 0, 16, 16), new Vector2(0.5f, 0.5f), 40f);
            Sprite right = Sprite.Create(picture, new Rect(16, 0, 16, 16), new Vector2(0.5f, 0.5f), 40f, 0u,
                SpriteMeshType.FullRect, new Vector4(2, 2, 2, 2));
            SpriteRenderer a = Place("Left", left, new Vector3(-0.3f, 0.95f, -1.5f));
            a.color = new Color(1f, 1f, 1f, 1f);
            SpriteRenderer b = Place("Right", right, new Vector3(0.3f, 0.95f, -1.5f));
            b.color = new Color(0.5f, 0.5f, 1f, 1f);

            Bounds box = left.bounds;
            // Made this frame, the renderer is not in the scene yet: its box
            // is the sprite's, placed by the transform.
            Bounds placed = a.bounds;
            Vector4 outer = DataUtility.GetOuterUV(right);
            Vector4 inner = DataUtility.GetInnerUV(right);
            Debug.Log("SampleSpriteProbe sprite " + left.rect.width + "x" + left.rect.height + " ppu " + left.pixelsPerUnit
                + " extents " + F(box.extents.x) + " " + F(box.extents.y) + " texture " + (left.texture == picture)
                + " packed " + left.packed + " outer " + F(outer.x) + " " + F(outer.z) + " inner " + F(inner.x) + " "
                + F(inner.z) + " min " + DataUtility.GetMinSize(right).x + " renderer " + (b.sprite == right) + " tint "
                + F(b.color.r) + " placed " + F(placed.center.x) + " " + F(placed.center.y) + " " + F(placed.extents.x));
        }

        private static SpriteRenderer Place(string name, Sprite sprite, Vector3 at)
        {
            GameObject go = new GameObject(name);
            go.transform.position = at;
            SpriteRenderer renderer = go.AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            return renderer;
        }

        private static string F(float value)
        {
            return value.ToString("0.000", CultureInfo.InvariantCulture);
        }
    }
}
