// The persistent class ids of the engine: the id that every serialized file
// stores with each object and that each object carries in its packed word.
// The table below is the engine's fixed list of classes, with their base
// class, whether they are abstract, whose registration step records them and
// which phase callbacks they supply. Class registration checks each class
// against it at compile time, so an id, a name or a base cannot drift from
// what stored files expect.
#pragma once

#include <cstdint>
#include <string_view>

// Class ids by class name: ClassID::Transform is 4.
namespace ClassID
{
// The values are the numbers held in stored files, so an entry must not be renumbered and a
// removed id must not be reused. The table below spells its ids as plain numbers rather than with
// these names, so a new class needs both an entry here and a row there. The gaps, such as 7, 10
// and 14, have no row, and looking them up gives null. The enum is unscoped inside a namespace, so
// its values convert to int without a cast while the names stay qualified.
enum : int
{
    // Zero is a real class, so it cannot stand for "no class"; the base column uses -1 for that.
    Object = 0,
    GameObject = 1,
    // Not abstract in the table, although many classes derive from it; Behaviour, one step further
    // down, is abstract.
    Component = 2,
    // Base of the managers SceneSettings, RenderSettings, HaloManager, LightmapSettings and
    // NavMeshSettings; the other concrete managers derive from GlobalGameManager instead.
    LevelGameManager = 3,
    Transform = 4,
    TimeManager = 5,
    GlobalGameManager = 6,
    Behaviour = 8,
    // Derives directly from Object, so the managers do not have EditorExtension among their bases,
    // unlike components and named objects.
    GameManager = 9,
    AudioManager = 11,
    ParticleAnimator = 12,
    InputManager = 13,
    EllipsoidParticleEmitter = 15,
    Pipeline = 17,
    // The common base of GameObject, Component and NamedObject. Its id is higher than those of the
    // first two, so ascending id order does not put a base before its derived classes.
    EditorExtension = 18,
    Physics2DSettings = 19,
    Camera = 20,
    Material = 21,
    MeshRenderer = 23,
    Renderer = 25,
    ParticleRenderer = 26,
    Texture = 27,
    Texture2D = 28,
    SceneSettings = 29,
    GraphicsSettings = 30,
    MeshFilter = 33,
    OcclusionPortal = 41,
    Mesh = 43,
    Skybox = 45,
    QualitySettings = 47,
    // Derives from TextAsset, whose id is one higher; CGProgram and MonoScript share that base.
    Shader = 48,
    TextAsset = 49,
    Rigidbody2D = 50,
    // Derives from Behaviour, whereas the 3D Collider derives directly from Component, so code
    // that handles Behaviours covers only the 2D kind. Joint2D and Joint differ in the same way.
    Collider2D = 53,
    Rigidbody = 54,
    PhysicsManager = 55,
    Collider = 56,
    Joint = 57,
    CircleCollider2D = 58,
    HingeJoint = 59,
    PolygonCollider2D = 60,
    BoxCollider2D = 61,
    PhysicsMaterial2D = 62,
    MeshCollider = 64,
    BoxCollider = 65,
    EdgeCollider2D = 68,
    // An abstract step between Collider2D and PolygonCollider2D only; EdgeCollider2D derives from
    // Collider2D directly.
    PolygonColliderBase2D = 69,
    ComputeShader = 72,
    // Its base is Motion, id 207, which the same animation module registers.
    AnimationClip = 74,
    ConstantForce = 75,
    WorldParticleCollider = 76,
    TagManager = 78,
    AudioListener = 81,
    AudioSource = 82,
    AudioClip = 83,
    RenderTexture = 84,
    MeshParticleEmitter = 87,
    ParticleEmitter = 88,
    // Derives from Texture2D, not directly from Texture, so a test for "is a Texture2D" that
    // follows the base column accepts cubemaps too.
    Cubemap = 89,
    Avatar = 90,
    AnimatorController = 91,
    GUILayer = 92,
    RuntimeAnimatorController = 93,
    ScriptMapper = 94,
    Animator = 95,
    TrailRenderer = 96,
    DelayedCallManager = 98,
    TextMesh = 102,
    RenderSettings = 104,
    Light = 108,
    CGProgram = 109,
    Animation = 111,
    MonoBehaviour = 114,
    MonoScript = 115,
    MonoManager = 116,
    Texture3D = 117,
    Projector = 119,
    LineRenderer = 120,
    Flare = 121,
    Halo = 122,
    LensFlare = 123,
    FlareLayer = 124,
    HaloLayer = 125,
    NavMeshLayers = 126,
    HaloManager = 127,
    Font = 128,
    PlayerSettings = 129,
    NamedObject = 130,
    GUITexture = 131,
    GUIText = 132,
    GUIElement = 133,
    PhysicMaterial = 134,
    SphereCollider = 135,
    CapsuleCollider = 136,
    SkinnedMeshRenderer = 137,
    FixedJoint = 138,
    RaycastCollider = 140,
    BuildSettings = 141,
    AssetBundle = 142,
    CharacterController = 143,
    CharacterJoint = 144,
    SpringJoint = 145,
    WheelCollider = 146,
    ResourceManager = 147,
    NetworkView = 148,
    NetworkManager = 149,
    PreloadData = 150,
    ConfigurableJoint = 153,
    // Registered by the physics module, not by the terrain module, which has only TerrainData and
    // Tree.
    TerrainCollider = 154,
    MasterServerInterface = 155,
    TerrainData = 156,
    LightmapSettings = 157,
    // Registered by the audio module although its base is Texture, so it is recorded in a
    // different step from the other textures.
    WebCamTexture = 158,
    InteractiveCloth = 160,
    ClothRenderer = 161,
    SkinnedCloth = 163,
    AudioReverbFilter = 164,
    AudioHighPassFilter = 165,
    AudioChorusFilter = 166,
    // Derives directly from Behaviour, unlike the audio filters, which go through AudioFilter, and
    // the listener and source, which go through AudioBehaviour.
    AudioReverbZone = 167,
    AudioEchoFilter = 168,
    AudioLowPassFilter = 169,
    AudioDistortionFilter = 170,
    SparseTexture = 171,
    AudioBehaviour = 180,
    AudioFilter = 181,
    WindZone = 182,
    Cloth = 183,
    SubstanceArchive = 184,
    // Derives from Material, so its chain is 185, 21, 130, 18, 0.
    ProceduralMaterial = 185,
    ProceduralTexture = 186,
    OffMeshLink = 191,
    OcclusionArea = 192,
    Tree = 193,
    NavMesh = 194,
    NavMeshAgent = 195,
    NavMeshSettings = 196,
    LightProbes = 197,
    ParticleSystem = 198,
    ParticleSystemRenderer = 199,
    LODGroup = 205,
    Motion = 207,
    NavMeshObstacle = 208,
    SpriteRenderer = 212,
    Sprite = 213,
    LightProbeGroup = 220,
    AnimatorOverrideController = 221,
    CanvasRenderer = 222,
    Canvas = 223,
    // Derives from Transform, so an object with this id is a Transform by its bases although its
    // id is not 4. An exact comparison with ClassID::Transform misses it.
    RectTransform = 224,
    CanvasGroup = 225,
    AnchoredJoint2D = 229,
    Joint2D = 230,
    SpringJoint2D = 231,
    DistanceJoint2D = 232,
    HingeJoint2D = 233,
    SliderJoint2D = 234,
    // The highest id. A class numbered above it needs a larger kClassIDMatrixSize, which must stay
    // at least one more than the highest id.
    WheelJoint2D = 235,
};
}

