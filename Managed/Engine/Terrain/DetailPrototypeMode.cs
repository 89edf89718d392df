// How a detail layer is drawn.
namespace NuvraEngine
{
    public enum DetailPrototypeMode
    {
        VertexLit = 0,
        GrassBillboard = 1,
        Grass = 2,
    }
}
