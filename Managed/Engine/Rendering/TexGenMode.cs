// How a texture property's coordinates are generated when a mesh gives none.
namespace NuvraEngine
{
    public enum TexGenMode
    {
        None = 0,
        SphereMap = 1,
        ObjectLinear = 2,
        EyeLinear = 3,
        CubeReflect = 4,
        CubeNormal = 5,
    }
}