// Class ids 0 to kClassIDMatrixSize - 1 are the ones the class registry can
// relate; the highest id of the engine is 235. The class-id field of an object
// has 12 bits, so ids from files may be anything up to 4095.
inline constexpr int kClassIDMatrixSize = 236;
// The largest value of 12 bits, 2^12 - 1. An id from 236 to 4095 therefore fits the field but lies
// outside the registry's range, so it must be checked against kClassIDMatrixSize before it is used
// as an index of that size.
inline constexpr int kMaxStoredClassID = 4095;

// Whose registration step records a class's callbacks.
enum ClassRegistrar : uint8_t
{
    kRegisteredOnDemand,          // Object: registered as the base of the first class
    // No class in this group has a base that a module registers; the bases are in the core group
    // too, or are Object.
    kRegisteredByCore,            // RegisterAllClasses' core list
    // For this and each module group below, a class's base is either in the same group or in the
    // core group, never in another module. A new row that breaks this would make one module depend
    // on another having been registered.
    kRegisteredByNavigationModule,
    kRegisteredByAnimationModule,
    kRegisteredByPhysicsModule,
    kRegisteredByTerrainModule,
    kRegisteredByPhysics2DModule,
    kRegisteredByAudioModule,
    kRegisteredByCanvasModule,
    kRegisteredByNetworkingModule,
};

