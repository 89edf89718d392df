// A lens flare asset: the sprites a lens flare or a light with a flare shows.
namespace NuvraEngine
{
    public sealed class Flare : Object
    {
        internal Flare()
        {
        }
    }
}
