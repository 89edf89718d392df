// Records the vertex list its graphic hands to the canvas renderer, after
// the graphic and every effect before it have filled it.
using System.Collections.Generic;
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public class VertexRecorder : MonoBehaviour, IVertexEffect
    {
        public readonly List<UIVertex> last = new List<UIVertex>();
        public int uploads;

        public void EditVertices(List<UIVertex> vertices)
        {
            uploads++;
            last.Clear();
            last.AddRange(vertices);
        }
    }
}
