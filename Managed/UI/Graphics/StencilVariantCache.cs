// Copies of materials whose stencil test compares against a mask depth, made
// once per (material, depth) and shared by reference count.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class StencilVariantCache
    {
        public const string StencilReferenceProperty = "_Stencil";
        public const string StencilComparisonProperty = "_StencilComp";
        private const int kCompareEqual = 3;
        private const int kHiddenNotSavedNotEditable = 13;

        private static readonly List<StencilVariantEntry> entries = new List<StencilVariantEntry>();

        public static int Count { get { return entries.Count; } }

        public static Material Acquire(Material baseMaterial, int stencilDepth)
        {
            if (stencilDepth <= 0 || baseMaterial == null)
                return null;
            if (!baseMaterial.HasProperty(StencilReferenceProperty))
            {
                Debug.LogWarning("Material " + baseMaterial.name + " doesn't have " + StencilReferenceProperty +
                    " property; it cannot be masked", baseMaterial);
                return null;
            }
            for (int i = 0; i < entries.Count; ++i)
            {
                StencilVariantEntry entry = entries[i];
                if (entry.baseMaterial == baseMaterial && entry.stencilDepth == stencilDepth)
                {
                    entry.useCount += 1;
                    return entry.variantMaterial;
                }
            }
            var made = new StencilVariantEntry { useCount = 1, baseMaterial = baseMaterial, stencilDepth = stencilDepth };
            made.variantMaterial = new Material(baseMaterial);
            made.variantMaterial.name = "Stencil Id:" + stencilDepth + ", " + baseMaterial.name + " (masked)";
            made.variantMaterial.hideFlags = (HideFlags)kHiddenNotSavedNotEditable;
            if (made.variantMaterial.HasProperty(StencilComparisonProperty))
                made.variantMaterial.SetInt(StencilComparisonProperty, kCompareEqual);
            made.variantMaterial.SetInt(StencilReferenceProperty, stencilDepth);
            entries.Add(made);
            return made.variantMaterial;
        }

        public static void Release(Material variantMaterial)
        {
            if (variantMaterial == null)
                return;
            for (int i = 0; i < entries.Count; ++i)
            {
                StencilVariantEntry entry = entries[i];
                if (entry.variantMaterial != variantMaterial)
                    continue;
                entry.useCount -= 1;
                if (entry.useCount == 0)
                {
                    DestroyUtility.DestroyNowInEditor(entry.variantMaterial);
                    entry.baseMaterial = null;
                    entries.RemoveAt(i);
                }
                return;
            }
        }
    }
}
