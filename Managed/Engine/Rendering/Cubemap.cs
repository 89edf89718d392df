// Six square faces making one texture, as cameras render into them.
namespace NuvraEngine
{
    public sealed class Cubemap : Texture
    {
        internal Cubemap()
        {
        }
    }
}
