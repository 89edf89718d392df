// Text-named curves of legacy clips bound to what they drive: transform
// position, rotation and scale, float and bool fields of components and
// scripts (found by field path in type trees), a game object's active state,
// and properties of a renderer's materials. Each key is resolved once; the
// per-frame writes go through the stored target word. Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class GameObject;
class MonoScript;
class Object;
class Transform;
class TypeTree;

struct AnimationBindingKey
{
    std::string path;
    int classID = 0;
    std::string attribute;
    MonoScript* script = nullptr;
    std::uint32_t hash = 0;

    // (ELF hash of the path) ^ 4 ^ (ELF hash of the attribute), at least 2.
    static std::uint32_t ComputeHash(const std::string& path, const std::string& attribute);
    bool operator==(const AnimationBindingKey& o) const
    {
        return hash == o.hash && classID == o.classID && path == o.path && attribute == o.attribute && script == o.script;
    }
};

// The keys of one binding pass with dense indices in insertion order.
class AnimationBindingSet
{
public:
    // The index of an equal key, else of the key just stored. A key's hash
    // is computed when it is 0.
    int Insert(AnimationBindingKey key);
    int GetCount() const { return static_cast<int>(m_Keys.size()); }
    const AnimationBindingKey& GetKey(int index) const { return m_Keys[size_t(index)]; }

private:
    std::vector<AnimationBindingKey> m_Keys;
    std::unordered_multimap<std::uint32_t, int> m_ByHash;
};

enum LegacyBindingKind
{
    kLegacyUnbound = 0,
    kLegacyPosition = 1,
    kLegacyRotation = 2,
    kLegacyScale = 3,
    kLegacyFloat = 5,
    kLegacyBool = 6,
    kLegacyBlendShape = 7,
    kLegacyActive = 8,
    kLegacyMaterialReference = 9,
    kLegacySpriteReference = 10,
    kLegacyMaterialFloat = 11,
    kLegacyMaterialComponent = 12,
    kLegacyMaterialScaleOffset = 13,
};

struct BoundLegacyCurve
{
    int targetInstanceID = 0;
    // The value inside the object, or a material slot.
    void* targetWord = nullptr;
    // Bits 0-3 kind, 4-27 payload, 28-31 component.
    std::uint32_t typeWord = 0;
    std::uint32_t stateMask = 0;
    Object* targetObject = nullptr;

    int GetKind() const { return static_cast<int>(typeWord & 0xF); }
    int GetComponent() const { return static_cast<int>(typeWord >> 28); }
};

// Type trees of the classes resolved so far (scripts are never kept).
class LegacyTypeTreeCache
{
public:
    LegacyTypeTreeCache();
    ~LegacyTypeTreeCache();
    LegacyTypeTreeCache(const LegacyTypeTreeCache&) = delete;
    LegacyTypeTreeCache& operator=(const LegacyTypeTreeCache&) = delete;
    const TypeTree& Get(int classID, Object& object);

private:
    std::map<int, TypeTree*> m_Trees;
};

LegacyTypeTreeCache& GetLegacyTypeTreeCache();

bool ResolveLegacyBinding(LegacyTypeTreeCache& cache, int classID, Object& object, const std::string& attribute,
    void*& targetWord, std::uint32_t& typeWord);
// One key below root; false (bound cleared) when nothing binds.
bool BindLegacyCurve(LegacyTypeTreeCache& cache, const AnimationBindingKey& key, BoundLegacyCurve& bound, Transform& root);
// Binds every key of the set into bound (one entry per key, at its index);
// the transforms that animate first on each branch go to animatedRoots;
// the channel mask takes 1 position, 2 rotation, 8 scale.
void BindLegacyCurves(LegacyTypeTreeCache& cache, const AnimationBindingSet& keys, Transform& root,
    std::vector<BoundLegacyCurve>& bound, std::vector<Transform*>& animatedRoots, int& channelMask);
// Writes a float through a bound curve; false when nothing was written.
bool SetLegacyCurveFloat(const BoundLegacyCurve& bound, float value);
// Float and bool fields: the owner hears of the change (load mode 16).
void NotifyLegacyCurveTarget(const BoundLegacyCurve& bound);
// Writes values[i] through bound[i] and tells each changed object once.
void WriteLegacyCurves(const std::vector<BoundLegacyCurve>& bound, const std::vector<float>& values);
