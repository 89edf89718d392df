// Plants the forest terrain through the scripting API: two tree prototypes
// from the level's prefabs, 2,000 trees on a fixed pattern, a grass layer
// drawn from a texture made here, then moves the camera through the views
// the frames are taken from and adds trees in front of it. Each check logs
// one "forest planter:" line.
using NuvraEngine;

namespace NuvraTerrainTests
{
    public class ForestPlanter : MonoBehaviour
    {
        public GameObject pine;
        public GameObject oak;
        public Transform viewer;
        private Terrain m_Terrain;
        private Transform m_Camera;
        private int m_Frame;

        private static void Log(string text)
        {
            Debug.Log("forest planter: " + text);
        }

        // A grass tuft: opaque blades on a transparent ground.
        private static Texture2D MakeGrassTexture()
        {
            Texture2D texture = new Texture2D(32, 32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                {
                    int blade = x % 8;
                    float width = 3.5f * (1f - y / 32f);
                    bool inside = Mathf.Abs(blade - 3.5f) < width;
                    float shade = 0.5f + 0.5f * y / 32f;
                    texture.SetPixel(x, y, new Color(0.45f * shade, 0.8f * shade, 0.3f * shade, inside ? 1f : 0f));
                }
            texture.Apply();
            return texture;
        }

        private void Start()
        {
            m_Terrain = GetComponent<Terrain>();
            m_Camera = viewer;
            TerrainData data = m_Terrain.terrainData;

            TreePrototype pinePrototype = new TreePrototype();
            pinePrototype.prefab = pine;
            pinePrototype.bendFactor = 1f;
            TreePrototype oakPrototype = new TreePrototype();
            oakPrototype.prefab = oak;
            oakPrototype.bendFactor = 0.5f;
            data.treePrototypes = new TreePrototype[] { pinePrototype, oakPrototype };

            // 2,000 trees on a jittered grid of 50 x 40 over the terrain.
            TreeInstance[] trees = new TreeInstance[2000];
            for (int i = 0; i < trees.Length; ++i)
            {
                int column = i % 50, row = i / 50;
                float jitterX = Mathf.Repeat(column * 0.618f + row * 0.382f, 1f) - 0.5f;
                float jitterZ = Mathf.Repeat(column * 0.271f + row * 0.729f, 1f) - 0.5f;
                TreeInstance tree = new TreeInstance();
                tree.position = new Vector3((column + 0.5f + 0.6f * jitterX) / 50f, 0f, (row + 0.5f + 0.6f * jitterZ) / 40f);
                tree.index = (column + row) % 2;
                tree.widthScale = tree.index == 0 ? 1.2f : 2.2f;
                tree.heightScale = tree.index == 0 ? 3.5f : 2f;
                tree.color = Color.white;
                tree.lightmapColor = Color.white;
                trees[i] = tree;
            }
            data.treeInstances = trees;
            data.RecalculateTreePositions();
            Log("trees " + data.treeInstances.Length + " of " + data.treePrototypes.Length + " prototypes");

            DetailPrototype grass = new DetailPrototype();
            grass.prototypeTexture = MakeGrassTexture();
            grass.renderMode = DetailPrototypeMode.GrassBillboard;
            grass.minWidth = 0.8f;
            grass.maxWidth = 1.2f;
            grass.minHeight = 0.6f;
            grass.maxHeight = 1.0f;
            grass.healthyColor = new Color(0.6f, 1f, 0.5f, 1f);
            grass.dryColor = new Color(0.9f, 0.85f, 0.4f, 1f);
            data.detailPrototypes = new DetailPrototype[] { grass };
            data.SetDetailResolution(128, 8);
            int[,] counts = new int[48, 48];
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    counts[y, x] = 1 + (x + y) % 3;
            data.SetDetailLayer(40, 8, 0, counts);
            Log("detail " + data.detailWidth + " x " + data.detailHeight + ", layers at the grass "
                + data.GetSupportedLayers(40, 8, 4, 4).Length);

            m_Terrain.treeDistance = 120f;
            m_Terrain.treeBillboardDistance = 30f;
            m_Terrain.treeCrossFadeLength = 10f;
            m_Terrain.detailObjectDistance = 40f;
            Place(new Vector3(64f, 0f, 10f), 3f, 20f);
        }

        // The camera at a height above the ground below it, looking north and
        // down by pitch degrees.
        private void Place(Vector3 point, float height, float pitch)
        {
            float ground = m_Terrain.SampleHeight(point);
            m_Camera.position = new Vector3(point.x, ground + height, point.z);
            m_Camera.rotation = Quaternion.AngleAxis(pitch, Vector3.right);
        }

        private void Update()
        {
            ++m_Frame;
            if (m_Frame == 35)
                // High above the south edge: every tree is beyond the billboard distance.
                Place(new Vector3(64f, 0f, -70f), 45f, 25f);
            else if (m_Frame == 65)
                // Low over the south edge, level: the rows 30 to 40 units
                // ahead are inside the cross-fade band.
                Place(new Vector3(64f, 0f, 2f), 6f, 4f);
            else if (m_Frame == 95)
            {
                Place(new Vector3(64f, 0f, 10f), 3f, 20f);
            }
            else if (m_Frame == 100)
            {
                TerrainData data = m_Terrain.terrainData;
                int before = data.treeInstances.Length;
                for (int i = 0; i < 3; ++i)
                {
                    TreeInstance tree = new TreeInstance();
                    tree.position = new Vector3((62f + 2f * i) / 128f, 0.9f, 18f / 128f);
                    tree.index = 1;
                    tree.widthScale = 1f;
                    tree.heightScale = 1f;
                    tree.color = new Color(1f, 0.63f, 0.63f, 1f);
                    tree.lightmapColor = Color.white;
                    m_Terrain.AddTreeInstance(tree);
                }
                TreeInstance added = data.treeInstances[before];
                Log("added " + (data.treeInstances.Length - before) + " trees, the first at height "
                    + (added.position.y * data.size.y).ToString("0.00") + " where the ground is "
                    + m_Terrain.SampleHeight(new Vector3(62f, 0f, 18f)).ToString("0.00"));
            }
        }
    }
}
