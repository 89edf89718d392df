using System;

namespace NuvraEngine
{
    // On an "OnRenderImage" method: the filter writes a low dynamic range
    // image, so the filters after it get low dynamic range temporaries.
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class ImageEffectTransformsToLDR : Attribute
    {
    }
}
