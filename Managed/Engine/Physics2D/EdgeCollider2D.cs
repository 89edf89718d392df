// A 2D collider component; its shape is set in the stored data.
namespace NuvraEngine
{
    public sealed class EdgeCollider2D : Collider2D
    {
    }
}