// The phase callbacks a class supplies besides its register callback.
enum ClassCallbackFlags : uint8_t
{
    // The flags are separate bits so that a row can combine them: kHasInitialize | kHasCleanup is
    // 1 | 4 = 5, and all three give 7. A further flag would have to take the next free bit, 8.
    kHasInitialize = 1,
    // In the table this appears only together with the other two flags, as for Renderer,
    // RenderSettings, PlayerSettings and SubstanceArchive.
    kHasPostInitialize = 2,
    // Each row with this flag also has kHasInitialize, but not the reverse: MeshRenderer,
    // TrailRenderer, LineRenderer and ParticleSystemRenderer have only the initialize flag.
    kHasCleanup = 4,
};

// One row of the table, a plain aggregate so that the whole table is a compile-time constant. The
// rows are filled by position: exchanging the two int ids here would still compile and silently
// swap each class with its base, so the member order must match the rows.
struct PersistentClassRecord
{
    // Must be unique and rise from row to row, because the lookup by id is a binary search; a row
    // out of order could make itself or other rows impossible to find.
    int classID;
    // A string literal, so it lives as long as the program and needs no freeing. It must not be
    // null, since the lookup by name reads it up to its terminator.
    const char* name;
    // Following this column leads to Object: Cubemap goes 89, 28, 27, 130, 18, 0 and then -1.
    // Passing -1 to FindPersistentClass gives null, which ends such a walk without a special case.
    // The base's row may come before or after the row itself.
    int baseClassID; // -1 for Object
    // Independent of whether other classes derive from this one: Texture2D is concrete and is
    // still the base of Cubemap.
    bool isAbstract;
    // Stated for each row because neither the name nor the base decides it: TerrainCollider
    // belongs to physics, and ClothRenderer belongs to physics while its base Renderer belongs to
    // core.
    ClassRegistrar registrar;
    // Describes this class alone, not what its bases supply: ParticleRenderer has 0 although
    // Renderer has all three flags. It is an int because joining the unscoped flags with | gives
    // an int, which would not convert back to the enum without a cast.
    int callbacks;   // ClassCallbackFlags
};

