// The tints an interactive control shows in its four visual states and the
// time it takes to fade between them.
using System.Runtime.InteropServices;

namespace NuvraEngine.UI
{
    [System.Serializable]
    [StructLayout(LayoutKind.Sequential)]
    public struct ColorBlock
    {
        [SerializeField] private Color normalTint;
        [SerializeField] private Color highlightedTint;
        [SerializeField] private Color pressedTint;
        [SerializeField] private Color disabledTint;
        [SerializeField] private float tintMultiplier;
        [SerializeField] private float fadeSeconds;

        public Color NormalTint { get { return normalTint; } set { normalTint = value; } }
        public Color HighlightedTint { get { return highlightedTint; } set { highlightedTint = value; } }
        public Color PressedTint { get { return pressedTint; } set { pressedTint = value; } }
        public Color DisabledTint { get { return disabledTint; } set { disabledTint = value; } }
        public float TintMultiplier { get { return tintMultiplier; } set { tintMultiplier = value; } }
        public float FadeSeconds { get { return fadeSeconds; } set { fadeSeconds = value; } }

        public static ColorBlock DefaultBlock
        {
            get
            {
                return new ColorBlock
                {
                    normalTint = new Color32(255, 255, 255, 255),
                    highlightedTint = new Color32(245, 245, 245, 255),
                    pressedTint = new Color32(200, 200, 200, 255),
                    disabledTint = new Color32(200, 200, 200, 128),
                    tintMultiplier = 1f,
                    fadeSeconds = 0.1f,
                };
            }
        }
    }
}
