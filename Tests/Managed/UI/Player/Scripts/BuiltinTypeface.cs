// Gives the text graphic on this object the engine's built-in face.
namespace NuvraEngine.UI.PlayerFixture
{
    public class BuiltinTypeface : MonoBehaviour
    {
        private void Awake()
        {
            GetComponent<TextGraphic>().Typeface = Resources.GetBuiltinResource<Font>("Arial.ttf");
        }
    }
}
