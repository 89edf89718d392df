// Reads the layout sizes of a rect: every enabled layout element on its
// object is asked, and one answer per quantity is picked by precedence.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class LayoutSizeQuery
    {
        public delegate float Selector(ILayoutElement element);

        private static readonly Selector minimumWidth = e => e.MinimumWidth;
        private static readonly Selector desiredWidth = e => e.DesiredWidth;
        private static readonly Selector stretchWidth = e => e.StretchWidth;
        private static readonly Selector minimumHeight = e => e.MinimumHeight;
        private static readonly Selector desiredHeight = e => e.DesiredHeight;
        private static readonly Selector stretchHeight = e => e.StretchHeight;

        public static float MinSizeOf(RectTransform rect, int axis)
        {
            return axis == 0 ? MinimumWidthOf(rect) : MinimumHeightOf(rect);
        }

        public static float DesiredSizeOf(RectTransform rect, int axis)
        {
            return axis == 0 ? DesiredWidthOf(rect) : DesiredHeightOf(rect);
        }

        public static float StretchOf(RectTransform rect, int axis)
        {
            return axis == 0 ? StretchWidthOf(rect) : StretchHeightOf(rect);
        }

        public static float MinimumWidthOf(RectTransform rect) { return ReadLayoutValue(rect, minimumWidth, 0f); }
        public static float MinimumHeightOf(RectTransform rect) { return ReadLayoutValue(rect, minimumHeight, 0f); }

        // Never below the minimum size.
        public static float DesiredWidthOf(RectTransform rect)
        {
            return Mathf.Max(ReadLayoutValue(rect, minimumWidth, 0f), ReadLayoutValue(rect, desiredWidth, 0f));
        }

        public static float DesiredHeightOf(RectTransform rect)
        {
            return Mathf.Max(ReadLayoutValue(rect, minimumHeight, 0f), ReadLayoutValue(rect, desiredHeight, 0f));
        }

        public static float StretchWidthOf(RectTransform rect) { return ReadLayoutValue(rect, stretchWidth, 0f); }
        public static float StretchHeightOf(RectTransform rect) { return ReadLayoutValue(rect, stretchHeight, 0f); }

        public static float ReadLayoutValue(RectTransform rect, Selector selector, float fallback)
        {
            ILayoutElement source;
            return ReadLayoutValue(rect, selector, fallback, out source);
        }

        // The highest precedence with an opinion wins; among equal precedence
        // the largest value, the first in component order on a tie.
        public static float ReadLayoutValue(RectTransform rect, Selector selector, float fallback, out ILayoutElement source)
        {
            source = null;
            if (rect == null)
                return 0f;
            float result = fallback;
            int best = int.MinValue;
            List<Component> components = ComponentListPool.Take();
            rect.GetComponents(typeof(ILayoutElement), components);
            for (int i = 0; i < components.Count; ++i)
            {
                ILayoutElement element = components[i] as ILayoutElement;
                if (element == null)
                    continue;
                Behaviour behaviour = components[i] as Behaviour;
                if (behaviour != null && !behaviour.enabled)
                    continue;
                int precedence = element.LayoutPrecedence;
                if (precedence < best)
                    continue;
                float value = selector(element);
                if (value < 0f)
                    continue;
                if (precedence > best)
                {
                    result = value;
                    best = precedence;
                    source = element;
                }
                else if (value > result)
                {
                    result = value;
                    source = element;
                }
            }
            ComponentListPool.Give(components);
            return result;
        }
    }
}
