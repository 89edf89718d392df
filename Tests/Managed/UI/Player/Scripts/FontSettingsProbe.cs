// Holds font settings stored in the scene and prints them as loaded.
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public class FontSettingsProbe : MonoBehaviour
    {
        public FontSettings stored = FontSettings.DefaultBlock;

        private void Start()
        {
            Debug.Log("ui font settings loaded: size " + stored.TextSize + ", auto " + stored.AutoSizeMin + ".." + stored.AutoSizeMax +
                ", line height " + stored.LineHeightScale);
        }
    }
}
