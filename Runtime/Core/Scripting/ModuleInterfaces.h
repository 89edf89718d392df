// Process-wide slots of the optional engine modules. The core does not link
// its optional modules directly: each module implements an abstract interface
// and registers one instance when it starts; core code reaches the module only
// through the slot's getter and tests for null, since the module may be absent.
//
// The slots are written once at start-up on the main thread (a module may
// clear its slot at shutdown) and read by every thread afterwards without
// locks. Each interface grows with the module that implements it: only the
// operations that callers outside the module use, or that the module offers
// them as a service, are declared here.
#pragma once

#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <vector>

class Object;
struct SceneNode;
struct _MonoObject;
class WWW;
class MonoBehaviour;
class Component;
class AudioCustomFilter;

// Networking of animation states (the multiplayer view of animators).
// Records cross in the order of the component's states; a count above the
// component's states is clamped to them.
struct AnimationStateSyncRecord
{
    bool enabled;
    float weight;
    float time;
};

class IAnimationStateNetworkProvider
{
public:
    virtual ~IAnimationStateNetworkProvider() = default;
    virtual int GetStateCount(Component& animation) = 0;
    virtual void GetStates(Component& animation, AnimationStateSyncRecord* records, int count) = 0;
    virtual void SetStates(Component& animation, const AnimationStateSyncRecord* records, int count) = 0;
};

// The 3D physics module (rigid bodies, colliders, cooked meshes, cloth).
class Component;

// A rigid body's pose and velocities, as the network view sends them.
struct RigidbodyStateRecord
{
    Vector3f position;
    Quaternionf rotation;
    Vector3f velocity;
    Vector3f angularVelocity;
};

// A height field as the physics kit takes it: rows along x, columns along z,
// 32-bit samples (format 1: a 16-bit height, two 7-bit material indices and
// the tessellation bit).
struct HeightFieldDescription
{
    uint32_t rowCount = 0;
    uint32_t columnCount = 0;
    int32_t sampleFormat = 1;
    uint32_t sampleStride = 4;
    const void* samples = nullptr;
    float verticalExtent = 0.0f;
    float thickness = 0.0f;
    float convexEdgeThreshold = 0.0f;
    uint32_t flags = 0;
};

class IPhysics
{
public:
    virtual ~IPhysics() = default;
    // The kit's height field (opaque here), or null when it refuses the
    // description or has no height fields.
    virtual void* CreateNxHeightField(const HeightFieldDescription& /*description*/) { return nullptr; }
    virtual void ReleaseNxHeightField(void* /*heightField*/) {}
    // Replaces the field's dimensions and samples.
    virtual void ReloadNxHeightField(void* /*heightField*/, const HeightFieldDescription& /*description*/) {}
    // Overwrites rows x columns samples from startRow, startColumn; the
    // source rows are rowStride bytes apart.
    virtual void OverwriteNxHeightField(void* /*heightField*/, int /*startRow*/, int /*startColumn*/, int /*rows*/,
        int /*columns*/, int /*rowStride*/, const uint32_t* /*samples*/)
    {
    }
    // Through the body's own setters (and their refusals of bad values).
    virtual void SetRigidbodyState(Component& /*rigidbody*/, const RigidbodyStateRecord& /*state*/) {}
    // The body's global pose and velocities.
    virtual void GetRigidbodyState(Component& /*rigidbody*/, RigidbodyStateRecord& /*state*/) {}
    virtual Vector3f GetRigidbodyVelocity(Component& /*rigidbody*/) { return Vector3f(0.0f, 0.0f, 0.0f); }
    // The physics settings' gravity.
    virtual Vector3f GetGravity() { return Vector3f(0.0f, 0.0f, 0.0f); }
    // The capsule collider's height (a primitive made from code sets 2).
    virtual void SetCapsuleColliderHeight(Component& /*capsuleCollider*/, float /*height*/) {}
    // The managed Collision of a collision message's native record (the
    // physics module's own type), seen from the receiving side.
    virtual _MonoObject* CreateManagedCollision(void* /*record*/) { return nullptr; }
    // The collider's shared material (null when it uses the default one).
    virtual Object* GetColliderMaterial(Component& /*collider*/) { return nullptr; }
    // The mesh collider's mesh (null when none is set, it is gone, or the
    // component is no mesh collider).
    virtual Object* GetMeshColliderMesh(Component& /*meshCollider*/) { return nullptr; }

