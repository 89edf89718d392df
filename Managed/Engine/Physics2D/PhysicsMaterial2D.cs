// The friction and bounciness 2D colliders copy into their shapes.
namespace NuvraEngine
{
    public sealed class PhysicsMaterial2D : Object
    {
    }
}
