// Makes a cube and a sphere from code in front of the main camera and logs
// what each got: its components in order, its mesh and the vertex count,
// its collider's size and the shader of its default material.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SamplePrimitiveProbe : MonoBehaviour
    {
        void Start()
        {
            Describe(GameObject.CreatePrimitive(PrimitiveType.Cube), new Vector3(-1.2f, 1.0f, 0.0f));
            Describe(GameObject.CreatePrimitive(PrimitiveType.Sphere), new Vector3(1.2f, 1.0f, 0.0f));
        }

        static void Describe(GameObject shape, Vector3 position)
        {
            shape.transform.position = position;
            string components = "";
            foreach (Component component in shape.GetComponents<Component>())
                components += (components.Length > 0 ? "," : "") + component.GetType().Name;
            Mesh mesh = shape.GetComponent<MeshFilter>().sharedMesh;
            string collider = "none";
            BoxCollider box = shape.GetComponent<BoxCollider>();
            SphereCollider sphere = shape.GetComponent<SphereCollider>();
            if (box != null) collider = "box " + box.size.x.ToString("0.00", CultureInfo.InvariantCulture);
            if (sphere != null) collider = "sphere " + sphere.radius.ToString("0.00", CultureInfo.InvariantCulture);
            Material material = shape.GetComponent<MeshRenderer>().sharedMaterial;
            string shader = material != null && material.shader != null ? material.shader.name : "none";
            Debug.Log("SamplePrimitiveProbe " + shape.name + " " + components + " mesh " + (mesh != null ? mesh.name : "none") +
                " vertices " + (mesh != null ? mesh.vertexCount : 0) + " collider " + collider + " shader " + shader);
        }
    }
}
