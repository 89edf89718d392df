// A body of the 2D world: it carries the colliders at and below its game
// object and moves them as the world steps.
namespace NuvraEngine
{
    public sealed class Rigidbody2D : Component
    {
    }
}
