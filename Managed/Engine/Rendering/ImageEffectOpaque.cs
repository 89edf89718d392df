using System;

namespace NuvraEngine
{
    // On an "OnRenderImage" method: the filter runs right after the opaque
    // objects, before the transparent ones are drawn.
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class ImageEffectOpaque : Attribute
    {
    }
}
