// One tinted, offset copy of the graphic drawn beneath it.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class DropShadowEffect : GraphicEffectBase
    {
        [SerializeField] private Color shadowColor = new Color(0f, 0f, 0f, 0.5f);
        [SerializeField] private Vector2 shadowOffset = new Vector2(1f, -1f);
        [SerializeField] private bool multiplyGraphicAlpha = true;

        public Color ShadowColor
        {
            get { return shadowColor; }
            set { shadowColor = value; MarkGraphicDirty(); }
        }

        // Each component within -600..600.
        public Vector2 ShadowOffset
        {
            get { return shadowOffset; }
            set
            {
                Vector2 clamped = VertexCopies.ClampOffset(value);
                if (shadowOffset == clamped)
                    return;
                shadowOffset = clamped;
                MarkGraphicDirty();
            }
        }

        public bool MultiplyGraphicAlpha
        {
            get { return multiplyGraphicAlpha; }
            set { multiplyGraphicAlpha = value; MarkGraphicDirty(); }
        }

        public override void EditVertices(List<UIVertex> vertices)
        {
            if (!IsActive())
                return;
            VertexCopies.AddShadowCopies(vertices, shadowColor, multiplyGraphicAlpha, 0, vertices.Count,
                shadowOffset.x, shadowOffset.y);
        }
    }
}