    // Collision shapes of a mesh, kind 0 a triangle mesh and 1 a convex
    // mesh; null when none can be made. Cooking into a stream may run on the
    // loading thread; everything else runs on the main thread.
    virtual void* CreateNxMeshFromMesh(Object& /*mesh*/, int /*kind*/, int /*cookingOptions*/, int /*flags*/)
    {
        return nullptr;
    }
    virtual void* CookMeshToNewStream(Object& /*mesh*/, int /*kind*/) { return nullptr; }
    // Cooks into a stream of the caller's (one CookMeshToNewStream made):
    // with flags other than 0 every vertex is first moved by the 4 x 4
    // column-major matrix; flags bit 0x4 flips the triangles. False when the
    // mesh cannot be cooked.
    virtual bool CookMeshToStream(Object& /*mesh*/, int /*kind*/, const float* /*matrix*/, int /*flags*/,
        void* /*stream*/)
    {
        return false;
    }
    // A skinned cloth's target positions for this frame: the skinned mesh
    // renderer's skinned vertices, normals and tangents (either may be
    // null), byteStride apart.
    virtual void UpdateSkinnedCloth(Component& /*skinnedCloth*/, const void* /*vertices*/, const void* /*normals*/,
        const void* /*tangents*/, int /*byteStride*/)
    {
    }
    virtual void* CreateNxMeshFromStream(int /*kind*/, void* /*stream*/) { return nullptr; }
    virtual void DeleteStream(void* /*stream*/) {}
    virtual void ReleaseNxTriangleMesh(void* /*shape*/) {}
    virtual void ReleaseNxConvexMesh(void* /*shape*/) {}
};

// What the ray service reports of a hit: the collider's instance ID, and the
// body's (the collider's own when it has no body).
struct RaycastServiceHit
{
    Vector3f point;
    Vector3f normal;
    int32_t colliderInstanceID;
    int32_t bodyInstanceID;
};

// A segment of a batch; the service never reads userData.
struct RaycastServiceSegment
{
    uint32_t userData;
    Vector3f start;
    Vector3f end;
};

struct RaycastServiceResult
{
    int32_t segmentIndex; // its place in the batch
    RaycastServiceHit hit;
};

// Ray and batch intersection queries against the physics scene.
// BatchIntersect may run on worker threads (while the scene is not being
// stepped); Raycast runs on the main thread.
class IRaycast
{
public:
    virtual ~IRaycast() = default;
    // The nearest solid hit of each segment, at most one result per segment
    // (results has room for count); the number of results. With staticOnly
    // only colliders without a body are seen.
    virtual int BatchIntersect(const RaycastServiceSegment* /*segments*/, int /*count*/,
        RaycastServiceResult* /*results*/, int /*layerMask*/, bool /*staticOnly*/)
    {
        return 0;
    }
    // The scene's nearest hit along the ray (a unit direction).
    virtual bool Raycast(const Ray& /*ray*/, float /*distance*/, int /*layerMask*/, RaycastServiceHit& /*hit*/)
    {
        return false;
    }
};

// The terrain module (culling of all terrains, tree renderers, heights).
class ITerrainManager
{
public:
    virtual ~ITerrainManager() = default;
    // The surface height of a terrain at a world point: false (height
    // untouched) when terrainData is not terrain data or the point lies
    // outside the terrain placed at terrainPosition; else the terrain's y plus
    // its interpolated height there. Read by the navigation height sampler.
    virtual bool GetInterpolatedHeight(const Object* terrainData, const Vector3f& terrainPosition,
        const Vector3f& worldPoint, float& outHeight) = 0;
    // Camera culling, before the camera's scene is culled: every registered
    // terrain on a layer of cullingMask selects its patches for the
    // current camera and queues them in the camera's transient renderers.
    virtual void CullAllTerrains(int /*cullingMask*/) {}
    // The tree renderers the current camera's last cull chose, with their
    // world boxes, appended for the shadow casters of its lights.
    virtual void CollectTreeRenderers(std::vector<SceneNode>& /*nodes*/, std::vector<AABB>& /*bounds*/) {}
};

// The audio module (audio sources, listeners, video textures).
class IAudio
{
public:
    virtual ~IAudio() = default;
    virtual void SetPause(bool pause) = 0;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void StopVideoTextures() = 0;
    virtual void UpdateVideoTextures() = 0;
    virtual void PauseVideoTextures() = 0;
    // A new audio clip filled from the request (audioType 0: the type is taken
    // from the download); null when it fails.
    virtual Object* CreateAudioClipFromWWW(WWW& request, bool threeD, bool stream, int audioType) = 0;
    // A new Ogg Vorbis clip named after the request's URL, decoded from its
    // body; null when it fails.
    virtual Object* CreateAudioClipOGGFromWWW(WWW& request) = 0;
    // Whether the extension names a known audio type other than Ogg Vorbis.
    virtual bool IsKnownNonOggExtension(const char* extension) = 0;
    // Script audio filters: the filter's kit unit (made when missing), a new
    // filter for a behaviour (its unit made at once), the unit without making
    // it, and a unit's bypass. Units are the kit's, passed untyped.
    virtual void* GetOrCreateCustomFilterDSP(AudioCustomFilter* filter) = 0;
    virtual AudioCustomFilter* CreateAudioCustomFilter(MonoBehaviour* behaviour) = 0;
    virtual void* GetCustomFilterDSP(AudioCustomFilter* filter) = 0;
    virtual void SetDSPBypass(void* dsp, bool bypass) = 0;
    // The audio manager's load-time set-up again (the settings changed).
    virtual void ApplyAudioManagerSettings(int awakeMode) = 0;
};

// State-machine animation (skeleton poses, skin matrices, bone binding).
// What a skinned renderer driven by an Animator asks of it; the module
// overrides what it supports.
class Matrix4x4f;

