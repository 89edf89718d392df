// The trees of a terrain: prototypes (a prefab and its bend factor) and
// instances placed in normalised terrain coordinates. Their two arrays are
// stored with the detail data; this holds and checks them.
#pragma once

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

class TerrainData;

// A packed colour stored as one word under the colour's type name.
struct TerrainStoredColor32
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    uint32_t rgba = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(rgba, "rgba");
    }
};

struct TreeInstance
{
    Vector3f position = Vector3f::zero();
    float widthScale = 0.0f;
    float heightScale = 0.0f;
    TerrainStoredColor32 color;
    TerrainStoredColor32 lightmapColor;
    int32_t index = 0;
    // Scratch of the tree renderer; never stored.
    float sqrDistanceToCamera = 0.0f;

    static const char* GetTypeString() { return "TreeInstance"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(position, "position");
        transfer.Transfer(widthScale, "widthScale");
        transfer.Transfer(heightScale, "heightScale");
        transfer.Transfer(color, "color");
        transfer.Transfer(lightmapColor, "lightmapColor");
        transfer.Transfer(index, "index");
    }
};

struct TreePrototype
{
    PPtr<GameObject> prefab;
    float bendFactor = 1.0f;

    static const char* GetTypeString() { return "TreePrototype"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(prefab, "prefab");
        transfer.Transfer(bendFactor, "bendFactor");
    }
};

class Material;
class Mesh;

class TreeDatabase
{
public:
    // What the tree renderer draws of one prototype, made from its prefab by
    // RefreshPrototypes. It owns its two material copies per slot.
    struct Prototype
    {
        PPtr<GameObject> prefab;
        PPtr<Mesh> mesh;
        std::vector<float> halfOverCutoff;
        std::vector<Material*> materials;
        std::vector<ColorRGBA> materialColors;
        // Copies drawn into the imposter images, with the slot's billboard
        // shader where its own shader names one.
        std::vector<Material*> billboardMaterials;
        float height = 1.0f;
        float topY = 1.0f;
        float width = 1.0f;
        float aspect = 1.0f;
        AABB bounds;
        float bendFactor = 0.0f;

        Prototype() = default;
        ~Prototype();
        Prototype(const Prototype&) = delete;
        Prototype& operator=(const Prototype&) = delete;
        void Set(const TreePrototype& source, TerrainData* owner);
        // False when the material's shader has no billboard shader.
        bool SetMaterial(int slot, Material& material);
        void DestroyMaterials();
    };

    explicit TreeDatabase(TerrainData* owner) : m_Owner(owner) {}
    ~TreeDatabase();
    TreeDatabase(const TreeDatabase&) = delete;
    TreeDatabase& operator=(const TreeDatabase&) = delete;
    TerrainData* GetOwner() const { return m_Owner; }
    const std::vector<std::unique_ptr<Prototype>>& GetPrototypes() const { return m_RuntimePrototypes; }
    void RemoveTreePrototype(int index);

    std::vector<TreeInstance>& GetInstances() { return m_Instances; }
    std::vector<TreePrototype>& GetTreePrototypes() { return m_Prototypes; }
    const std::vector<TreeInstance>& GetInstances() const { return m_Instances; }
    const std::vector<TreePrototype>& GetTreePrototypes() const { return m_Prototypes; }

    // Clamps every position into [0, 1] and drops instances whose prototype
    // does not exist, reporting each dropped index once.
    void ValidateTrees();
    // Puts every tree on the ground, then validates and tells the users.
    void RecalculateTreePositions();
    // Makes the run-time prototypes anew from the prefabs and tells the
    // users.
    void RefreshPrototypes();
    // The prototypes become a copy of the list; instances of prototypes that
    // no longer exist are dropped.
    void SetTreePrototypes(const std::vector<TreePrototype>& prototypes);
    // The instances become a copy of the list, validated.
    void UpdateTreeInstances(const std::vector<TreeInstance>& instances);
    // Adds one tree, set on the ground (its y is ignored); false with a
    // report when its prototype does not exist.
    bool AddTree(const TreeInstance& tree);
    // Removes the trees of a prototype (-1: of any) whose (x, z) lies within
    // radius of position (both normalised); the number removed.
    int RemoveTrees(const Vector2f& position, float radius, int prototypeIndex);

private:
    TerrainData* m_Owner;
    std::vector<TreeInstance> m_Instances;
    std::vector<TreePrototype> m_Prototypes;
    std::vector<std::unique_ptr<Prototype>> m_RuntimePrototypes;
};