// Ascending class id.
inline constexpr PersistentClassRecord kPersistentClassTable[] = {
    { 0, "Object", -1, true, kRegisteredOnDemand, 0 },
    { 1, "GameObject", 18, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 2, "Component", 18, false, kRegisteredByCore, 0 },
    { 3, "LevelGameManager", 9, true, kRegisteredByCore, 0 },
    { 4, "Transform", 2, false, kRegisteredByCore, 0 },
    { 5, "TimeManager", 6, false, kRegisteredByCore, 0 },
    { 6, "GlobalGameManager", 9, true, kRegisteredByCore, 0 },
    { 8, "Behaviour", 2, true, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 9, "GameManager", 0, true, kRegisteredByCore, 0 },
    { 11, "AudioManager", 6, false, kRegisteredByAudioModule, kHasInitialize | kHasCleanup },
    { 12, "ParticleAnimator", 2, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 13, "InputManager", 6, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 15, "EllipsoidParticleEmitter", 88, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 17, "Pipeline", 2, false, kRegisteredByCore, 0 },
    { 18, "EditorExtension", 0, false, kRegisteredByCore, 0 },
    { 19, "Physics2DSettings", 6, false, kRegisteredByPhysics2DModule, kHasInitialize | kHasCleanup },
    { 20, "Camera", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 21, "Material", 130, false, kRegisteredByCore, 0 },
    { 23, "MeshRenderer", 25, false, kRegisteredByCore, kHasInitialize },
    { 25, "Renderer", 2, true, kRegisteredByCore, kHasInitialize | kHasPostInitialize | kHasCleanup },
    { 26, "ParticleRenderer", 25, false, kRegisteredByCore, 0 },
    { 27, "Texture", 130, true, kRegisteredByCore, 0 },
    { 28, "Texture2D", 27, false, kRegisteredByCore, 0 },
    { 29, "SceneSettings", 3, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 30, "GraphicsSettings", 6, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 33, "MeshFilter", 2, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 41, "OcclusionPortal", 2, false, kRegisteredByCore, 0 },
    { 43, "Mesh", 130, false, kRegisteredByCore, 0 },
    { 45, "Skybox", 8, false, kRegisteredByCore, 0 },
    { 47, "QualitySettings", 6, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 48, "Shader", 49, false, kRegisteredByCore, 0 },
    { 49, "TextAsset", 130, false, kRegisteredByCore, 0 },
    { 50, "Rigidbody2D", 2, false, kRegisteredByPhysics2DModule, kHasInitialize | kHasCleanup },
    { 53, "Collider2D", 8, true, kRegisteredByPhysics2DModule, kHasInitialize | kHasCleanup },
    { 54, "Rigidbody", 2, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 55, "PhysicsManager", 6, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 56, "Collider", 2, true, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 57, "Joint", 2, true, kRegisteredByPhysicsModule, 0 },
    { 58, "CircleCollider2D", 53, false, kRegisteredByPhysics2DModule, 0 },
    { 59, "HingeJoint", 57, false, kRegisteredByPhysicsModule, 0 },
    { 60, "PolygonCollider2D", 69, false, kRegisteredByPhysics2DModule, 0 },
    { 61, "BoxCollider2D", 53, false, kRegisteredByPhysics2DModule, 0 },
    { 62, "PhysicsMaterial2D", 130, false, kRegisteredByPhysics2DModule, 0 },
    { 64, "MeshCollider", 56, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 65, "BoxCollider", 56, false, kRegisteredByPhysicsModule, 0 },
    { 68, "EdgeCollider2D", 53, false, kRegisteredByPhysics2DModule, 0 },
    { 69, "PolygonColliderBase2D", 53, true, kRegisteredByPhysics2DModule, 0 },
    { 72, "ComputeShader", 130, false, kRegisteredByCore, 0 },
    { 74, "AnimationClip", 207, false, kRegisteredByAnimationModule, kHasInitialize | kHasCleanup },
    { 75, "ConstantForce", 8, false, kRegisteredByPhysicsModule, 0 },
    { 76, "WorldParticleCollider", 2, false, kRegisteredByCore, 0 },
    { 78, "TagManager", 6, false, kRegisteredByCore, 0 },
    { 81, "AudioListener", 180, false, kRegisteredByAudioModule, kHasInitialize | kHasCleanup },
    { 82, "AudioSource", 180, false, kRegisteredByAudioModule, kHasInitialize | kHasCleanup },
    { 83, "AudioClip", 130, false, kRegisteredByAudioModule, kHasInitialize | kHasCleanup },
    { 84, "RenderTexture", 27, false, kRegisteredByCore, 0 },
    { 87, "MeshParticleEmitter", 88, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 88, "ParticleEmitter", 2, true, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 89, "Cubemap", 28, false, kRegisteredByCore, 0 },
    { 90, "Avatar", 130, false, kRegisteredByAnimationModule, 0 },
    { 91, "AnimatorController", 93, false, kRegisteredByAnimationModule, kHasInitialize | kHasCleanup },
    { 92, "GUILayer", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 93, "RuntimeAnimatorController", 130, true, kRegisteredByAnimationModule, 0 },
    { 94, "ScriptMapper", 6, false, kRegisteredByCore, 0 },
    { 95, "Animator", 8, false, kRegisteredByAnimationModule, kHasInitialize | kHasCleanup },
    { 96, "TrailRenderer", 25, false, kRegisteredByCore, kHasInitialize },
    { 98, "DelayedCallManager", 6, false, kRegisteredByCore, 0 },
    { 102, "TextMesh", 2, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 104, "RenderSettings", 3, false, kRegisteredByCore, kHasInitialize | kHasPostInitialize | kHasCleanup },
    { 108, "Light", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 109, "CGProgram", 49, false, kRegisteredByCore, 0 },
    { 111, "Animation", 8, false, kRegisteredByAnimationModule, kHasInitialize | kHasCleanup },
    { 114, "MonoBehaviour", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 115, "MonoScript", 49, false, kRegisteredByCore, 0 },
    { 116, "MonoManager", 6, false, kRegisteredByCore, 0 },
    { 117, "Texture3D", 27, false, kRegisteredByCore, 0 },
    { 119, "Projector", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 120, "LineRenderer", 25, false, kRegisteredByCore, kHasInitialize },
    { 121, "Flare", 130, false, kRegisteredByCore, 0 },
    { 122, "Halo", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 123, "LensFlare", 8, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 124, "FlareLayer", 8, false, kRegisteredByCore, 0 },
    { 125, "HaloLayer", 8, false, kRegisteredByCore, 0 },
    { 126, "NavMeshLayers", 6, false, kRegisteredByNavigationModule, 0 },
    { 127, "HaloManager", 3, false, kRegisteredByCore, 0 },
    { 128, "Font", 130, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 129, "PlayerSettings", 6, false, kRegisteredByCore, kHasInitialize | kHasPostInitialize | kHasCleanup },
    { 130, "NamedObject", 18, true, kRegisteredByCore, 0 },
    { 131, "GUITexture", 133, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 132, "GUIText", 133, false, kRegisteredByCore, 0 },
    { 133, "GUIElement", 8, true, kRegisteredByCore, 0 },
    { 134, "PhysicMaterial", 130, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 135, "SphereCollider", 56, false, kRegisteredByPhysicsModule, 0 },
    { 136, "CapsuleCollider", 56, false, kRegisteredByPhysicsModule, 0 },
    { 137, "SkinnedMeshRenderer", 25, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 138, "FixedJoint", 57, false, kRegisteredByPhysicsModule, 0 },
    { 140, "RaycastCollider", 56, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 141, "BuildSettings", 6, false, kRegisteredByCore, 0 },
    { 142, "AssetBundle", 130, false, kRegisteredByCore, 0 },
    { 143, "CharacterController", 56, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 144, "CharacterJoint", 57, false, kRegisteredByPhysicsModule, 0 },
    { 145, "SpringJoint", 57, false, kRegisteredByPhysicsModule, 0 },
    { 146, "WheelCollider", 56, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 147, "ResourceManager", 6, false, kRegisteredByCore, 0 },
    { 148, "NetworkView", 8, false, kRegisteredByNetworkingModule, kHasInitialize | kHasCleanup },
    { 149, "NetworkManager", 6, false, kRegisteredByNetworkingModule, kHasInitialize | kHasCleanup },
    { 150, "PreloadData", 130, false, kRegisteredByCore, 0 },
    { 153, "ConfigurableJoint", 57, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 154, "TerrainCollider", 56, false, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 155, "MasterServerInterface", 6, false, kRegisteredByNetworkingModule, 0 },
    { 156, "TerrainData", 130, false, kRegisteredByTerrainModule, kHasInitialize | kHasCleanup },
    { 157, "LightmapSettings", 3, false, kRegisteredByCore, 0 },
    { 158, "WebCamTexture", 27, false, kRegisteredByAudioModule, 0 },
    { 160, "InteractiveCloth", 183, false, kRegisteredByPhysicsModule, 0 },
    { 161, "ClothRenderer", 25, false, kRegisteredByPhysicsModule, 0 },
    { 163, "SkinnedCloth", 183, false, kRegisteredByPhysicsModule, 0 },
    { 164, "AudioReverbFilter", 181, false, kRegisteredByAudioModule, 0 },
    { 165, "AudioHighPassFilter", 181, false, kRegisteredByAudioModule, 0 },
    { 166, "AudioChorusFilter", 181, false, kRegisteredByAudioModule, 0 },
    { 167, "AudioReverbZone", 8, false, kRegisteredByAudioModule, 0 },
    { 168, "AudioEchoFilter", 181, false, kRegisteredByAudioModule, 0 },
    { 169, "AudioLowPassFilter", 181, false, kRegisteredByAudioModule, 0 },
    { 170, "AudioDistortionFilter", 181, false, kRegisteredByAudioModule, 0 },
    { 171, "SparseTexture", 27, false, kRegisteredByCore, 0 },
    { 180, "AudioBehaviour", 8, true, kRegisteredByAudioModule, 0 },
    { 181, "AudioFilter", 8, true, kRegisteredByAudioModule, 0 },
    { 182, "WindZone", 8, false, kRegisteredByCore, 0 },
    { 183, "Cloth", 8, true, kRegisteredByPhysicsModule, kHasInitialize | kHasCleanup },
    { 184, "SubstanceArchive", 130, false, kRegisteredByCore, kHasInitialize | kHasPostInitialize | kHasCleanup },
    { 185, "ProceduralMaterial", 21, false, kRegisteredByCore, 0 },
    { 186, "ProceduralTexture", 27, false, kRegisteredByCore, 0 },
    { 191, "OffMeshLink", 8, false, kRegisteredByNavigationModule, 0 },
    { 192, "OcclusionArea", 2, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 193, "Tree", 2, false, kRegisteredByTerrainModule, kHasInitialize | kHasCleanup },
    { 194, "NavMesh", 130, false, kRegisteredByNavigationModule, 0 },
    { 195, "NavMeshAgent", 8, false, kRegisteredByNavigationModule, kHasInitialize | kHasCleanup },
    { 196, "NavMeshSettings", 3, false, kRegisteredByNavigationModule, kHasInitialize | kHasCleanup },
    { 197, "LightProbes", 130, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 198, "ParticleSystem", 2, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 199, "ParticleSystemRenderer", 25, false, kRegisteredByCore, kHasInitialize },
    { 205, "LODGroup", 2, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 207, "Motion", 130, true, kRegisteredByAnimationModule, 0 },
    { 208, "NavMeshObstacle", 8, false, kRegisteredByNavigationModule, kHasInitialize | kHasCleanup },
    { 212, "SpriteRenderer", 25, false, kRegisteredByCore, kHasInitialize | kHasCleanup },
    { 213, "Sprite", 130, false, kRegisteredByCore, 0 },
    { 220, "LightProbeGroup", 8, false, kRegisteredByCore, 0 },
    { 221, "AnimatorOverrideController", 93, false, kRegisteredByAnimationModule, kHasInitialize | kHasCleanup },
    { 222, "CanvasRenderer", 2, false, kRegisteredByCanvasModule, kHasInitialize | kHasCleanup },
    { 223, "Canvas", 8, false, kRegisteredByCanvasModule, kHasInitialize | kHasCleanup },
    { 224, "RectTransform", 4, false, kRegisteredByCanvasModule, kHasInitialize | kHasCleanup },
    { 225, "CanvasGroup", 8, false, kRegisteredByCanvasModule, kHasInitialize | kHasCleanup },
    { 229, "AnchoredJoint2D", 230, true, kRegisteredByPhysics2DModule, 0 },
    { 230, "Joint2D", 8, true, kRegisteredByPhysics2DModule, 0 },
    { 231, "SpringJoint2D", 229, false, kRegisteredByPhysics2DModule, 0 },
    { 232, "DistanceJoint2D", 229, false, kRegisteredByPhysics2DModule, 0 },
    { 233, "HingeJoint2D", 229, false, kRegisteredByPhysics2DModule, 0 },
    { 234, "SliderJoint2D", 229, false, kRegisteredByPhysics2DModule, 0 },
    { 235, "WheelJoint2D", 229, false, kRegisteredByPhysics2DModule, 0 },
};

