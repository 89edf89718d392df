namespace NuvraEngine.UI
{
    // Gives the material to render with in place of the graphic's own.
    public interface IMaterialPatcher
    {
        Material PatchMaterial(Material baseMaterial);
    }
}
