// Holds a sprite graphic the scene stores with out-of-range fill settings.
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public class SpriteRepairProbe : MonoBehaviour
    {
        public SpriteGraphic repaired;
    }
}
