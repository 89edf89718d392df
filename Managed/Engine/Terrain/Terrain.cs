// The terrain component: a script behaviour that owns the engine's native
// terrain instance. The behaviour keeps every setting itself, makes the
// instance on first use and pushes its settings into it, and pushes a
// setting again whenever the instance holds a different value, so a script
// always reads back what it wrote.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Terrain : MonoBehaviour
    {
        // The one setting a level stores; the others start at their defaults.
        [SerializeField]
        private TerrainData m_TerrainData;
        private Material m_MaterialTemplate;
        private float m_TreeDistance = 5000f;
        private float m_TreeBillboardDistance = 50f;
        private float m_TreeCrossFadeLength = 5f;
        private int m_TreeMaximumFullLODCount = 50;
        private float m_DetailObjectDistance = 80f;
        private float m_DetailObjectDensity = 1f;
        private float m_HeightmapPixelError = 5f;
        private float m_BasemapDistance = 1000f;
        private int m_HeightmapMaximumLOD = 0;
        private bool m_CastShadows = true;
        private int m_LightmapIndex = -1;
        private int m_LightmapSize = 1024;
        private bool m_DrawTreesAndFoliage = true;
        private bool m_CollectDetailPatches = true;
        private IntPtr m_TerrainInstance;

        public Terrain()
        {
        }

        // The native instance, made (and given every setting) on first use.
        public IntPtr nativeInstance
        {
            get
            {
                MakeSureObjectIsAlive();
                if (m_TerrainInstance == IntPtr.Zero)
                {
                    m_TerrainInstance = Construct();
                    Internal_SetTerrainData(m_TerrainInstance, m_TerrainData);
                    Internal_SetTreeDistance(m_TerrainInstance, m_TreeDistance);
                    Internal_SetTreeBillboardDistance(m_TerrainInstance, m_TreeBillboardDistance);
                    Internal_SetTreeCrossFadeLength(m_TerrainInstance, m_TreeCrossFadeLength);
                    Internal_SetTreeMaximumFullLODCount(m_TerrainInstance, m_TreeMaximumFullLODCount);
                    Internal_SetDetailObjectDistance(m_TerrainInstance, m_DetailObjectDistance);
                    Internal_SetDetailObjectDensity(m_TerrainInstance, m_DetailObjectDensity);
                    Internal_SetHeightmapPixelError(m_TerrainInstance, m_HeightmapPixelError);
                    Internal_SetBasemapDistance(m_TerrainInstance, m_BasemapDistance);
                    Internal_SetHeightmapMaximumLOD(m_TerrainInstance, m_HeightmapMaximumLOD);
                    Internal_SetCastShadows(m_TerrainInstance, m_CastShadows);
                    Internal_SetLightmapIndex(m_TerrainInstance, m_LightmapIndex);
                    Internal_SetLightmapSize(m_TerrainInstance, m_LightmapSize);
                    Internal_SetDrawTreesAndFoliage(m_TerrainInstance, m_DrawTreesAndFoliage);
                    Internal_SetCollectDetailPatches(m_TerrainInstance, m_CollectDetailPatches);
                    Internal_SetMaterialTemplate(m_TerrainInstance, m_MaterialTemplate);
                }
                return m_TerrainInstance;
            }
            internal set { m_TerrainInstance = value; }
        }

        public TerrainData terrainData
        {
            get
            {
                if (Internal_GetTerrainData(nativeInstance) != m_TerrainData)
                    Internal_SetTerrainData(nativeInstance, m_TerrainData);
                return m_TerrainData;
            }
            set
            {
                m_TerrainData = value;
                Internal_SetTerrainData(nativeInstance, value);
            }
        }

        public Material materialTemplate
        {
            get
            {
                if (Internal_GetMaterialTemplate(nativeInstance) != m_MaterialTemplate)
                    Internal_SetMaterialTemplate(nativeInstance, m_MaterialTemplate);
                return m_MaterialTemplate;
            }
            set
            {
                m_MaterialTemplate = value;
                Internal_SetMaterialTemplate(nativeInstance, value);
            }
        }

        public float treeDistance
        {
            get
            {
                if (Internal_GetTreeDistance(nativeInstance) != m_TreeDistance)
                    Internal_SetTreeDistance(nativeInstance, m_TreeDistance);
                return m_TreeDistance;
            }
            set
            {
                m_TreeDistance = value;
                Internal_SetTreeDistance(nativeInstance, value);
            }
        }

        public float treeBillboardDistance
        {
            get
            {
                if (Internal_GetTreeBillboardDistance(nativeInstance) != m_TreeBillboardDistance)
                    Internal_SetTreeBillboardDistance(nativeInstance, m_TreeBillboardDistance);
                return m_TreeBillboardDistance;
            }
            set
            {
                m_TreeBillboardDistance = value;
                Internal_SetTreeBillboardDistance(nativeInstance, value);
            }
        }

        public float treeCrossFadeLength
        {
            get
            {
                if (Internal_GetTreeCrossFadeLength(nativeInstance) != m_TreeCrossFadeLength)
                    Internal_SetTreeCrossFadeLength(nativeInstance, m_TreeCrossFadeLength);
                return m_TreeCrossFadeLength;
            }
            set
            {
                m_TreeCrossFadeLength = value;
                Internal_SetTreeCrossFadeLength(nativeInstance, value);
            }
        }

        public int treeMaximumFullLODCount
        {
            get
            {
                if (Internal_GetTreeMaximumFullLODCount(nativeInstance) != m_TreeMaximumFullLODCount)
                    Internal_SetTreeMaximumFullLODCount(nativeInstance, m_TreeMaximumFullLODCount);
                return m_TreeMaximumFullLODCount;
            }
            set
            {
                m_TreeMaximumFullLODCount = value;
                Internal_SetTreeMaximumFullLODCount(nativeInstance, value);
            }
        }

        public float detailObjectDistance
        {
            get
            {
                if (Internal_GetDetailObjectDistance(nativeInstance) != m_DetailObjectDistance)
                    Internal_SetDetailObjectDistance(nativeInstance, m_DetailObjectDistance);
                return m_DetailObjectDistance;
            }
            set
            {
                m_DetailObjectDistance = value;
                Internal_SetDetailObjectDistance(nativeInstance, value);
            }
        }

        public float detailObjectDensity
        {
            get
            {
                if (Internal_GetDetailObjectDensity(nativeInstance) != m_DetailObjectDensity)
                    Internal_SetDetailObjectDensity(nativeInstance, m_DetailObjectDensity);
                return m_DetailObjectDensity;
            }
            set
            {
                m_DetailObjectDensity = value;
                Internal_SetDetailObjectDensity(nativeInstance, value);
            }
        }

        public float heightmapPixelError
        {
            get
            {
                if (Internal_GetHeightmapPixelError(nativeInstance) != m_HeightmapPixelError)
                    Internal_SetHeightmapPixelError(nativeInstance, m_HeightmapPixelError);
                return m_HeightmapPixelError;
            }
            set
            {
                m_HeightmapPixelError = value;
                Internal_SetHeightmapPixelError(nativeInstance, value);
            }
        }

        public float basemapDistance
        {
            get
            {
                if (Internal_GetBasemapDistance(nativeInstance) != m_BasemapDistance)
                    Internal_SetBasemapDistance(nativeInstance, m_BasemapDistance);
                return m_BasemapDistance;
            }
            set
            {
                m_BasemapDistance = value;
                Internal_SetBasemapDistance(nativeInstance, value);
            }
        }

        public int heightmapMaximumLOD
        {
            get
            {
                if (Internal_GetHeightmapMaximumLOD(nativeInstance) != m_HeightmapMaximumLOD)
                    Internal_SetHeightmapMaximumLOD(nativeInstance, m_HeightmapMaximumLOD);
                return m_HeightmapMaximumLOD;
            }
            set
            {
                m_HeightmapMaximumLOD = value;
                Internal_SetHeightmapMaximumLOD(nativeInstance, value);
            }
        }

        public bool castShadows
        {
            get
            {
                if (Internal_GetCastShadows(nativeInstance) != m_CastShadows)
                    Internal_SetCastShadows(nativeInstance, m_CastShadows);
                return m_CastShadows;
            }
            set
            {
                m_CastShadows = value;
                Internal_SetCastShadows(nativeInstance, value);
            }
        }

        public int lightmapIndex
        {
            get
            {
                if (Internal_GetLightmapIndex(nativeInstance) != m_LightmapIndex)
                    Internal_SetLightmapIndex(nativeInstance, m_LightmapIndex);
                return m_LightmapIndex;
            }
            set
            {
                m_LightmapIndex = value;
                Internal_SetLightmapIndex(nativeInstance, value);
            }
        }

        public int lightmapSize
        {
            get
            {
                if (Internal_GetLightmapSize(nativeInstance) != m_LightmapSize)
                    Internal_SetLightmapSize(nativeInstance, m_LightmapSize);
                return m_LightmapSize;
            }
            set
            {
                m_LightmapSize = value;
                Internal_SetLightmapSize(nativeInstance, value);
            }
        }

        public bool drawTreesAndFoliage
        {
            get
            {
                if (Internal_GetDrawTreesAndFoliage(nativeInstance) != m_DrawTreesAndFoliage)
                    Internal_SetDrawTreesAndFoliage(nativeInstance, m_DrawTreesAndFoliage);
                return m_DrawTreesAndFoliage;
            }
            set
            {
                m_DrawTreesAndFoliage = value;
                Internal_SetDrawTreesAndFoliage(nativeInstance, value);
            }
        }

        public bool collectDetailPatches
        {
            get
            {
                if (Internal_GetCollectDetailPatches(nativeInstance) != m_CollectDetailPatches)
                    Internal_SetCollectDetailPatches(nativeInstance, m_CollectDetailPatches);
                return m_CollectDetailPatches;
            }
            set
            {
                m_CollectDetailPatches = value;
                Internal_SetCollectDetailPatches(nativeInstance, value);
            }
        }

        public TerrainDrawFlags editorRenderFlags
        {
            get { return (TerrainDrawFlags)GetEditorRenderFlags(nativeInstance); }
            set { SetEditorRenderFlags(nativeInstance, (int)value); }
        }

        public float basemapDistanceAlias
        {
            get { return basemapDistance; }
            set { basemapDistance = value; }
        }

        public void AssignLightmapIndex(int value)
        {
            lightmapIndex = value;
        }

        public void OffsetLightmapIndex(int offset)
        {
            lightmapIndex = lightmapIndex + offset;
        }

        // The terrain's height under a world position, in world units above
        // the terrain's own origin.
        public float SampleHeight(Vector3 worldPosition)
        {
            return INTERNAL_CALL_Internal_SampleHeight(this, nativeInstance, ref worldPosition);
        }

        // Completes heights written with TerrainData.SetHeightsDelayLOD.
        public void ApplyDelayedHeightmapModification()
        {
            Internal_ApplyDelayedHeightmapModification(nativeInstance);
        }

        // Plants a tree (its height is taken from the ground).
        public void AddTreeInstance(TreeInstance instance)
        {
            INTERNAL_CALL_Internal_AddTreeInstance(this, nativeInstance, ref instance);
        }

        // Removes the trees of a prototype (-1: of any) within radius of a
        // position normalised to the terrain's size.
        public void RemoveTrees(Vector2 position, float radius, int prototypeIndex)
        {
            INTERNAL_CALL_Internal_RemoveTrees(this, nativeInstance, ref position, radius, prototypeIndex);
        }

        public void SetNeighbors(Terrain left, Terrain top, Terrain right, Terrain bottom)
        {
            IntPtr l = left != null ? left.nativeInstance : IntPtr.Zero;
            IntPtr t = top != null ? top.nativeInstance : IntPtr.Zero;
            IntPtr r = right != null ? right.nativeInstance : IntPtr.Zero;
            IntPtr b = bottom != null ? bottom.nativeInstance : IntPtr.Zero;
            Internal_SetNeighbors(nativeInstance, l, t, r, b);
        }

        public Vector3 GetPosition()
        {
            return Internal_GetPosition(nativeInstance);
        }

        // Drops every renderer the terrain keeps for its cameras.
        public void Flush()
        {
            Internal_Flush(nativeInstance);
        }

        internal void OnTerrainChanged(TerrainChangedFlags flags)
        {
            Internal_OnTerrainChanged(nativeInstance, (int)flags);
        }

        private void OnEnable()
        {
            Internal_OnEnable(nativeInstance);
        }

        private void OnDisable()
        {
            Internal_OnDisable(nativeInstance);
        }

        private void OnDestroy()
        {
            OnDisable();
            Cleanup(m_TerrainInstance);
            m_TerrainInstance = IntPtr.Zero;
        }

        public static extern Terrain activeTerrain
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern Terrain[] activeTerrains
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // A game object showing the asset as a terrain.
        public static GameObject CreateTerrainObject(TerrainData assignTerrain)
        {
            GameObject gameObject = new GameObject("Terrain", typeof(Terrain), typeof(TerrainCollider));
            Terrain terrain = gameObject.GetComponent(typeof(Terrain)) as Terrain;
            TerrainCollider collider = gameObject.GetComponent(typeof(TerrainCollider)) as TerrainCollider;
            collider.terrainData = assignTerrain;
            terrain.terrainData = assignTerrain;
            terrain.OnEnable();
            return gameObject;
        }

        // Re-enables every active terrain whose asset no longer lists it as a
        // user, and disables those without an asset.
        public static void RefreshTerrainDataUsers()
        {
            List<Terrain> terrains = new List<Terrain>(activeTerrains);
            foreach (Terrain terrain in terrains)
            {
                if (terrain.terrainData == null)
                {
                    terrain.OnDisable();
                }
                else if (!terrain.terrainData.HasUser(terrain.gameObject))
                {
                    terrain.OnDisable();
                    terrain.OnEnable();
                }
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void MakeSureObjectIsAlive();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern IntPtr Construct();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Cleanup(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern int GetEditorRenderFlags(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void SetEditorRenderFlags(IntPtr terrainInstance, int flags);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern TerrainData Internal_GetTerrainData(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetTerrainData(IntPtr terrainInstance, TerrainData value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern Material Internal_GetMaterialTemplate(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetMaterialTemplate(IntPtr terrainInstance, Material value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetTreeDistance(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetTreeDistance(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetTreeBillboardDistance(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetTreeBillboardDistance(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetTreeCrossFadeLength(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetTreeCrossFadeLength(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern int Internal_GetTreeMaximumFullLODCount(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetTreeMaximumFullLODCount(IntPtr terrainInstance, int value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetDetailObjectDistance(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetDetailObjectDistance(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetDetailObjectDensity(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetDetailObjectDensity(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetHeightmapPixelError(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetHeightmapPixelError(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern float Internal_GetBasemapDistance(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetBasemapDistance(IntPtr terrainInstance, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern int Internal_GetHeightmapMaximumLOD(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetHeightmapMaximumLOD(IntPtr terrainInstance, int value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern bool Internal_GetCastShadows(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetCastShadows(IntPtr terrainInstance, bool value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern int Internal_GetLightmapIndex(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetLightmapIndex(IntPtr terrainInstance, int value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern int Internal_GetLightmapSize(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetLightmapSize(IntPtr terrainInstance, int value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern bool Internal_GetDrawTreesAndFoliage(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetDrawTreesAndFoliage(IntPtr terrainInstance, bool value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern bool Internal_GetCollectDetailPatches(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetCollectDetailPatches(IntPtr terrainInstance, bool value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern float INTERNAL_CALL_Internal_SampleHeight(Terrain self, IntPtr terrainInstance, ref Vector3 worldPosition);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_ApplyDelayedHeightmapModification(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_AddTreeInstance(Terrain self, IntPtr terrainInstance, ref TreeInstance instance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_RemoveTrees(Terrain self, IntPtr terrainInstance, ref Vector2 position, float radius, int prototypeIndex);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_SetNeighbors(IntPtr terrainInstance, IntPtr left, IntPtr top, IntPtr right, IntPtr bottom);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern Vector3 Internal_GetPosition(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Flush(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_OnTerrainChanged(IntPtr terrainInstance, int flags);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_OnEnable(IntPtr terrainInstance);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_OnDisable(IntPtr terrainInstance);
    }
}
