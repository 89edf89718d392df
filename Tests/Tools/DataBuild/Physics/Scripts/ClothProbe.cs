// Far out of the 3D level's view: a 9 x 9 flag of interactive cloth drops
// from 2 m onto a sphere collider of radius 1 and comes to rest draped over
// it; a second flag that can tear is ripped apart by an impulse at its
// centre; a skinned cloth is made and faded out; a flag falls from 3 m onto
// a plane's mesh collider and another onto a terrain collider whose
// heights are set by script; a cloth of two layers falls onto a box with
// self-collision on. In view, a small flag drawn with the cube's material
// falls over a ball on the floor. Logs the cloth's parameters as the engine
// clamped them, the particle arrays' lengths, and the flags' heights every
// 20 frames.
using System.Globalization;
using NuvraEngine;


namespace NuvraPhysicsTests
{
    public class ClothProbe : MonoBehaviour
    {
        private const int Side = 9;
        private InteractiveCloth draped;
        private InteractiveCloth torn;
        private Vector3 sphereCentre = new Vector3(-100, 0, 0);
        private int frames;

        static string F(float value)
        {
            return value.ToString("0.000", CultureInfo.InvariantCulture);
        }

        static Mesh Grid(float size)
        {
            Mesh mesh = new Mesh();
            mesh.name = "FlagMesh";
            Vector3[] vertices = new Vector3[Side * Side];
            Vector3[] normals = new Vector3[Side * Side];
            Vector2[] uv = new Vector2[Side * Side];
            for (int z = 0; z < Side; ++z)
                for (int x = 0; x < Side; ++x)
                {
                    int i = z * Side + x;
                    vertices[i] = new Vector3((x / (float)(Side - 1) - 0.5f) * size, 0,
                                              (z / (float)(Side - 1) - 0.5f) * size);
                    normals[i] = Vector3.up;
                    uv[i] = new Vector2(x / (float)(Side - 1), z / (float)(Side - 1));
                }
            int[] triangles = new int[(Side - 1) * (Side - 1) * 6];
            int t = 0;
            for (int z = 0; z < Side - 1; ++z)
                for (int x = 0; x < Side - 1; ++x)
                {
                    int i = z * Side + x;
                    triangles[t++] = i; triangles[t++] = i + Side; triangles[t++] = i + 1;
                    triangles[t++] = i + 1; triangles[t++] = i + Side; triangles[t++] = i + Side + 1;
                }
            mesh.vertices = vertices;
            mesh.normals = normals;
            mesh.uv = uv;
            mesh.triangles = triangles;
            return mesh;
        }

        static InteractiveCloth Flag(string name, Vector3 position, float tearFactor)
        {
            GameObject flag = new GameObject(name);
            flag.transform.position = position;
            InteractiveCloth cloth = flag.AddComponent<InteractiveCloth>();
            ClothRenderer renderer = flag.AddComponent<ClothRenderer>();
            // Out of the camera's view: the flags must simulate unseen.
            renderer.pauseWhenNotVisible = false;
            cloth.tearFactor = tearFactor;
            cloth.thickness = 0.05f;
            cloth.mesh = Grid(3.0f);
            return cloth;
        }

        void Start()
        {
            GameObject sphere = new GameObject("ClothSphere");
            sphere.transform.position = sphereCentre;
            sphere.AddComponent<SphereCollider>().radius = 1;

            draped = Flag("Flag", sphereCentre + new Vector3(0, 2, 0), 0);
            Debug.Log("ClothProbe flag particles " + draped.vertices.Length + " normals " + draped.normals.Length +
                      " renderer " + (draped.GetComponent<ClothRenderer>() != null));
            // The parameters as the engine keeps them: out-of-range values
            // are logged and replaced, the others stored as given.
            draped.thickness = -1;
            float thickness = draped.thickness;
            draped.thickness = 0.05f;
            draped.stretchingStiffness = 2;
            draped.bendingStiffness = -0.5f;
            float bending = draped.bendingStiffness;
            draped.bendingStiffness = 0.5f;
            draped.friction = 3;
            draped.density = 0;
            float density = draped.density;
            draped.density = 1;
            draped.attachmentResponse = -1;
            Debug.Log("ClothProbe clamped thickness " + F(thickness) + " stretching " + F(draped.stretchingStiffness) +
                      " bending " + F(bending) + " friction " + F(draped.friction) + " density " + F(density) +
                      " attachmentResponse " + F(draped.attachmentResponse));
            draped.damping = 0.2f;

            torn = Flag("TornFlag", new Vector3(-110, 0.5f, 0), 0.5f);
            GameObject post = new GameObject("ClothPost");
            post.transform.position = new Vector3(-111.5f, 0.5f, 0);
            BoxCollider postBox = post.AddComponent<BoxCollider>();
            postBox.size = new Vector3(0.2f, 0.2f, 3.2f);
            torn.AttachToCollider(postBox);
            torn.useGravity = false;
            Debug.Log("ClothProbe tearable particles " + torn.vertices.Length + " teared " + torn.isTeared);
            SkinnedCape();
            VisibleFlag();
            MeshFloorAndLayers();
        }

