// Drives the terrain of the scripted terrain level through the scripting API
// and logs what it sees, one "terrain probe:" line per check. A ball with a
// rigid body is dropped on the hills; at frame 70 the probe raises a square
// plateau in the middle of the terrain, which the frames after it show, and
// drops the ball again above it.
using System;
using System.Reflection;
using NuvraEngine;

namespace NuvraTerrainTests
{
    public class TerrainProbeData : ScriptableObject
    {
    }

    public class TerrainProbe : MonoBehaviour
    {
        private Terrain m_Terrain;
        private Terrain m_Doomed;
        private Rigidbody m_Ball;
        private const float kBallRadius = 0.5f;

        private static void Log(string text)
        {
            Debug.Log("terrain probe: " + text);
        }

        // The name of what the action raised, or "none".
        private static string Raised(Action action)
        {
            try
            {
                action();
                return "none";
            }
            catch (Exception e)
            {
                return e.GetType().Name + " \"" + e.Message + "\"";
            }
        }

        private void Start()
        {
            m_Terrain = GetComponent<Terrain>();
            TerrainData data = m_Terrain.terrainData;
            Log("active terrain is ours: " + (Terrain.activeTerrain == m_Terrain) + ", active count " + Terrain.activeTerrains.Length);
            Log("asset " + data.name + " " + data.heightmapWidth + " x " + data.heightmapHeight + ", size " + data.size.x + " " + data.size.y + " " + data.size.z);
            Log("layers " + data.alphamapLayers + ", alphamap " + data.alphamapResolution + ", textures " + data.allAlphamapTextures.Length);
            Log("defaults " + m_Terrain.treeDistance + " " + m_Terrain.treeBillboardDistance + " " + m_Terrain.treeCrossFadeLength + " "
                + m_Terrain.treeMaximumFullLODCount + " " + m_Terrain.detailObjectDistance + " " + m_Terrain.detailObjectDensity + " "
                + m_Terrain.heightmapPixelError + " " + m_Terrain.basemapDistance + " " + m_Terrain.heightmapMaximumLOD + " "
                + m_Terrain.castShadows + " " + m_Terrain.lightmapIndex + " " + m_Terrain.lightmapSize + " "
                + m_Terrain.drawTreesAndFoliage + " " + m_Terrain.collectDetailPatches);

            // The behaviour reads back what it was given, whatever the instance keeps.
            m_Terrain.lightmapSize = 512;
            m_Terrain.detailObjectDensity = 2f;
            Log("written back " + m_Terrain.lightmapSize + " " + m_Terrain.detailObjectDensity);
            m_Terrain.detailObjectDensity = 1f;
            m_Terrain.OffsetLightmapIndex(3);
            Log("lightmap index after offset 3: " + m_Terrain.lightmapIndex);
            m_Terrain.lightmapIndex = -1;

            // Height blocks and their bounds.
            int w = data.heightmapWidth;
            Log("set 0 x 0 at 0, 0: " + Raised(() => data.SetHeights(0, 0, new float[0, 0])));
            Log("set at -1, 0: " + Raised(() => data.SetHeights(-1, 0, new float[1, 1])));
            Log("set ending at the edge: " + Raised(() => data.SetHeights(w - 2, w - 2, data.GetHeights(w - 2, w - 2, 2, 2))));
            Log("set one past the edge: " + Raised(() => data.SetHeights(w - 1, 0, new float[1, 2])));
            Log("get one wider: " + Raised(() => data.GetHeights(0, 0, w + 1, 1)));
            Log("get negative size: " + Raised(() => data.GetHeights(5, 5, -1, 1)));
            Log("full rows: " + data.GetHeights(0, 0, w, 1).GetLength(1));
            Log("alphamaps at -1: " + Raised(() => data.GetAlphamaps(-1, 0, 1, 1)));
            Log("alphamaps one layer short: " + Raised(() => data.SetAlphamaps(0, 0, new float[2, 2, data.alphamapLayers - 1])));

            // A fresh asset, and one destroyed.
            TerrainData fresh = new TerrainData();
            Log("fresh asset " + fresh.heightmapWidth + " " + fresh.heightmapHeight + " " + fresh.alphamapResolution + " "
                + fresh.baseMapResolution + " " + fresh.detailResolution + " " + fresh.detailResolutionPerPatch);
            DetailPrototype detail = new DetailPrototype();
            Log("detail defaults " + detail.noiseSpread + " " + (int)detail.renderMode + " " + detail.minWidth + " " + detail.maxHeight
                + ", splat tile " + new SplatPrototype().tileSize.x);
            detail.maxWidth = 3f;
            fresh.detailPrototypes = new DetailPrototype[] { detail };
            Log("detail round trip " + fresh.detailPrototypes.Length + " " + fresh.detailPrototypes[0].maxWidth + " " + fresh.detailPrototypes[0].noiseSpread);
            // Detail layers: painted across patches, clamped, read back.
            Log("details before a resolution: " + fresh.GetSupportedLayers(0, 0, 8, 8).Length);
            fresh.SetDetailResolution(1024, 4);
            Log("detail resolution " + fresh.detailResolution + " per patch " + fresh.detailResolutionPerPatch);
            fresh.SetDetailResolution(64, 8);
            int[,] painted = new int[3, 20];
            for (int y = 0; y < 3; y++)
                for (int x = 0; x < 20; x++)
                    painted[y, x] = x == 19 ? 300 : x;
            fresh.SetDetailLayer(4, 6, 0, painted);
            int[,] read = fresh.GetDetailLayer(3, 6, 22, 3, 0);
            Log("detail layer read back " + read[0, 0] + " " + read[0, 1] + " " + read[1, 10] + " " + read[2, 20] + " " + read[2, 21]
                + ", layers " + fresh.GetSupportedLayers(0, 0, 64, 64).Length + ", far " + fresh.GetSupportedLayers(40, 40, 8, 8).Length);
            Log("paint an unknown layer: " + Raised(() => fresh.SetDetailLayer(0, 0, 3, new int[1, 1])));
            Log("null prototype: " + Raised(() => fresh.splatPrototypes = new SplatPrototype[] { null }));

            // Trees: a colour through bytes, an invalid prototype, removal.
            fresh.treePrototypes = new TreePrototype[] { new TreePrototype() };
            TreeInstance tree = new TreeInstance();
            tree.position = new Vector3(0.5f, 0.9f, 0.5f);
            tree.color = new Color(0.5f, 0.5f, 0.5f, 1f);
            tree.widthScale = 1f;
            tree.heightScale = 1f;
            fresh.AddTree(ref tree);
            TreeInstance back = fresh.treeInstances[0];
            Log("tree colour " + Mathf.RoundToInt(back.color.r * 255f) + " " + back.color.a + ", height " + back.position.y + ", count " + fresh.treeInstances.Length);
            tree.index = 5;
            fresh.AddTree(ref tree);
            Log("trees after an invalid prototype: " + fresh.treeInstances.Length);
            fresh.treeInstances = fresh.treeInstances;
            Log("removed far " + fresh.RemoveTrees(new Vector2(0f, 0f), 0.1f, -1) + ", near " + fresh.RemoveTrees(new Vector2(0.5f, 0.5f), 0.1f, -1)
                + ", left " + fresh.HasTreeInstances());
            Destroy(fresh);

            Tree treeComponent = new GameObject("Tree object").AddComponent<Tree>();
            treeComponent.data = ScriptableObject.CreateInstance<TerrainProbeData>();
            Log("tree data after a write: " + (treeComponent.data == null ? "null" : "set"));

            // A terrain made and destroyed, and an address no terrain has.
            GameObject other = new GameObject("Other terrain");
            m_Doomed = other.AddComponent<Terrain>();
            m_Doomed.terrainData = data;
            Log("two enabled: active is the newer " + (Terrain.activeTerrain == m_Doomed) + ", count " + Terrain.activeTerrains.Length);
            Destroy(other);

            GameObject forged = new GameObject("Forged terrain");
            Terrain forgedTerrain = forged.AddComponent<Terrain>();
            FieldInfo address = typeof(Terrain).GetField("m_TerrainInstance", BindingFlags.NonPublic | BindingFlags.Instance);
            IntPtr real = (IntPtr)address.GetValue(forgedTerrain);
            address.SetValue(forgedTerrain, new IntPtr(real.ToInt64() + 8));
            Log("forged address: " + Raised(() => forgedTerrain.Flush()));
            address.SetValue(forgedTerrain, real);
            Destroy(forged);

            Log("sample at the middle " + m_Terrain.SampleHeight(new Vector3(32f, 0f, 32f)).ToString("F3"));

            // The ball starts one unit above the ground at (20, 20).
            m_Ball = GameObject.Find("Ball").rigidbody;
            m_Ball.position = new Vector3(20f, m_Terrain.SampleHeight(new Vector3(20f, 0f, 20f)) + kBallRadius + 1f, 20f);
            Log("collider asset is the terrain's: " + (GetComponent<TerrainCollider>().terrainData == data));
        }

