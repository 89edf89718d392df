using System.Collections.Generic;

namespace NuvraEngine.UI
{
    // Edits the finished vertices of the graphic on the same object.
    public interface IVertexEffect
    {
        void EditVertices(List<UIVertex> vertices);
    }
}
