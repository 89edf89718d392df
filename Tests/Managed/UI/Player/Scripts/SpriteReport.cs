// Prints what the sprite graphic on this object was given by the data
// build: the sprite's name, size, border, density and texture.
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public class SpriteReport : MonoBehaviour
    {
        private void Start()
        {
            Sprite sprite = GetComponent<SpriteGraphic>().SourceSprite;
            Rect r = sprite.rect;
            Vector4 b = sprite.border;
            Debug.Log("ui sprite " + sprite.name + " " + r.width + "x" + r.height + " border " + b.x + "," + b.y + "," + b.z + "," +
                b.w + " ppu " + sprite.pixelsPerUnit + " texture " + sprite.texture.name + " " + sprite.texture.width + "x" +
                sprite.texture.height);
        }
    }
}
