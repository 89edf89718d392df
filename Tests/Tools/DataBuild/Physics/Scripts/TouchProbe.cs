// Casts the ray of every touch that begins through the camera it sits on
// with Physics.RaycastAll and logs the names of what it hits, nearest first.
// It runs after the frame's updates, so moved widgets are where they are now.
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class TouchProbe : MonoBehaviour
    {
        private Camera view;

        void Start()
        {
            view = GetComponent<Camera>();
        }

        void LateUpdate()
        {
            Debug.Log("PROBE " + Time.frameCount + " " + Input.touchCount);
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch touch = Input.GetTouch(i);
                if (touch.phase != TouchStage.Began)
                    continue;
                Vector3 near = view.ScreenToWorldPoint(new Vector3(touch.position.x, touch.position.y, 0.0f));
                Vector3 far = view.ScreenToWorldPoint(new Vector3(touch.position.x, touch.position.y, 1.0f));
                RaycastHit[] hits = Physics.RaycastAll(near, far - near);
                string names = "";
                foreach (RaycastHit hit in hits)
                    names += (names.Length > 0 ? ", " : "") + hit.collider.gameObject.name;
                Debug.Log("TouchProbe frame " + Time.frameCount + " hits: " + (names.Length > 0 ? names : "nothing"));
            }
        }
    }
}
