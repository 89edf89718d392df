/*
 * Keeps a terrain's tree instances in step with its prototypes and turns the stored prototypes
 * into what the renderer draws. An instance names its prototype by an index that reaches into both
 * the stored and the run-time list, so RefreshPrototypes gives the two the same length and order.
 * New prototypes drop stale instances first and are built afterwards. The owning terrain, if there
 * is one, is told once a change is complete; without an owner there is no ground to place trees
 * on.
 */
#include "Runtime/Terrain/TreeDatabase.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/TerrainData.h"

#include <cmath>
#include <string>

#include <algorithm>
#include <cstdio>
#include <set>

// Compacts the array in place and keeps the order of the survivors. Bad indices gather in a set,
// so a thousand trees with the same one give a single message. Sends no change notice; the callers
// do that.
void TreeDatabase::ValidateTrees()
{
    const int prototypeCount = int(m_Prototypes.size());
    std::set<int> removed;
    size_t kept = 0;
    for (size_t i = 0; i < m_Instances.size(); ++i)
    {
        TreeInstance& tree = m_Instances[i];
        // NaN becomes 0 as well.
        tree.position.x = tree.position.x >= 0.0f ? std::min(tree.position.x, 1.0f) : 0.0f;
        tree.position.y = tree.position.y >= 0.0f ? std::min(tree.position.y, 1.0f) : 0.0f;
        tree.position.z = tree.position.z >= 0.0f ? std::min(tree.position.z, 1.0f) : 0.0f;
        if (tree.index < 0 || tree.index >= prototypeCount)
        {
            removed.insert(tree.index);
            continue;
        }
        // kept never runs ahead of i, so no unread instance is overwritten. With A, B, C and B
        // invalid, C moves from slot 2 to slot 1 and the array shrinks to 2.
        m_Instances[kept++] = tree;
    }
    m_Instances.resize(kept);
    for (int index : removed)
    {
        char message[96];
        std::snprintf(message, sizeof(message), "Tree removed: invalid prototype index %d", index);
        ErrorStringObject(message, m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
    }
}

void TreeDatabase::RecalculateTreePositions()
{
    if (m_Owner == nullptr)
        return;
    const Heightmap& heightmap = m_Owner->GetHeightmap();
    // Heights are stored as a fraction of the terrain height: ground at 30 in a terrain 120 high
    // gives y = 0.25.
    const float height = heightmap.GetSize().y;
    for (TreeInstance& tree : m_Instances)
        tree.position.y = heightmap.GetInterpolatedHeight(tree.position.x, tree.position.z) / height;
    // Runs after the heights are written, so a ratio outside [0, 1] is clamped before the terrain
    // is told.
    ValidateTrees();
    m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
}

TreeDatabase::~TreeDatabase() { m_RuntimePrototypes.clear(); }

TreeDatabase::Prototype::~Prototype() { DestroyMaterials(); }

void TreeDatabase::Prototype::DestroyMaterials()
{
    for (Material* material : materials)
        DestroyObjectNow(material);
    for (Material* material : billboardMaterials)
        DestroyObjectNow(material);
    materials.clear();
    billboardMaterials.clear();
}

// Gives the slot two private copies of the material, one for the near mesh and one for the
// imposter image, and destroys those it held. The per-slot arrays must be sized before the call,
// as Set does. A slot out of range changes nothing and returns true, so it raises no shader
// warning.
bool TreeDatabase::Prototype::SetMaterial(int slot, Material& material)
{
    if (slot < 0 || size_t(slot) >= materials.size())
        return true;
    const int color = FastPropertyName::Intern("_Color");
    const int cutoff = FastPropertyName::Intern("_Cutoff");
    materialColors[size_t(slot)] = ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
    if (material.HasProperty(color))
    {
        float rgba[4];
        material.GetColor(color, rgba);
        materialColors[size_t(slot)] = ColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    // Stores 0.5 / cutoff: 0.25 becomes 2, which DrawMeshTrees turns back with 0.5 / 2. A missing
    // or zero cutoff gives 1, avoiding a division by zero.
    halfOverCutoff[size_t(slot)] = 1.0f;
    if (material.HasProperty(cutoff))
    {
        const float value = material.GetFloat(cutoff);
        halfOverCutoff[size_t(slot)] = value != 0.0f ? 0.5f / value : 1.0f;
    }
    Shader* shader = material.GetShaderOrDefault();
    // Without a shader both copies become null, and the draw loops skip a null material.
    const auto copy = [&]() -> Material* {
        if (shader == nullptr)
            return nullptr;
        Material* made = Material::CreateFromShader(shader, 13);
        made->CopyPropertiesFromMaterial(material);
        made->SetName(material.GetName());
        return made;
    };
    DestroyObjectNow(materials[size_t(slot)]);
    materials[size_t(slot)] = copy();
    DestroyObjectNow(billboardMaterials[size_t(slot)]);
    billboardMaterials[size_t(slot)] = copy();
    // Without a billboard shader the copy keeps the material's own shader; the slot stays usable
    // and Set logs the warning.
    Shader* billboard = FindTerrainShaderDependency(shader, "BillboardShader");
    if (billboard == nullptr)
        return false;
    if (billboardMaterials[size_t(slot)] != nullptr)
        billboardMaterials[size_t(slot)]->SetShader(billboard);
    return true;
}

// Returns early when a part of the prefab is missing, which leaves a new prototype's material
// arrays empty. Users read empty materials as nothing to draw, so the entry can stay in the list
// as a placeholder. A missing material is found after mesh is assigned, so a mesh alone doesn't
// mean the prototype is usable.
void TreeDatabase::Prototype::Set(const TreePrototype& source, TerrainData* owner)
{
    prefab = source.prefab;
    GameObject* object = prefab.Dereference();
    if (object == nullptr)
    {
        char message[320];
        std::snprintf(message, sizeof(message),
            "A tree couldn't be loaded because the prefab is missing.\nPlease select any instance of the %s asset in a "
            "scene and make it reference only tree prefabs that exist.",
            owner != nullptr ? owner->GetName() : "");
        ErrorStringObject(message, owner != nullptr ? owner->GetInstanceID() : 0);
        return;
    }
    MeshFilter* filter = object->QueryComponent<MeshFilter>();
    Renderer* renderer = object->QueryComponent<Renderer>();
    Mesh* resolved = filter != nullptr ? filter->GetSharedMesh().Dereference() : nullptr;
    const std::string name = object->GetName();
    if (resolved == nullptr || renderer == nullptr)
    {
        WarningStringObject("The tree " + name + " couldn't be instanced because the prefab contains no valid mesh renderer",
            object->GetInstanceID());
        return;
    }
    mesh = PPtr<Mesh>(resolved);
    const int slots = renderer->GetMaterialCount();
    for (int j = 0; j < slots; ++j)
        if (renderer->GetMaterial(j).Dereference() == nullptr)
        {
            WarningStringObject("The tree " + name + " couldn't be instanced because one of the materials is missing",
                object->GetInstanceID());
            return;
        }
    billboardMaterials.assign(size_t(slots), nullptr);
    materials.assign(size_t(slots), nullptr);
    materialColors.assign(size_t(slots), ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f));
    halfOverCutoff.assign(size_t(slots), 1.0f);
    for (int j = 0; j < slots; ++j)
        if (!SetMaterial(j, *renderer->GetMaterial(j).Dereference()))
            WarningStringObject("The tree " + name
                    + " must use the Nature/Soft Occlusion shader. Otherwise billboarding/lighting will not work correctly.",
                object->GetInstanceID());
    bounds = resolved->GetLocalAABB();
    height = 2.0f * bounds.extent.y;
    topY = bounds.center.y + bounds.extent.y;
    // 1.9 times the farthest horizontal reach from the mesh's origin, not from the centre of its
    // bounds, because the imposter camera aims at the axis through the origin. Centre x = 1 and
    // extent x = 2, with a smaller reach in z, give a reach of 3 and a width of 5.7.
    width = 1.9f * std::max(std::max(std::fabs(bounds.center.x - bounds.extent.x), std::fabs(bounds.center.x + bounds.extent.x)),
                       std::max(std::fabs(bounds.center.z - bounds.extent.z), std::fabs(bounds.center.z + bounds.extent.z)));
    aspect = height != 0.0f ? width / height : 1.0f;
    bendFactor = source.bendFactor;
}

// Destroys the old prototypes with their materials, so pointers taken from GetPrototypes die here.
// A prototype that fails to load still gets an entry, which keeps list positions equal to the
// instances' index values.
void TreeDatabase::RefreshPrototypes()
{
    m_RuntimePrototypes.clear();
    for (const TreePrototype& source : m_Prototypes)
    {
        m_RuntimePrototypes.push_back(std::make_unique<Prototype>());
        m_RuntimePrototypes.back()->Set(source, m_Owner);
    }
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainPrototypesChanged);
}