        // The ball's height above the ground under it, less its radius.
        private float BallClearance()
        {
            Vector3 at = m_Ball.position;
            return at.y - m_Terrain.SampleHeight(at) - kBallRadius;
        }

        private void LogRay(float x, float z)
        {
            RaycastHit hit;
            bool found = Physics.Raycast(new Vector3(x, 50f, z), Vector3.down, out hit, 100f);
            Log("ray down at " + x + ", " + z + ": " + (found ? hit.collider.GetType().Name + " at "
                + (hit.point.y - m_Terrain.SampleHeight(hit.point)).ToString("F3") + " from the ground" : "nothing"));
        }

        private void Update()
        {
            if (Time.frameCount == 5)
            {
                Log("destroyed terrain: " + Raised(() => { float d = m_Doomed.treeDistance; }));
                Log("active after destroying the newer: ours " + (Terrain.activeTerrain == m_Terrain) + ", count " + Terrain.activeTerrains.Length);
            }
            if (Time.frameCount == 60)
            {
                float clearance = BallClearance();
                Log("ball rests on the hills: " + (clearance > -0.02f && clearance < 0.1f));
                LogRay(40f, 40f);
                LogRay(10.5f, 50.25f);
                LogRay(80f, 10f);
            }
            if (Time.frameCount == 70)
            {
                RaiseHill();
                m_Ball.position = new Vector3(32f, 14f, 32f);
                m_Ball.velocity = Vector3.zero;
            }
            if (Time.frameCount == 140)
            {
                Log("ball on the plateau at " + m_Ball.position.y.ToString("F2") + ", clearance " + BallClearance().ToString("F2"));
                LogRay(32f, 32f);
            }
        }

        private void RaiseHill()
        {
            TerrainData data = m_Terrain.terrainData;
            float[,] heights = new float[17, 17];
            for (int y = 0; y < 17; y++)
                for (int x = 0; x < 17; x++)
                    heights[y, x] = 1f;
            data.SetHeights(24, 24, heights);
            Log("raised: sample at the middle " + m_Terrain.SampleHeight(new Vector3(32f, 0f, 32f)).ToString("F3")
                + ", read back " + data.GetHeights(32, 32, 1, 1)[0, 0]);
        }
    }
}