        // A flag over a plane primitive, whose collider is a mesh collider;
        // and two 5 x 5 layers 0.5 m apart in one cloth over a box, kept a
        // thickness (0.1) apart by self-collision when they land.
        void MeshFloorAndLayers()
        {
            GameObject plane = GameObject.CreatePrimitive(PrimitiveType.Plane);
            plane.name = "ClothMeshFloor";
            plane.transform.position = new Vector3(-130, 0, 0);
            Debug.Log("ClothProbe mesh floor collider " + (plane.GetComponent<MeshCollider>() != null));
            meshFlag = Flag("MeshFlag", new Vector3(-130, 3, 0), 0);

            // A terrain 8 m square from (-154, 0, -4), flat at half its
            // height of 1 m: 0.5 m up.
            TerrainData data = new TerrainData();
            data.heightmapResolution = 17;
            data.size = new Vector3(8, 1, 8);
            // The heightmap may round the resolution asked for: fill what it has.
            int side = data.heightmapWidth;
            float[,] heights = new float[side, side];
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    heights[y, x] = 0.5f;
            data.SetHeights(0, 0, heights);
            GameObject ground = new GameObject("ClothTerrain");
            ground.transform.position = new Vector3(-154, 0, -4);
            ground.AddComponent<TerrainCollider>().terrainData = data;
            terrainFlag = Flag("TerrainFlag", new Vector3(-150, 3, 0), 0);

            GameObject box = new GameObject("ClothLayersBox");
            box.transform.position = new Vector3(-140, -0.5f, 0);
            box.AddComponent<BoxCollider>().size = new Vector3(4, 1, 4);
            GameObject layers = new GameObject("ClothLayers");
            layers.transform.position = new Vector3(-140, 0.5f, 0);
            layered = layers.AddComponent<InteractiveCloth>();
            ClothRenderer renderer = layers.AddComponent<ClothRenderer>();
            renderer.pauseWhenNotVisible = false;
            layered.thickness = 0.1f;
            layered.selfCollision = true;
            layered.mesh = Layers();
        }

        // Two square layers of 5 x 5 vertices, 2 m wide, at y = 0 and 0.5.
        static Mesh Layers()
        {
            const int n = 5;
            Mesh mesh = new Mesh();
            mesh.name = "LayersMesh";
            Vector3[] vertices = new Vector3[2 * n * n];
            Vector3[] normals = new Vector3[2 * n * n];
            int[] triangles = new int[2 * (n - 1) * (n - 1) * 6];
            int t = 0;
            for (int layer = 0; layer < 2; ++layer)
            {
                int first = layer * n * n;
                for (int z = 0; z < n; ++z)
                    for (int x = 0; x < n; ++x)
                    {
                        vertices[first + z * n + x] = new Vector3(x * 0.5f - 1, layer * 0.5f, z * 0.5f - 1);
                        normals[first + z * n + x] = Vector3.up;
                    }
                for (int z = 0; z < n - 1; ++z)
                    for (int x = 0; x < n - 1; ++x)
                    {
                        int i = first + z * n + x;
                        triangles[t++] = i; triangles[t++] = i + n; triangles[t++] = i + 1;
                        triangles[t++] = i + 1; triangles[t++] = i + n; triangles[t++] = i + n + 1;
                    }
            }
            mesh.vertices = vertices;
            mesh.normals = normals;
            mesh.triangles = triangles;
            return mesh;
        }

        private InteractiveCloth meshFlag;
        private InteractiveCloth terrainFlag;
        private InteractiveCloth layered;

        // In the camera's view, beside the resting cube: a small flag falls
        // over a ball on the floor, drawn with the cube's material.
        void VisibleFlag()
        {
            GameObject ball = new GameObject("ClothBall");
            ball.transform.position = new Vector3(1.3f, 0.5f, 1.0f);
            ball.AddComponent<SphereCollider>().radius = 0.5f;
            GameObject flag = new GameObject("ShownFlag");
            flag.transform.position = new Vector3(1.3f, 1.6f, 1.0f);
            InteractiveCloth cloth = flag.AddComponent<InteractiveCloth>();
            ClothRenderer renderer = flag.AddComponent<ClothRenderer>();
            GameObject cube = GameObject.Find("Cube");
            if (cube != null)
                renderer.sharedMaterial = cube.GetComponent<MeshRenderer>().sharedMaterial;
            cloth.thickness = 0.03f;
            cloth.bendingStiffness = 0.3f;
            cloth.damping = 0.1f;
            cloth.mesh = Grid(1.4f);
            shown = cloth;
        }