void TreeDatabase::RemoveTreePrototype(int) { ErrorString("only implemented in editor"); }

// Instances are checked against the new list before the run-time prototypes are built, so no
// instance refers past its end when the terrain is told.
void TreeDatabase::SetTreePrototypes(const std::vector<TreePrototype>& prototypes)
{
    m_Prototypes = prototypes;
    ValidateTrees();
    RefreshPrototypes();
}

void TreeDatabase::UpdateTreeInstances(const std::vector<TreeInstance>& instances)
{
    m_Instances = instances;
    ValidateTrees();
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
}

// Appends the tree at the end of the array, where the renderer's InjectTree expects the newest
// instance.
bool TreeDatabase::AddTree(const TreeInstance& tree)
{
    if (tree.index < 0 || tree.index >= int(m_Prototypes.size()))
    {
        char message[96];
        std::snprintf(message, sizeof(message), "Cannot add tree instance: invalid prototype index %d", tree.index);
        ErrorStringObject(message, m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return false;
    }
    TreeInstance added = tree;
    added.position.x = tree.position.x >= 0.0f ? std::min(tree.position.x, 1.0f) : 0.0f;
    added.position.z = tree.position.z >= 0.0f ? std::min(tree.position.z, 1.0f) : 0.0f;
    // Stays 0 without an owner or when the terrain has no height, which also avoids a division by
    // zero.
    added.position.y = 0.0f;
    if (m_Owner != nullptr)
    {
        const Heightmap& heightmap = m_Owner->GetHeightmap();
        const float height = heightmap.GetSize().y;
        if (height > 0.0f)
            added.position.y = heightmap.GetInterpolatedHeight(added.position.x, added.position.z) / height;
    }
    m_Instances.push_back(added);
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
    return true;
}

// The ground plane is x and z, so position.y is compared with the tree's z. Survivors keep their
// order but move to lower indices, which makes instance numbers held elsewhere stale.
int TreeDatabase::RemoveTrees(const Vector2f& position, float radius, int prototypeIndex)
{
    const float radiusSquared = radius * radius;
    size_t kept = 0;
    for (size_t i = 0; i < m_Instances.size(); ++i)
    {
        const TreeInstance& tree = m_Instances[i];
        const float dx = tree.position.x - position.x;
        const float dz = tree.position.z - position.y;
        const bool ofPrototype = prototypeIndex == -1 || tree.index == prototypeIndex;
        if (ofPrototype && dx * dx + dz * dz <= radiusSquared)
            continue;
        m_Instances[kept++] = tree;
    }
    const int removed = int(m_Instances.size() - kept);
    m_Instances.resize(kept);
    if (removed != 0 && m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
    return removed;
}
