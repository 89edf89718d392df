// On the 3D level's second cube, which falls onto a scaled mesh floor: logs
// its landings and its height in every tenth frame. At its start it also
// makes a plane and a quad from code, far out of view, and casts rays onto
// both, which only their mesh colliders can answer.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class MeshProbe : MonoBehaviour
    {
        private int frames;

        void Start()
        {
            GameObject plane = GameObject.CreatePrimitive(PrimitiveType.Plane);
            plane.transform.position = new Vector3(-40, 0, 0);
            GameObject quad = GameObject.CreatePrimitive(PrimitiveType.Quad);
            quad.transform.position = new Vector3(-60, 0, 0);
            Cast("plane", new Vector3(-38, 5, 3), Vector3.down);
            Cast("quad", new Vector3(-60.2f, 0.3f, -4), Vector3.forward);
            Cast("past the plane", new Vector3(-46, 5, 0), Vector3.down);
        }

        void Cast(string what, Vector3 from, Vector3 direction)
        {
            RaycastHit hit;
            if (Physics.Raycast(from, direction, out hit, 100))
                Debug.Log("MeshProbe " + what + " ray hit " + hit.collider.gameObject.name + " at " +
                          hit.distance.ToString("0.000", CultureInfo.InvariantCulture));
            else
                Debug.Log("MeshProbe " + what + " ray missed");
        }

        void Update()
        {
            ++frames;
            if (frames % 10 == 0)
                Debug.Log("MeshProbe level frame " + frames + " height " +
                          transform.position.y.ToString("0.0000", CultureInfo.InvariantCulture));
        }

        void OnCollisionEnter(Collision collision)
        {
            Debug.Log("MeshProbe OnCollisionEnter " + collision.gameObject.name + " level frame " + frames);
        }
    }
}
