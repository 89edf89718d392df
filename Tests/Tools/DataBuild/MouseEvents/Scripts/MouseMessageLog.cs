// Logs every mouse message its game object receives, one line each with the
// frame and the object's name.
using NuvraEngine;

namespace NuvraMouseTests
{
    public class MouseMessageLog : MonoBehaviour
    {
        void OnMouseEnter() { Log("enter"); }
        void OnMouseOver() { Log("over"); }
        void OnMouseExit() { Log("exit"); }
        void OnMouseDown() { Log("down"); }
        void OnMouseDrag() { Log("drag"); }
        void OnMouseUpAsButton() { Log("upAsButton"); }
        void OnMouseUp() { Log("up"); }

        private void Log(string message)
        {
            Debug.Log("MouseLog frame " + Time.frameCount + " " + gameObject.name + " " + message);
        }
    }
}
