// Static batching: the meshes of unmoving objects merged into few large
// meshes, so objects that share a material draw in fewer calls. Each object
// keeps its renderer, which then draws its own range of the merged mesh.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class StaticBatchingUtility
    {
        public StaticBatchingUtility()
        {
        }

        // Every object with a mesh under the root (the whole scene for null).
        public static void Combine(GameObject staticBatchRoot)
        {
            StaticBatchCombiner.Combine(staticBatchRoot, false);
        }

        public static void Combine(GameObject[] gos, GameObject staticBatchRoot)
        {
            StaticBatchCombiner.Combine(gos, staticBatchRoot);
        }

        // A new mesh holding the vertices of every instance, placed by their
        // matrices, with the lightmap coordinates scaled and offset.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Mesh InternalCombineVertices(MeshSubsetCombineUtility.MeshInstance[] meshes,
            string meshName);

        // One submesh per element in the merged mesh, which then keeps no
        // readable copy.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InternalCombineIndices(MeshSubsetCombineUtility.SubMeshInstance[] submeshes,
            Mesh combinedMesh);
    }

    // The records the batcher hands to the native merge, laid out field
    // after field.
    internal class MeshSubsetCombineUtility
    {
        public struct MeshInstance
        {
            public int meshID;
            public Matrix4x4 matrix;
            public Vector4 lightmapTilingOffset;
        }

        public struct SubMeshInstance
        {
            public int meshID;
            public int vertexOffset;
            public int gameObjectID;
            public int subMeshIndex;
            public Matrix4x4 matrix;
        }
    }

    internal class StaticBatchCombiner
    {
        // A batch ends before it would pass this many vertices.
        private const int MaxVerticesInBatch = 64000;

        public static void Combine(GameObject staticBatchRoot)
        {
            Combine(staticBatchRoot, false);
        }

        public static void Combine(GameObject staticBatchRoot, bool onlyStatic)
        {
            Object[] all = Object.FindObjectsOfType(typeof(GameObject));
            List<GameObject> chosen = new List<GameObject>();
            foreach (Object o in all)
            {
                GameObject go = o as GameObject;
                if (go == null) continue;
                if (staticBatchRoot != null && !go.transform.IsChildOf(staticBatchRoot.transform)) continue;
                if (onlyStatic && !go.isStaticBatchable) continue;
                chosen.Add(go);
            }
            Combine(chosen.ToArray(), staticBatchRoot);
        }

        public static void Combine(GameObject[] gameObjects, GameObject staticBatchRoot)
        {
            Matrix4x4 batchMatrix = Matrix4x4.identity;
            Transform rootTransform = null;
            if (staticBatchRoot != null)
            {
                batchMatrix = staticBatchRoot.transform.worldToLocalMatrix;
                rootTransform = staticBatchRoot.transform;
            }
            int batchIndex = 0;
            int verticesInBatch = 0;
            List<MeshSubsetCombineUtility.MeshInstance> meshes = new List<MeshSubsetCombineUtility.MeshInstance>();
            List<MeshSubsetCombineUtility.SubMeshInstance> subMeshes = new List<MeshSubsetCombineUtility.SubMeshInstance>();
            List<GameObject> subMeshObjects = new List<GameObject>();

            Array.Sort(gameObjects, new BatchOrderComparer());
            foreach (GameObject go in gameObjects)
            {
                MeshFilter filter = go.GetComponent(typeof(MeshFilter)) as MeshFilter;
                if (filter == null) continue;
                Mesh mesh = filter.sharedMesh;
                if (mesh == null || !mesh.canAccess) continue;
                Renderer renderer = filter.renderer;
                if (renderer == null || !renderer.enabled || renderer.staticBatchIndex != 0) continue;

                if (verticesInBatch + mesh.vertexCount > MaxVerticesInBatch)
                {
                    MakeBatch(meshes, subMeshes, subMeshObjects, rootTransform, batchIndex++);
                    meshes.Clear();
                    subMeshes.Clear();
                    subMeshObjects.Clear();
                    verticesInBatch = 0;
                }

                MeshSubsetCombineUtility.MeshInstance instance = new MeshSubsetCombineUtility.MeshInstance();
                instance.meshID = mesh.GetInstanceID();
                instance.matrix = batchMatrix * filter.transform.localToWorldMatrix;
                instance.lightmapTilingOffset = renderer.lightmapTilingOffset;
                meshes.Add(instance);

                Material[] materials = renderer.sharedMaterials;
                int subMeshCount = mesh.subMeshCount;
                if (materials.Length > subMeshCount)
                {
                    Debug.LogWarning("Mesh has more materials (" + materials.Length + ") than subsets (" + subMeshCount +
                                     "); the extra materials are removed from the renderer of '" + go.name + "'");
                    Material[] kept = new Material[subMeshCount];
                    Array.Copy(materials, kept, subMeshCount);
                    renderer.sharedMaterials = kept;
                    materials = kept;
                }
                int used = Math.Min(materials.Length, subMeshCount);
                for (int i = 0; i < used; ++i)
                {
                    MeshSubsetCombineUtility.SubMeshInstance sub = new MeshSubsetCombineUtility.SubMeshInstance();
                    sub.meshID = instance.meshID;
                    sub.vertexOffset = verticesInBatch;
                    sub.gameObjectID = go.GetInstanceID();
                    sub.subMeshIndex = i;
                    sub.matrix = instance.matrix;
                    subMeshes.Add(sub);
                    subMeshObjects.Add(go);
                }
                verticesInBatch += mesh.vertexCount;
            }
            MakeBatch(meshes, subMeshes, subMeshObjects, rootTransform, batchIndex);
        }

        // A single object is left as it is.
        private static void MakeBatch(List<MeshSubsetCombineUtility.MeshInstance> meshes,
            List<MeshSubsetCombineUtility.SubMeshInstance> subMeshes, List<GameObject> subMeshObjects,
            Transform staticBatchRootTransform, int batchIndex)
        {
            if (meshes.Count < 2) return;
            string name = "Combined Mesh" + " (root: " + RootName(staticBatchRootTransform) + ")";
            if (batchIndex > 0) name += " " + (batchIndex + 1);
            Mesh merged = StaticBatchingUtility.InternalCombineVertices(meshes.ToArray(), name);
            StaticBatchingUtility.InternalCombineIndices(subMeshes.ToArray(), merged);
            for (int k = 0; k < subMeshes.Count; ++k)
            {
                GameObject go = subMeshObjects[k];
                MeshFilter filter = go.GetComponent(typeof(MeshFilter)) as MeshFilter;
                filter.sharedMesh = merged;
                Renderer renderer = filter.renderer;
                renderer.SetSubsetIndex(subMeshes[k].subMeshIndex, k);
                renderer.staticBatchRootTransform = staticBatchRootTransform;
                // Off and on again: the renderer registers anew with the merged mesh.
                renderer.enabled = false;
                renderer.enabled = true;
            }
        }

        private static string RootName(Transform root)
        {
            return root != null ? root.name : "scene";
        }

        internal class BatchOrderComparer : IComparer
        {
            public BatchOrderComparer()
            {
            }

            public int Compare(object a, object b)
            {
                if (a == b) return 0;
                Renderer ra = GetRenderer(a as GameObject);
                Renderer rb = GetRenderer(b as GameObject);
                int c = GetMaterialID(ra).CompareTo(GetMaterialID(rb));
                return c != 0 ? c : GetLightmapIndex(ra).CompareTo(GetLightmapIndex(rb));
            }

            private static Renderer GetRenderer(GameObject go)
            {
                if (go == null) return null;
                MeshFilter filter = go.GetComponent(typeof(MeshFilter)) as MeshFilter;
                return filter != null ? filter.renderer : null;
            }

            private static int GetMaterialID(Renderer r)
            {
                if (r == null || r.sharedMaterial == null) return 0;
                return r.sharedMaterial.GetInstanceID();
            }

            private static int GetLightmapIndex(Renderer r)
            {
                return r == null ? -1 : r.lightmapIndex;
            }
        }
    }
}
