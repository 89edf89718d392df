// Draws an engine sprite inside its rect: stretched over one quad, as a
// nine-slice grid keeping the borders at their pixel size, as repeated
// tiles, or partly filled, straight or radially. It reports the sprite's
// size to layout, lets pointer hits through only where the sprite is opaque
// enough, and repairs its fill settings after a load.
using System;
using System.Collections.Generic;
using NuvraEngine.Sprites;

namespace NuvraEngine.UI
{
    public class SpriteGraphic : StencilGraphic, IRaycastLocationFilter, ISerializationCallbackReceiver, ILayoutElement
    {
        [SerializeField] private Sprite sourceSprite;
        [NonSerialized] private Sprite spriteOverride;
        [SerializeField] private SpriteDrawMode drawMode = SpriteDrawMode.Stretch;
        [SerializeField] private bool keepAspect;
        [SerializeField] private bool drawInterior = true;
        [SerializeField] private FillShape fillShape = FillShape.RadialFull;
        [SerializeField] private float fillFraction = 1f;
        [SerializeField] private bool clockwise = true;
        [SerializeField] private int fillStart;
        [SerializeField] private float minHitAlpha = 1f;

        public Sprite SourceSprite
        {
            get { return sourceSprite; }
            set { if (PropertySetters.AssignReference(ref sourceSprite, value)) MarkAllDirty(); }
        }

        // A destroyed override counts as none.
        public Sprite ActiveSprite
        {
            get { return spriteOverride != null ? spriteOverride : sourceSprite; }
            set { if (PropertySetters.AssignReference(ref spriteOverride, value)) MarkAllDirty(); }
        }

        public SpriteDrawMode DrawMode
        {
            get { return drawMode; }
            set { if (PropertySetters.AssignValue(ref drawMode, value)) MarkVerticesDirty(); }
        }

        public bool KeepAspect
        {
            get { return keepAspect; }
            set { if (PropertySetters.AssignValue(ref keepAspect, value)) MarkVerticesDirty(); }
        }

        public bool DrawInterior
        {
            get { return drawInterior; }
            set { if (PropertySetters.AssignValue(ref drawInterior, value)) MarkVerticesDirty(); }
        }

        public bool Clockwise
        {
            get { return clockwise; }
            set { if (PropertySetters.AssignValue(ref clockwise, value)) MarkVerticesDirty(); }
        }

        public int FillStart
        {
            get { return fillStart; }
            set { if (PropertySetters.AssignValue(ref fillStart, value)) MarkVerticesDirty(); }
        }

        // A new shape starts from its first edge or corner.
        public FillShape FillShape
        {
            get { return fillShape; }
            set
            {
                if (PropertySetters.AssignValue(ref fillShape, value))
                {
                    MarkVerticesDirty();
                    fillStart = 0;
                }
            }
        }

        public float FillFraction
        {
            get { return fillFraction; }
            set { if (PropertySetters.AssignValue(ref fillFraction, Mathf.Clamp01(value))) MarkVerticesDirty(); }
        }

        // 1 or more turns the alpha test off.
        public float MinHitAlpha
        {
            get { return minHitAlpha; }
            set { minHitAlpha = value; }
        }

        public bool HasBorder
        {
            get
            {
                Sprite sprite = ActiveSprite;
                if (sprite == null)
                    return false;
                Vector4 b = sprite.border;
                return b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w > 0f;
            }
        }

        // Sprite pixels per rect unit.
        public float PixelsPerUnit
        {
            get
            {
                float spritePixelsPerUnit = sourceSprite != null ? sourceSprite.pixelsPerUnit : 100f;
                Canvas canvas = GetCanvas();
                float referencePixelsPerUnit = canvas != null ? canvas.referencePixelsPerUnit : 100f;
                return spritePixelsPerUnit / referencePixelsPerUnit;
            }
        }

        public override Texture DrawTexture()
        {
            Sprite sprite = ActiveSprite;
            if (sprite == null)
                return base.DrawTexture();
            return sprite.texture;
        }

        public override void MatchNativeSize()
        {
            Sprite sprite = ActiveSprite;
            if (sprite == null)
                return;
            Rect spriteRect = sprite.rect;
            float ppu = PixelsPerUnit;
            RectTransform rect = GetRectTransform();
            rect.anchorMax = rect.anchorMin;
            rect.sizeDelta = new Vector2(spriteRect.width / ppu, spriteRect.height / ppu);
            MarkAllDirty();
        }

