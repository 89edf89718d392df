// Draws one whole texture as a single quad in its rect, showing a region of
// the texture's coordinates; masks apply to it as to any stencil graphic.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class TextureGraphic : StencilGraphic
    {
        [SerializeField] private Texture sourceTexture;
        [SerializeField] private Rect textureRegion = new Rect(0f, 0f, 1f, 1f);

        public Texture SourceTexture
        {
            get { return sourceTexture; }
            set
            {
                if (sourceTexture == value)
                    return;
                sourceTexture = value;
                MarkVerticesDirty();
                MarkMaterialDirty();
            }
        }

        public Rect TextureRegion
        {
            get { return textureRegion; }
            set
            {
                if (textureRegion == value)
                    return;
                textureRegion = value;
                MarkVerticesDirty();
            }
        }

        public override Texture DrawTexture()
        {
            return sourceTexture == null ? base.DrawTexture() : sourceTexture;
        }

        public override void MatchNativeSize()
        {
            Texture t = DrawTexture();
            if (t == null)
                return;
            int w = Mathf.RoundToInt(t.width * textureRegion.width);
            int h = Mathf.RoundToInt(t.height * textureRegion.height);
            RectTransform rect = GetRectTransform();
            rect.anchorMax = rect.anchorMin;
            rect.sizeDelta = new Vector2(w, h);
        }

        // An odd pixel size ends the quad one pixel's share short, so texels
        // stay on the pixel grid.
        protected override void FillVertices(List<UIVertex> vertices)
        {
            Texture t = DrawTexture();
            if (t == null)
                return;
            int w = Mathf.RoundToInt(t.width * textureRegion.width);
            int h = Mathf.RoundToInt(t.height * textureRegion.height);
            int evenW = (w & 1) == 0 ? w : w + 1;
            int evenH = (h & 1) == 0 ? h : h + 1;
            RectTransform rectTransform = GetRectTransform();
            Vector2 pivot = rectTransform.pivot;
            Rect r = rectTransform.rect;
            float qx = (0f - pivot.x) * r.width, qz = (w / (float)evenW - pivot.x) * r.width;
            float qy = (0f - pivot.y) * r.height, qw = (h / (float)evenH - pivot.y) * r.height;
            vertices.Clear();
            UIVertex vertex = UIVertex.defaultVertex;
            vertex.color = (Color32)GetColor();
            Rect uv = textureRegion;
            SpriteGeometry.AppendQuad(vertices, vertex, new Vector2(qx, qy), new Vector2(qz, qw),
                new Vector2(uv.x, uv.y), new Vector2(uv.x + uv.width, uv.y + uv.height));
        }
    }
}
