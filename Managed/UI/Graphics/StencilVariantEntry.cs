namespace NuvraEngine.UI
{
    // One shared stencil copy of a material at one mask depth.
    public class StencilVariantEntry
    {
        public Material baseMaterial;
        public Material variantMaterial;
        public int useCount;
        public int stencilDepth;
    }
}
