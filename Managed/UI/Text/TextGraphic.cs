// Draws a string with a font: the engine's text generator lays the glyph
// quads out in the rect at the canvas's pixel density, and they are scaled
// back to canvas units. As a layout element it reports the width and height
// the text needs, measured with a second generator; it rebuilds when its
// dynamic font's texture is rebuilt.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class TextGraphic : StencilGraphic, ILayoutElement
    {
        private static readonly float generationMargin = 0.0001f;
        private static Material defaultTextMaterial;

        [SerializeField] private FontSettings fontSettings = FontSettings.DefaultBlock;
        [SerializeField] private string content = string.Empty;
        private TextGenerator drawGenerator;
        private TextGenerator measureGenerator;
        private bool populating;

        protected TextGraphic()
        {
        }

        public Font Typeface
        {
            get { return fontSettings.Typeface; }
            set
            {
                if (fontSettings.Typeface == value)
                    return;
                FontUserRegistry.UntrackFontUser(this);
                fontSettings.Typeface = value;
                FontUserRegistry.TrackFontUser(this);
                MarkAllDirty();
            }
        }

        private void SettingChanged()
        {
            MarkVerticesDirty();
            MarkLayoutDirty();
        }

        public int TextSize
        {
            get { return fontSettings.TextSize; }
            set { if (fontSettings.TextSize != value) { fontSettings.TextSize = value; SettingChanged(); } }
        }

        public FontStyle TextStyle
        {
            get { return fontSettings.TextStyle; }
            set { if (fontSettings.TextStyle != value) { fontSettings.TextStyle = value; SettingChanged(); } }
        }

        public bool AutoSize
        {
            get { return fontSettings.AutoSize; }
            set { if (fontSettings.AutoSize != value) { fontSettings.AutoSize = value; SettingChanged(); } }
        }

        public int AutoSizeMin
        {
            get { return fontSettings.AutoSizeMin; }
            set { if (fontSettings.AutoSizeMin != value) { fontSettings.AutoSizeMin = value; SettingChanged(); } }
        }

        public int AutoSizeMax
        {
            get { return fontSettings.AutoSizeMax; }
            set { if (fontSettings.AutoSizeMax != value) { fontSettings.AutoSizeMax = value; SettingChanged(); } }
        }

        public TextAnchor Placement
        {
            get { return fontSettings.Placement; }
            set { if (fontSettings.Placement != value) { fontSettings.Placement = value; SettingChanged(); } }
        }

        public bool MarkupEnabled
        {
            get { return fontSettings.MarkupEnabled; }
            set { if (fontSettings.MarkupEnabled != value) { fontSettings.MarkupEnabled = value; SettingChanged(); } }
        }

        public int WidthLimitMode
        {
            get { return fontSettings.WidthLimitMode; }
            set { if (fontSettings.WidthLimitMode != value) { fontSettings.WidthLimitMode = value; SettingChanged(); } }
        }

        public int HeightLimitMode
        {
            get { return fontSettings.HeightLimitMode; }
            set { if (fontSettings.HeightLimitMode != value) { fontSettings.HeightLimitMode = value; SettingChanged(); } }
        }

        public float LineHeightScale
        {
            get { return fontSettings.LineHeightScale; }
            set { if (fontSettings.LineHeightScale != value) { fontSettings.LineHeightScale = value; SettingChanged(); } }
        }

        // Clearing a text asks for new vertices only.
        public string Content
        {
            get { return content; }
            set
            {
                if (string.IsNullOrEmpty(value))
                {
                    if (string.IsNullOrEmpty(content))
                        return;
                    content = string.Empty;
                    MarkVerticesDirty();
                    return;
                }
                if (content == value)
                    return;
                content = value;
                MarkVerticesDirty();
                MarkLayoutDirty();
            }
        }

        public TextGenerator DrawGenerator
        {
            get
            {
                if (drawGenerator == null)
                    drawGenerator = string.IsNullOrEmpty(content) ? new TextGenerator() : new TextGenerator(content.Length);
                return drawGenerator;
            }
        }

        public TextGenerator MeasureGenerator
        {
            get
            {
                if (measureGenerator == null)
                    measureGenerator = new TextGenerator();
                return measureGenerator;
            }
        }

        public override Material FallbackMaterial()
        {
            if (defaultTextMaterial == null)
                defaultTextMaterial = Canvas.GetDefaultCanvasTextMaterial();
            return defaultTextMaterial;
        }

        public override Texture DrawTexture()
        {
            Font font = Typeface;
            if (font != null && font.material != null && font.material.mainTexture != null)
                return font.material.mainTexture;
            if (AssignedMaterial != null)
                return AssignedMaterial.mainTexture;
            return base.DrawTexture();
        }

        // Generator pixels per canvas unit: the canvas scale for a dynamic
        // font, the font's own size over the text size for a bitmap font.
        public float GlyphPixelsPerUnit
        {
            get
            {
                Canvas canvas = GetCanvas();
                if (!canvas)
                    return 1f;
                Font font = Typeface;
                if (font == null || font.dynamic)
                    return canvas.scaleFactor;
                if (fontSettings.TextSize <= 0)
                    return 1f;
                // A bitmap font that reports no size of its own (a damaged
                // file) is drawn at its glyphs' size rather than scaled to
                // infinity.
                float ppu = font.fontSize / (float)fontSettings.TextSize;
                return ppu > 0f ? ppu : 1f;
            }
        }

        public TextGenerationSettings GenerationSettingsFor(Vector2 extents)
        {
            TextGenerationSettings settings = new TextGenerationSettings();
            Font font = Typeface;
            settings.font = font;
            settings.color = GetColor();
            float ppu = GlyphPixelsPerUnit;
            if (font != null && font.dynamic)
            {
                settings.fontSize = Mathf.FloorToInt(fontSettings.TextSize * ppu);
                settings.bestFitMinSize = Mathf.FloorToInt(fontSettings.AutoSizeMin * ppu);
                settings.bestFitMaxSize = Mathf.FloorToInt(fontSettings.AutoSizeMax * ppu);
            }
            settings.lineSpacing = fontSettings.LineHeightScale;
            settings.richText = fontSettings.MarkupEnabled;
            settings.fontStyle = fontSettings.TextStyle;
            settings.anchor = fontSettings.Placement;
            settings.bestFit = fontSettings.AutoSize;
            settings.computeExtents = false;
            settings.verticalOverflowMode = fontSettings.HeightLimitMode;
            settings.horizontalOverflowMode = fontSettings.WidthLimitMode;
            settings.extents = extents * ppu + new Vector2(1f, 1f) * generationMargin;
            settings.pivot = GetRectTransform().pivot;
            return settings;
        }

        public static Vector2 AnchorPivot(TextAnchor anchor)
        {
            int value = (int)anchor;
            if (value < 0 || value > 8)
                return Vector2.zero;
            return new Vector2((value % 3) * 0.5f, 1f - (value / 3) * 0.5f);
        }

        // A text without typeface keeps its old vertices.
        protected override void UploadGeometry()
        {
            if (Typeface == null)
                return;
            base.UploadGeometry();
        }

        protected override void FillVertices(List<UIVertex> vertices)
        {
            if (Typeface == null)
                return;
            populating = true;
            try
            {
                Rect rect = GetRectTransform().rect;
                DrawGenerator.Populate(content, GenerationSettingsFor(rect.size));
                Vector2 pivot = AnchorPivot(fontSettings.Placement);
                Vector2 reference = new Vector2(pivot.x == 1f ? rect.xMax : rect.xMin, pivot.y == 0f ? rect.yMin : rect.yMax);
                Vector2 offset = SnapPointToPixels(reference) - reference;
                float unitsPerPixel = 1f / GlyphPixelsPerUnit;
                IList<UIVertex> generated = DrawGenerator.vertices;
                int count = generated.Count;
                if (offset != Vector2.zero)
                {
                    for (int i = 0; i < count; ++i)
                    {
                        UIVertex v = generated[i];
                        v.position *= unitsPerPixel;
                        v.position.x += offset.x;
                        v.position.y += offset.y;
                        vertices.Add(v);
                    }
                }
                else
                {
                    for (int i = 0; i < count; ++i)
                    {
                        UIVertex v = generated[i];
                        v.position *= unitsPerPixel;
                        vertices.Add(v);
                    }
                }
            }
            finally
            {
                populating = false;
            }
        }

        public void OnFontTextureRebuilt()
        {
            if (!this)
            {
                FontUserRegistry.UntrackFontUser(this);
                return;
            }
            if (populating)
                return;
            DrawGenerator.Invalidate();
            if (!IsActive())
                return;
            if (CanvasRebuildQueue.GraphicPassRunning() || CanvasRebuildQueue.LayoutPassRunning())
                UploadGeometry();
            else
                MarkAllDirty();
        }

        public bool IsPopulating { get { return populating; } }

        protected override void OnEnable()
        {
            base.OnEnable();
            DrawGenerator.Invalidate();
            FontUserRegistry.TrackFontUser(this);
        }

        protected override void OnDisable()
        {
            FontUserRegistry.UntrackFontUser(this);
            base.OnDisable();
        }

        // ---- layout ----

        public virtual void ComputeWidthInputs() { }
        public virtual void ComputeHeightInputs() { }
        public virtual float MinimumWidth { get { return 0f; } }
        public virtual float MinimumHeight { get { return 0f; } }
        public virtual float StretchWidth { get { return -1f; } }
        public virtual float StretchHeight { get { return -1f; } }
        public virtual int LayoutPrecedence { get { return 0; } }

        public virtual float DesiredWidth
        {
            get
            {
                return MeasureGenerator.GetPreferredWidth(content, GenerationSettingsFor(Vector2.zero)) / GlyphPixelsPerUnit;
            }
        }

        // Measured for wrapping at the width the width pass has set.
        public virtual float DesiredHeight
        {
            get
            {
                Vector2 extents = new Vector2(GetRectTransform().rect.width, 0f);
                return MeasureGenerator.GetPreferredHeight(content, GenerationSettingsFor(extents)) / GlyphPixelsPerUnit;
            }
        }
    }
}
