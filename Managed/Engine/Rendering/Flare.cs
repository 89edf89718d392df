// A lens flare asset a light can carry; the player draws no flares, so a
// light's flare always reads null.
namespace NuvraEngine
{
    public sealed class Flare : Object
    {
        internal Flare()
        {
        }
    }
}
