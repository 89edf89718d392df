// Copies each vertex's position into its second texture coordinate.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class PositionToUvEffect : GraphicEffectBase
    {
        public override void EditVertices(List<UIVertex> vertices)
        {
            if (!IsActive())
                return;
            for (int i = 0; i < vertices.Count; ++i)
            {
                UIVertex v = vertices[i];
                v.uv1 = new Vector2(v.position.x, v.position.y);
                vertices[i] = v;
            }
        }
    }
}
