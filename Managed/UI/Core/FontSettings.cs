// What a text graphic needs to lay out its string. Sizes read from stored
// data are kept within 0..300; the setters store what they are given.
using System;

namespace NuvraEngine.UI
{
    [Serializable]
    public struct FontSettings : ISerializationCallbackReceiver
    {
        private const int kMaxStoredSize = 300;

        [SerializeField] private Font typeface;
        [SerializeField] private int textSize;
        [SerializeField] private FontStyle textStyle;
        [SerializeField] private bool autoSize;
        [SerializeField] private int autoSizeMin;
        [SerializeField] private int autoSizeMax;
        [SerializeField] private TextAnchor placement;
        [SerializeField] private bool markupEnabled;
        [SerializeField] private int widthLimitMode;
        [SerializeField] private int heightLimitMode;
        [SerializeField] private float lineHeightScale;

        public Font Typeface { get { return typeface; } set { typeface = value; } }
        public int TextSize { get { return textSize; } set { textSize = value; } }
        public FontStyle TextStyle { get { return textStyle; } set { textStyle = value; } }
        public bool AutoSize { get { return autoSize; } set { autoSize = value; } }
        public int AutoSizeMin { get { return autoSizeMin; } set { autoSizeMin = value; } }
        public int AutoSizeMax { get { return autoSizeMax; } set { autoSizeMax = value; } }
        public TextAnchor Placement { get { return placement; } set { placement = value; } }
        public bool MarkupEnabled { get { return markupEnabled; } set { markupEnabled = value; } }
        public int WidthLimitMode { get { return widthLimitMode; } set { widthLimitMode = value; } }
        public int HeightLimitMode { get { return heightLimitMode; } set { heightLimitMode = value; } }
        public float LineHeightScale { get { return lineHeightScale; } set { lineHeightScale = value; } }

        public static FontSettings DefaultBlock
        {
            get
            {
                return new FontSettings
                {
                    textSize = 14,
                    autoSizeMin = 10,
                    autoSizeMax = 40,
                    markupEnabled = true,
                    lineHeightScale = 1f,
                };
            }
        }

        public void OnBeforeSerialize()
        {
        }

        public void OnAfterDeserialize()
        {
            textSize = Mathf.Clamp(textSize, 0, kMaxStoredSize);
            autoSizeMin = Mathf.Clamp(autoSizeMin, 0, kMaxStoredSize);
            autoSizeMax = Mathf.Clamp(autoSizeMax, 0, kMaxStoredSize);
        }
    }
}
