// The scale driver's arithmetic over plain values, computed in double and
// stored as float.
using System;

namespace NuvraEngine.UI
{
    public static class CanvasScaleRules
    {
        // The screen against the design resolution. Blending happens in log
        // space, so 0.5 is the geometric mean of the two ratios; an unknown
        // rule gives 0.
        public static float ScreenScale(float width, float height, Vector2 design, ScreenMatchRule rule, float blend)
        {
            double wRatio = (double)width / design.x;
            double hRatio = (double)height / design.y;
            switch (rule)
            {
                case ScreenMatchRule.BlendWidthHeight:
                {
                    double a = Math.Log(wRatio, 2.0);
                    double b = Math.Log(hRatio, 2.0);
                    double t = Math.Max(0.0, Math.Min(1.0, blend));
                    return (float)Math.Pow(2.0, a + (b - a) * t);
                }
                case ScreenMatchRule.FitWhole:
                    return (float)Math.Min(wRatio, hRatio);
                case ScreenMatchRule.FillWhole:
                    return (float)Math.Max(wRatio, hRatio);
            }
            return 0f;
        }

        public static float UnitsPerInch(PhysicalSizeUnit unit)
        {
            switch (unit)
            {
                case PhysicalSizeUnit.Centimeters: return 2.54f;
                case PhysicalSizeUnit.Millimeters: return 25.4f;
                case PhysicalSizeUnit.Inches: return 1f;
                case PhysicalSizeUnit.Points: return 72f;
                case PhysicalSizeUnit.Picas: return 6f;
            }
            return 1f;
        }

        // A screen that reports exactly 0 dots per inch is taken at the
        // assumed value.
        public static void PhysicalScale(float screenDpi, float assumedDpi, PhysicalSizeUnit unit, float pixelsPerUnit,
            float spriteDpi, out float scale, out float referencePixelsPerUnit)
        {
            double dpi = screenDpi == 0f ? assumedDpi : screenDpi;
            double perInch = UnitsPerInch(unit);
            scale = (float)(dpi / perInch);
            referencePixelsPerUnit = (float)(pixelsPerUnit * perInch / spriteDpi);
        }
    }
}
