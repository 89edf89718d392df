// Textures as scripts hold them: engine objects whose image lives on the
// native side. Scripts get them from the engine (a web request's texture).
namespace NuvraEngine
{
    public class Texture : Object
    {
        internal Texture()
        {
        }
    }

    public class Texture2D : Texture
    {
        internal Texture2D()
        {
        }
    }
}