        public static SpriteMetrics MetricsOf(Sprite sprite)
        {
            SpriteMetrics m = new SpriteMetrics();
            if (sprite == null)
            {
                m.Size = new Vector2(100f, 100f);
                return m;
            }
            m.OuterUV = DataUtility.GetOuterUV(sprite);
            m.InnerUV = DataUtility.GetInnerUV(sprite);
            m.Padding = DataUtility.GetPadding(sprite);
            m.Border = sprite.border;
            Rect r = sprite.rect;
            m.Size = new Vector2(r.width, r.height);
            return m;
        }

        // A mode from a damaged file (4 or more) draws nothing.
        protected override void FillVertices(List<UIVertex> vertices)
        {
            Sprite sprite = ActiveSprite;
            if (sprite == null)
            {
                base.FillVertices(vertices);
                return;
            }
            UIVertex vertex = UIVertex.defaultVertex;
            vertex.color = (Color32)GetColor();
            SpriteMetrics metrics = MetricsOf(sprite);
            Rect r = PixelSnappedRect();
            Vector2 pivot = GetRectTransform().pivot;
            switch (drawMode)
            {
                case SpriteDrawMode.Stretch:
                    SpriteGeometry.BuildStretched(vertices, vertex, metrics, r, pivot, keepAspect);
                    break;
                case SpriteDrawMode.NineSlice:
                    SpriteGeometry.BuildNineSliced(vertices, vertex, metrics, r, pivot, PixelsPerUnit, drawInterior);
                    break;
                case SpriteDrawMode.Repeat:
                    SpriteGeometry.BuildRepeated(vertices, vertex, metrics, r, PixelsPerUnit, drawInterior);
                    break;
                case SpriteDrawMode.Fill:
                    SpriteGeometry.BuildFilled(vertices, vertex, metrics,
                        SpriteGeometry.DrawingBounds(metrics, r, pivot, keepAspect), fillShape, fillFraction,
                        clockwise, fillStart);
                    break;
            }
        }

        // ---- layout ----

        public virtual void ComputeWidthInputs() { }
        public virtual void ComputeHeightInputs() { }
        public virtual float MinimumWidth { get { return 0f; } }
        public virtual float MinimumHeight { get { return 0f; } }
        public virtual float StretchWidth { get { return -1f; } }
        public virtual float StretchHeight { get { return -1f; } }
        public virtual int LayoutPrecedence { get { return 0; } }

        public virtual float DesiredWidth { get { return DesiredSize(0); } }
        public virtual float DesiredHeight { get { return DesiredSize(1); } }

        private float DesiredSize(int axis)
        {
            Sprite sprite = ActiveSprite;
            if (sprite == null)
                return 0f;
            if (drawMode == SpriteDrawMode.NineSlice || drawMode == SpriteDrawMode.Repeat)
                return DataUtility.GetMinSize(sprite)[axis] / PixelsPerUnit;
            Rect r = sprite.rect;
            return (axis == 0 ? r.width : r.height) / PixelsPerUnit;
        }

        // ---- alpha hit test ----

        public virtual bool IsRaycastLocationAccepted(Vector2 screenPoint, Camera eventCamera)
        {
            if (minHitAlpha >= 1f)
                return true;
            Sprite sprite = ActiveSprite;
            if (sprite == null)
                return true;
            RectTransform rectTransform = GetRectTransform();
            Vector2 local;
            RectTransformUtility.ScreenPointToLocalPointOnRect(rectTransform, screenPoint, eventCamera, out local);
            Rect r = PixelSnappedRect();
            Vector2 pivot = rectTransform.pivot;
            local.x += pivot.x * r.width;
            local.y += pivot.y * r.height;
            Sprite mapped = sourceSprite != null ? sourceSprite : sprite;
            local = SpriteHitMapping.MapToSpritePixels(local, r, MetricsOf(mapped), drawMode, PixelsPerUnit);
            Rect tr = sprite.textureRect;
            float nx = local.x / tr.width, ny = local.y / tr.height;
            try
            {
                Texture2D texture = sprite.texture;
                float u = Mathf.Lerp(tr.x, tr.x + tr.width, nx) / texture.width;
                float v = Mathf.Lerp(tr.y, tr.y + tr.height, ny) / texture.height;
                return texture.GetPixelBilinear(u, v).a >= minHitAlpha;
            }
            catch (Exception e)
            {
                Debug.LogError("The sprite's texture could not be read for the hit test (" + e.Message +
                    "); the point counts as a hit.", this);
                return true;
            }
        }

        // ---- load repair ----

        public virtual void OnBeforeSerialize()
        {
        }

        public virtual void OnAfterDeserialize()
        {
            if (fillStart < 0)
                fillStart = 0;
            else if ((fillShape == FillShape.Horizontal || fillShape == FillShape.Vertical) && fillStart > 1)
                fillStart = 0;
            else if (fillStart > 3)
                fillStart = 0;
            fillFraction = Mathf.Clamp01(fillFraction);
        }
    }
}