// One mesh's skin matrices, computed off the main thread by the animation
// module's job from an animator's evaluated pose:
// output[i] = root × bone matrix of node boneIndices[i] × bindPoses[i].
struct AnimatorSkinRequest
{
    const void* skeletonPose = nullptr; // what GetAnimatorSkeletonPose returned
    const uint16_t* boneIndices = nullptr;
    float rootMatrix[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 }; // column by column
    int boneCount = 0;
    const Matrix4x4f* bindPoses = nullptr;
    Matrix4x4f* output = nullptr;
};

class IAnimation
{
public:
    virtual ~IAnimation() = default;
    // The Animator's evaluated skeleton pose; null when its avatar is not
    // bound or not initialised.
    virtual const void* GetAnimatorSkeletonPose(Component& /*animator*/) { return nullptr; }
    // World matrices of the skeleton nodes at the indices; false when not
    // written.
    virtual bool ComputeSkinMatrices(Component& /*animator*/, const uint16_t* /*skeletonIndices*/, int /*count*/,
        Matrix4x4f* /*out*/) { return false; }
    // The skeleton index of each bone by its name hash; false when the bones
    // do not match the avatar.
    virtual bool BindBonesToAvatarSkeleton(Component& /*animator*/, const uint32_t* /*boneNameHashes*/, int /*count*/,
        uint16_t* /*outIndices*/) { return false; }
    // A job computing one deferred skin-matrix request (an AnimatorSkinRequest
    // as its user data), or null.
    virtual int (*GetSkinMatricesJob())(void*) { return nullptr; }
};

// The 2D physics module; the player loop reaches its per-frame steps through
// the player-loop callbacks that the module fills.
class IPhysics2D
{
public:
    virtual ~IPhysics2D() = default;
    virtual void FixedUpdate() {}
    virtual void Interpolate() {}
    // The managed Collision2D of a 2D collision message's native record, seen
    // from the receiving side.
    virtual _MonoObject* CreateManagedCollision2D(void* /*record*/) { return nullptr; }
};

// Decides whether the frame's time step may run (a module that holds the
// clock, such as a networked session, can hold it back).
class ITimeUpdateGate
{
public:
    virtual ~ITimeUpdateGate() = default;
    virtual int MayUpdateTime() = 0;
};

namespace ModuleInterfaceSlots
{
    inline IAnimationStateNetworkProvider* g_AnimationStateNetworkProvider = nullptr;
    inline IPhysics* g_Physics = nullptr;
    inline IRaycast* g_Raycast = nullptr;
    inline ITerrainManager* g_TerrainManager = nullptr;
    inline IAudio* g_Audio = nullptr;
    inline IAnimation* g_Animation = nullptr;
    inline IPhysics2D* g_Physics2D = nullptr;
    // Filled by the module that owns the clock; there is no setter function.
    inline ITimeUpdateGate* g_TimeUpdateGate = nullptr;
}

inline IAnimationStateNetworkProvider* GetIAnimationStateNetworkProvider()
{
    return ModuleInterfaceSlots::g_AnimationStateNetworkProvider;
}
inline void SetIAnimationStateNetworkProvider(IAnimationStateNetworkProvider* provider)
{
    ModuleInterfaceSlots::g_AnimationStateNetworkProvider = provider;
}

inline IPhysics* GetIPhysics() { return ModuleInterfaceSlots::g_Physics; }
inline void SetIPhysics(IPhysics* physics) { ModuleInterfaceSlots::g_Physics = physics; }

inline IRaycast* GetIRaycast() { return ModuleInterfaceSlots::g_Raycast; }
inline void SetIRaycast(IRaycast* raycast) { ModuleInterfaceSlots::g_Raycast = raycast; }

inline ITerrainManager* GetITerrainManager() { return ModuleInterfaceSlots::g_TerrainManager; }
inline void SetITerrainManager(ITerrainManager* terrains) { ModuleInterfaceSlots::g_TerrainManager = terrains; }

inline IAudio* GetIAudio() { return ModuleInterfaceSlots::g_Audio; }
inline void SetIAudio(IAudio* audio) { ModuleInterfaceSlots::g_Audio = audio; }

inline IAnimation* GetIAnimation() { return ModuleInterfaceSlots::g_Animation; }
inline void SetIAnimation(IAnimation* animation) { ModuleInterfaceSlots::g_Animation = animation; }

inline IPhysics2D* GetIPhysics2D() { return ModuleInterfaceSlots::g_Physics2D; }
inline void SetIPhysics2D(IPhysics2D* physics2D) { ModuleInterfaceSlots::g_Physics2D = physics2D; }

inline ITimeUpdateGate* GetTimeUpdateGate() { return ModuleInterfaceSlots::g_TimeUpdateGate; }

// The time step of the frame runs unless a registered gate holds it back.
inline bool IsTimeUpdateAllowed()
{
    ITimeUpdateGate* gate = GetTimeUpdateGate();
    return gate == nullptr || gate->MayUpdateTime() == 1;
}

// Called once by the engine start-up without graphics; it has nothing to do.
inline void EngineStartupNoOpHook() {}
