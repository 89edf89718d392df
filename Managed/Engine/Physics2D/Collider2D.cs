// The base of the 2D colliders: the shape a 2D body or the world's ground
// carries. Enabling and disabling go through Behaviour.
namespace NuvraEngine
{
    public class Collider2D : Behaviour
    {
    }
}
