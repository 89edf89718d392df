// Counts the "OnCanvasGroupChanged" messages its object receives.
namespace NuvraEngine.UI.PlayerFixture
{
    public class GroupChangeCounter : MonoBehaviour
    {
        public int changes;

        private void OnCanvasGroupChanged()
        {
            changes++;
        }
    }
}