        private InteractiveCloth shown;

        // A skinned cloth next to a skinned mesh renderer: one coefficient
        // per particle, a wrong count refused with its message, the scales
        // stored as given, and a fade out over no time disabling it.
        void SkinnedCape()
        {
            GameObject cape = new GameObject("Cape");
            cape.transform.position = new Vector3(-120, 2, 0);
            SkinnedMeshRenderer skin = cape.AddComponent<SkinnedMeshRenderer>();
            skin.sharedMesh = Grid(1.0f);
            SkinnedCloth cloth = cape.AddComponent<SkinnedCloth>();
            ClothSkinningCoefficient[] coefficients = cloth.coefficients;
            Debug.Log("ClothProbe skinned coefficients " + coefficients.Length + " maxDistance " +
                      F(coefficients[0].maxDistance) + " sphere " + F(coefficients[0].collisionSphereRadius));
            cloth.coefficients = new ClothSkinningCoefficient[3];
            coefficients[5].maxDistance = 0.25f;
            cloth.coefficients = coefficients;
            cloth.worldVelocityScale = -2;
            cloth.worldAccelerationScale = 3;
            Debug.Log("ClothProbe skinned set maxDistance " + F(cloth.coefficients[5].maxDistance) + " scales " +
                      F(cloth.worldVelocityScale) + " " + F(cloth.worldAccelerationScale));
            skinned = cloth;
            skinned.SetEnabledFading(false, 0);
        }

        private SkinnedCloth skinned;

        void Update()
        {
            ++frames;
            if (frames == 3)
                Debug.Log("ClothProbe skinned after fading out enabled " + skinned.enabled);
            if (frames == 10)
                torn.AddForceAtPosition(new Vector3(0, 0, 60), new Vector3(-110, 0.5f, 0), 0.6f, ForceMode.VelocityChange);
            if (frames % 20 != 0)
                return;
            Vector3[] vertices = draped.vertices;
            float lowest = float.MaxValue, highest = float.MinValue, nearest = float.MaxValue;
            for (int i = 0; i < vertices.Length; ++i)
            {
                lowest = Mathf.Min(lowest, vertices[i].y);
                highest = Mathf.Max(highest, vertices[i].y);
                nearest = Mathf.Min(nearest, Vector3.Distance(vertices[i], sphereCentre));
            }
            Vector3 centre = vertices[(Side / 2) * Side + Side / 2];
            Debug.Log("ClothProbe level frame " + frames + " centre " + F(centre.x + 100) + " " + F(centre.y) + " " +
                      F(centre.z) + " lowest " + F(lowest) + " highest " + F(highest) + " nearest " + F(nearest));
            Vector3[] shownVertices = shown.vertices;
            float shownLowest = float.MaxValue;
            for (int i = 0; i < shownVertices.Length; ++i)
                shownLowest = Mathf.Min(shownLowest, shownVertices[i].y);
            Debug.Log("ClothProbe shown level frame " + frames + " centre y " +
                      F(shownVertices[(Side / 2) * Side + Side / 2].y) + " lowest " + F(shownLowest));
            Debug.Log("ClothProbe torn level frame " + frames + " teared " + torn.isTeared + " particles " +
                      torn.vertices.Length);
            Vector3[] meshVertices = meshFlag.vertices;
            float meshLowest = float.MaxValue, meshHighest = float.MinValue;
            for (int i = 0; i < meshVertices.Length; ++i)
            {
                meshLowest = Mathf.Min(meshLowest, meshVertices[i].y);
                meshHighest = Mathf.Max(meshHighest, meshVertices[i].y);
            }
            Debug.Log("ClothProbe mesh floor frame " + frames + " lowest " + F(meshLowest) + " highest " +
                      F(meshHighest));
            Vector3[] terrainVertices = terrainFlag.vertices;
            float terrainLowest = float.MaxValue, terrainHighest = float.MinValue;
            for (int i = 0; i < terrainVertices.Length; ++i)
            {
                terrainLowest = Mathf.Min(terrainLowest, terrainVertices[i].y);
                terrainHighest = Mathf.Max(terrainHighest, terrainVertices[i].y);
            }
            Debug.Log("ClothProbe terrain frame " + frames + " lowest " + F(terrainLowest) + " highest " +
                      F(terrainHighest));
            // The centre vertex of each layer (the cloth's particles keep the
            // mesh's order: its 50 positions are all distinct).
            Vector3[] layerVertices = layered.vertices;
            Debug.Log("ClothProbe layers frame " + frames + " lower " + F(layerVertices[12].y) + " upper " +
                      F(layerVertices[37].y));
        }
    }
}
