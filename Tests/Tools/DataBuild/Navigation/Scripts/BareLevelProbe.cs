// In the scene without a navigation mesh: the static queries answer with
// the nothing-found hit, a path stays as it was, the triangulation is
// empty, and the scene's agent is not placed.
using NuvraEngine;

namespace NuvraNavigationTests
{
    public class BareLevelProbe : MonoBehaviour
    {
        void Start()
        {
            NavMeshHit hit;
            bool found = NavMesh.SamplePosition(new Vector3(1, 0, 1), out hit, 5.0f, -1);
            Debug.Log("Bare sample " + found + " position " + float.IsInfinity(hit.position.x) + " distance " +
                      float.IsInfinity(hit.distance) + " hit " + hit.hit);
            bool blocked = NavMesh.Raycast(Vector3.zero, new Vector3(5, 0, 0), out hit, -1);
            Debug.Log("Bare ray " + blocked + " distance " + float.IsInfinity(hit.distance));
            NavMeshPath path = new NavMeshPath();
            Debug.Log("Bare path " + NavMesh.CalculatePath(Vector3.zero, Vector3.one, -1, path) + " status " +
                      (int)path.status + " corners " + path.corners.Length);
            Debug.Log("Bare triangles " + NavMesh.CalculateTriangulation().indices.Length);
            NavMeshAgent lost = GameObject.Find("Lost").GetComponent<NavMeshAgent>();
            Debug.Log("Bare agent sent " + lost.SetDestination(Vector3.one) + " remaining " +
                      float.IsInfinity(lost.remainingDistance));
        }
    }
}
