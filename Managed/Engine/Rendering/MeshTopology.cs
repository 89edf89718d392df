// How a mesh's or a procedural draw's indices make primitives.
namespace NuvraEngine
{
    public enum MeshTopology
    {
        Triangles = 0,
        Quads = 2,
        Lines = 3,
        LineStrip = 4,
        Points = 5,
    }
}
