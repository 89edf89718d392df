// A sphere collider. Its own members come with the rest of the physics
// scripting API; the class exists so that hits on spheres have a wrapper.
namespace NuvraEngine
{
    public sealed class SphereCollider : Collider
    {
    }
}
