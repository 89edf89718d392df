// A maskable graphic that draws the plain quad of its rect in its colour.
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public class TestQuad : StencilGraphic
    {
        protected TestQuad()
        {
        }
    }
}
