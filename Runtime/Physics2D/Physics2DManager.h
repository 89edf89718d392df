// The 2D physics manager: the one world of the process with its static ground
// body, stepped once per fixed step after the 3D step. After each step it
// writes the poses of the simulated bodies back into their transforms,
// parents before children (bodies are filed by hierarchy depth), keeping
// each transform's tilt out of the plane and its world z; once per frame it
// interpolates or extrapolates the bodies that ask for it. It keeps the
// collider pairs that must not collide, has the contact listener deliver the
// step's messages, and answers the 2D queries (Physics2DQueries.cpp).
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

class b2World;
class b2Body;
class Collider2D;
class Rigidbody2D;

// An intrusive list link; a head links to itself when the list is empty.
struct Physics2DLink
{
    Physics2DLink* previous = nullptr;
    Physics2DLink* next = nullptr;
    Rigidbody2D* owner = nullptr;

    bool IsLinked() const { return next != nullptr; }
    void MakeHead() { previous = next = this; }
    void Unlink();
    void InsertBefore(Physics2DLink& position);
};

// A hit of the 2D queries, laid out as the managed record (the collider a
// pointer here, a reference there).
struct RaycastHit2D
{
    Vector2f centroid;
    Vector2f point;
    Vector2f normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;
};

class Physics2DManager : public IPhysics2D
{
public:
    static constexpr int kDepthListCount = 64;

    Physics2DManager();
    ~Physics2DManager() override;

    void FixedUpdate() override;
    void Interpolate() override;
    _MonoObject* CreateManagedCollision2D(void* record) override;

    bool AddRigidbody(Rigidbody2D& body);
    void RemoveRigidbody(Rigidbody2D& body);

    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;
    void RemoveIgnoredPairs(const Collider2D& collider);

    void MarkColliderContacts(Collider2D& collider, int state);
    void RemoveColliderContacts(Collider2D& collider);
    void RemoveRigidbodyContacts(Rigidbody2D& body);

    // Switches "OnTransformChanged" for the collider classes; false while
    // physics writes poses.
    void SetTransformMessagesEnabled(bool enabled);
    bool GetTransformMessagesEnabled() const { return m_TransformMessagesEnabled; }

    // Queries (depth bounds on the collider transform's world z; a capacity
    // of 0 returns 0). The All forms append to the results.
    int Linecast(const Vector2f& start, const Vector2f& end, int mask, float minDepth, float maxDepth,
        RaycastHit2D* buffer, int capacity);
    int LinecastAll(const Vector2f& start, const Vector2f& end, int mask, float minDepth, float maxDepth,
        std::vector<RaycastHit2D>& results);
    int Raycast(const Vector2f& origin, const Vector2f& direction, float distance, int mask, float minDepth,
        float maxDepth, RaycastHit2D* buffer, int capacity);
    int RaycastAll(const Vector2f& origin, const Vector2f& direction, float distance, int mask, float minDepth,
        float maxDepth, std::vector<RaycastHit2D>& results);
    int CircleCast(const Vector2f& origin, float radius, const Vector2f& direction, float distance, int mask,
        float minDepth, float maxDepth, RaycastHit2D* buffer, int capacity);
    int CircleCastAll(const Vector2f& origin, float radius, const Vector2f& direction, float distance, int mask,
        float minDepth, float maxDepth, std::vector<RaycastHit2D>& results);
    int BoxCast(const Vector2f& origin, const Vector2f& size, float angle, const Vector2f& direction,
        float distance, int mask, float minDepth, float maxDepth, RaycastHit2D* buffer, int capacity);
    int BoxCastAll(const Vector2f& origin, const Vector2f& size, float angle, const Vector2f& direction,
        float distance, int mask, float minDepth, float maxDepth, std::vector<RaycastHit2D>& results);
    int GetRayIntersection(const Vector3f& origin, const Vector3f& direction, float distance, int mask,
        RaycastHit2D* buffer, int capacity);
    int GetRayIntersectionAll(const Vector3f& origin, const Vector3f& direction, float distance, int mask,
        std::vector<RaycastHit2D>& results);
    Collider2D* OverlapPoint(const Vector2f& point, int mask, float minDepth, float maxDepth);
    int OverlapPointAll(const Vector2f& point, int mask, float minDepth, float maxDepth,
        std::vector<Collider2D*>& results);
    Collider2D* OverlapCircle(const Vector2f& center, float radius, int mask, float minDepth, float maxDepth);
    int OverlapCircleAll(const Vector2f& center, float radius, int mask, float minDepth, float maxDepth,
        std::vector<Collider2D*>& results);
    Collider2D* OverlapArea(const Vector2f& a, const Vector2f& b, int mask, float minDepth, float maxDepth);
    int OverlapAreaAll(const Vector2f& a, const Vector2f& b, int mask, float minDepth, float maxDepth,
        std::vector<Collider2D*>& results);

    // The hash of an ordered pair of instance IDs.
    static uint32_t HashPair(int first, int second);

private:
    struct PairKey
    {
        int first;
        int second;
        bool operator==(const PairKey& other) const { return first == other.first && second == other.second; }
    };
    struct PairHash
    {
        size_t operator()(const PairKey& key) const { return HashPair(key.first, key.second); }
    };
    static bool MakeKey(const Collider2D* a, const Collider2D* b, PairKey& key);
    void WriteBack(Rigidbody2D& body, bool moved);

    std::unordered_set<PairKey, PairHash> m_IgnoredPairs;
    Physics2DLink m_DepthLists[kDepthListCount];
    Physics2DLink m_InterpolationList;
    std::vector<int> m_ColliderClasses;
    std::vector<std::pair<int, bool>> m_SavedSupport;
    bool m_TransformMessagesEnabled;
    bool m_InterpolationListDirty;
};

void CreatePhysics2DWorld();
void DestroyPhysics2DWorld();
Physics2DManager* GetPhysics2DManagerPtr();
Physics2DManager& GetPhysics2DManager();
b2World* GetPhysics2DWorld();
b2Body* GetPhysics2DGroundBody();