// Follows the table by itself when rows are added or removed; at present it is 158.
inline constexpr int kPersistentClassCount = sizeof(kPersistentClassTable) / sizeof(kPersistentClassTable[0]);

// The record of a class id, or null when the engine has no class of that id.
constexpr const PersistentClassRecord* FindPersistentClass(int classID)
{
    // Binary search over the table's ascending ids, needing at most eight probes for 158 rows.
    // Being constexpr, it can also run in compile-time checks.
    int low = 0;
    // Both bounds are inclusive, so this is the last valid index and not the count.
    int high = kPersistentClassCount - 1;
    // While the loop runs, a matching row can only lie between low and high. When the bounds
    // cross, no rows are left; equal bounds still leave one row to test, hence <=.
    while (low <= high)
    {
        // The sum stays below twice the row count, so it cannot overflow. Looking up id 4 probes
        // indexes 78, 38, 18, 8, 3, 5 and 4, which hold ids 121, 58, 23, 9, 3, 5 and 4.
        const int middle = (low + high) / 2;
        const int found = kPersistentClassTable[middle].classID;
        if (found == classID)
            return &kPersistentClassTable[middle];
        // The probed row is already ruled out, so the new bound skips it; keeping middle itself as
        // a bound could make the loop run forever.
        if (found < classID)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // Reached for gaps such as 7, and for negative ids or ids above 235, so an id read from a file
    // can be passed in unchecked, but the result must be tested before use.
    return nullptr;
}

// The record of a class name (exact, case-sensitive), or null.
constexpr const PersistentClassRecord* FindPersistentClass(std::string_view name)
{
    // A linear scan, because the rows are ordered by id and not by name. It may compare all 158
    // names, so it costs more than the lookup by id.
    for (const PersistentClassRecord& record : kPersistentClassTable)
    {
        // Compares whole strings by content, not by pointer: "Texture" does not match "Texture2D",
        // and "transform" does not match "Transform". The view passed in needs no terminator. If
        // two rows shared a name, the one with the lower id would be returned.
        if (name == record.name)
            return &record;
    }
    // An unknown name is an ordinary result, not an error, so callers must test for null.
    return nullptr;
}
