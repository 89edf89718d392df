// On the 3D level's second cube, which falls onto a scaled mesh floor: logs
// its landings and its height in every tenth frame. At its start it also
// makes a plane and a quad from code, far out of view, and casts rays onto
// both, which only their mesh colliders can answer, and builds a 4 x 4
// floor mesh of its own whose texture coordinates a ray reads back through
// its mesh collider, as triangles and as a hull.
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
            TextureFloor();
            new GameObject("WheelProbe").AddComponent<WheelProbe>();
            new GameObject("ClothProbe").AddComponent<ClothProbe>();
        }

        // Two triangles that share no vertex; the texture coordinate is the
        // place over the floor, x / 4 and z / 4.
        void TextureFloor()
        {
            GameObject floor = new GameObject("TexFloor");
            floor.transform.position = new Vector3(-80, 0, 0);
            Mesh mesh = new Mesh();
            mesh.name = "TexMesh";
            mesh.vertices = new Vector3[] { new Vector3(0, 0, 0), new Vector3(0, 0, 4), new Vector3(4, 0, 0),
                                            new Vector3(4, 0, 0), new Vector3(0, 0, 4), new Vector3(4, 0, 4) };
            mesh.uv = new Vector2[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 0),
                                      new Vector2(1, 0), new Vector2(0, 1), new Vector2(1, 1) };
            mesh.triangles = new int[] { 0, 1, 2, 3, 4, 5 };
            MeshCollider collider = floor.AddComponent<MeshCollider>();
            collider.sharedMesh = mesh;
            ReadTexture(collider);
            collider.convex = true;
            ReadTexture(collider);
        }

        void ReadTexture(MeshCollider collider)
        {
            RaycastHit hit;
            if (!Physics.Raycast(new Vector3(-77, 5, 3), Vector3.down, out hit, 100))
            {
                Debug.Log("MeshProbe texture ray missed");
                return;
            }
            Debug.Log("MeshProbe texture ray hit " + collider.sharedMesh.name + " convex " + collider.convex +
                      " texCoord " + Pair(hit.texCoord) + " texCoord2 " + Pair(hit.texCoord2) + " lightmapCoord " +
                      Pair(hit.lightmapCoord) + " triangle " + hit.triangleIndex);
        }

        static string Pair(Vector2 v)
        {
            return "(" + v.x.ToString("0.000", CultureInfo.InvariantCulture) + ", " +
                   v.y.ToString("0.000", CultureInfo.InvariantCulture) + ")";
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
