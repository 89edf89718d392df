// Sends the agent it sits on to where a touch lands: the ray through the
// touched screen point of the main camera meets the ground (y = 0), the
// nearest point of the NavMesh within a unit of it becomes the agent's
// destination. Logs the ground point, whether the agent took it, and where
// the agent stops.
using System.Globalization;
using NuvraEngine;

namespace NuvraNavigationTests
{
    public class TouchDestination : MonoBehaviour
    {
        private Camera view;
        private NavMeshAgent agent;
        private int sentFrame = -1;

        static string F(float value) { return value.ToString("0.0000", CultureInfo.InvariantCulture); }

        void Start()
        {
            view = GameObject.Find("Main Camera").GetComponent<Camera>();
            agent = GetComponent<NavMeshAgent>();
        }

        void Update()
        {
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch touch = Input.GetTouch(i);
                if (touch.phase == TouchStage.Began)
                    Send(touch.position);
            }
            if (sentFrame >= 0 && Time.frameCount > sentFrame && !agent.pathPending && agent.remainingDistance == 0.0f)
            {
                Vector3 p = transform.position;
                Debug.Log(name + " reached the touch frame " + Time.frameCount + " x " + F(p.x) + " y " + F(p.y) + " z " + F(p.z));
                sentFrame = -1;
            }
        }

        private void Send(Vector2 point)
        {
            Ray ray = view.ScreenPointToRay(new Vector3(point.x, point.y, 0.0f));
            Plane ground = new Plane(Vector3.up, 0.0f);
            float enter;
            if (!ground.Raycast(ray, out enter))
            {
                Debug.Log(name + " touch at " + F(point.x) + " " + F(point.y) + " misses the ground");
                return;
            }
            Vector3 onGround = ray.GetPoint(enter);
            NavMeshHit hit;
            bool onMesh = NavMesh.SamplePosition(onGround, out hit, 1.0f, -1);
            bool sent = onMesh && agent.SetDestination(hit.position);
            Debug.Log(name + " touch frame " + Time.frameCount + " at " + F(point.x) + " " + F(point.y) + " ground x " +
                      F(onGround.x) + " z " + F(onGround.z) + " sent " + sent);
            if (sent)
                sentFrame = Time.frameCount;
        }
    }
}
