// Script-side callers of LayerMask for the native layer mask tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class LayerMaskCalls
    {
        public static int GetMask(string[] names) { return LayerMask.GetMask(names); }
        public static int GetNoMask() { return LayerMask.GetMask(); }
        public static string LayerToName(int layer) { return LayerMask.LayerToName(layer); }
        public static int NameToLayer(string name) { return LayerMask.NameToLayer(name); }

        // The int through a LayerMask and back, and through its property.
        public static int RoundTrip(int bits)
        {
            LayerMask mask = bits;
            LayerMask copy = new LayerMask();
            copy.mask = mask.mask;
            return copy;
        }
    }
}
