// An immediate-mode GUI that takes every mouse press from a given frame on,
// as a full-screen button would.
using NuvraEngine;

namespace NuvraMouseTests
{
    public class MouseTakingGUI : MonoBehaviour
    {
        public int fromFrame = 1000000;

        void OnGUI()
        {
            Event current = Event.current;
            if (current.type == EventType.MouseDown && Time.frameCount >= fromFrame)
            {
                Debug.Log("MouseLog frame " + Time.frameCount + " GUI takes the press");
                current.Use();
            }
        }
    }
}
