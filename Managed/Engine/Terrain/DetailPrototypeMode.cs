// How a detail layer is drawn; the values are those the terrain data stores.
namespace NuvraEngine
{
    public enum DetailPrototypeMode
    {
        GrassBillboard = 0,
        VertexLit = 1,
        Grass = 2,
    }
}
