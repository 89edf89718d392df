// Four shadow copies, one along each diagonal: an outline.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class EdgeOutlineEffect : DropShadowEffect
    {
        public override void EditVertices(List<UIVertex> vertices)
        {
            if (!IsActive())
                return;
            Vector2 offset = ShadowOffset;
            VertexCopies.AddOutlineCopies(vertices, ShadowColor, MultiplyGraphicAlpha, offset.x, offset.y);
        }
    }
}
