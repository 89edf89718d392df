// Hands the event hub to the mouse and keyboard processor for a case that
// takes the desktop's road: the touch processor is turned off, the desktop
// one made supported, and the probe selected first.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI.PlayerFixture
{
    public class DesktopSwitch : MonoBehaviour
    {
        public GameObject firstSelected;

        private void OnEnable()
        {
            foreach (TouchInputProcessor touch in FindObjectsOfType<TouchInputProcessor>())
                touch.enabled = false;
            foreach (DesktopInputProcessor desktop in FindObjectsOfType<DesktopInputProcessor>())
                desktop.ForceSupported = true;
            Debug.Log("ui desktop platform " + (int)Application.platform + ", takes key events " + TextEntryField.TakesKeyEvents);
        }

        private void Start()
        {
            if (UIEventHub.Current != null && firstSelected != null)
                UIEventHub.Current.SetSelectedObject(firstSelected);
        }
    }
}
