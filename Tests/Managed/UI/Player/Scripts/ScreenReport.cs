// Reports the screen size once, so the run's taps can be checked against it.
namespace NuvraEngine.UI.PlayerFixture
{
    public class ScreenReport : MonoBehaviour
    {
        private void Start()
        {
            Debug.Log("ui screen " + Screen.width + "x" + Screen.height);
        }
    }
}
