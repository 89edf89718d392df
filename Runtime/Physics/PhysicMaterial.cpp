/*
 * Keeps the friction and bounce settings of a material asset and mirrors them into a material of
 * the physics scene. AwakeFromLoad creates or refreshes that kit material from the stored fields;
 * after that the setters store a value and patch only the matching part through Edit or
 * UpdateAnisotropy. When the asset is the manager's default material, its settings are also copied
 * to the scene's material 0. GetInstantiatedMaterial makes copies owned by one collider, and the
 * two functions at the end serve all materials when the physics scene is replaced.
 */
#include "Runtime/Physics/PhysicMaterial.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(PhysicMaterial, &PhysicMaterial::InitializeClass, nullptr,
    &PhysicMaterial::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PhysicMaterial)

namespace PhysicMaterialDetail
{
    void ReportValue(const PhysicMaterial& material, const char* field, float value)
    {
        // snprintf cuts the text to fit, so a very long material name shortens the message instead
        // of overrunning the buffer.
        char text[512];
        std::snprintf(text, sizeof(text), "Physics material %s cannot have %s = %f", material.GetName(), field, value);
        ErrorString(text);
    }

    float NotNegative(const PhysicMaterial& material, const char* field, float value)
    {
        // NaN needs its own test because value < 0 is false for it.
        if (value < 0 || std::isnan(value))
        {
            ReportValue(material, field, value);
            return 0.0f;
        }
        return value;
    }

    // Stored values from files are not checked by the setters: the kit
    // gets only finite, usable ones.
    float ForKit(float value, float low, float high)
    {
        // Must come before the clamp, which would hand NaN back unchanged. Infinity of either sign
        // also gives low, not high.
        if (!std::isfinite(value))
            return low;
        return std::clamp(value, low, high);
    }
}

using namespace PhysicMaterialDetail;

// Index -1 and a null kit material mean that nothing has been created in a scene yet. Owner 0
// marks a material that belongs to no collider.
PhysicMaterial::PhysicMaterial(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode)
    , m_FrictionDirection2(Vector3f::zero())
    , m_FrictionCombine(0)
    , m_BounceCombine(0)
    , m_DynamicFriction(0.4f)
    , m_StaticFriction(0.4f)
    , m_Bounciness(0.0f)
    , m_DynamicFriction2(0.0f)
    , m_StaticFriction2(0.0f)
    , m_MaterialIndex(-1)
    , m_Material(nullptr)
    , m_Owner(0)
{
}

PhysicMaterial::~PhysicMaterial()
{
    ReleaseKitMaterial();
}

void PhysicMaterial::InitializeClass()
{
    // Ties the two spellings together for this class, so data stored under the first one still
    // reaches the field.
    RegisterFieldNameConversion("PhysicMaterial", "bouncyness", "bounciness");
}

void PhysicMaterial::Reset()
{
    Super::Reset();
    m_FrictionDirection2 = Vector3f::zero();
    m_FrictionCombine = m_BounceCombine = 0;
    m_DynamicFriction = m_StaticFriction = 0.4f;
    m_Bounciness = 0.0f;
    m_DynamicFriction2 = m_StaticFriction2 = 0.0f;
}

int PhysicMaterial::ConvertCombineMode(int mode)
{
    // Swaps 1 and 2 and keeps 0 and 3. The swap is its own inverse (1 gives 2, and 2 gives 1), so
    // one table serves the setters, which store the kit's number, and the getters, which turn it
    // back. A mode outside 0 to 3 becomes 0.
    static const int kTable[4] = {0, 2, 1, 3};
    return mode >= 0 && mode < 4 ? kTable[mode] : 0;
}

// Covers everything except the anisotropy: direction and flags get fixed values here, and
// UpdateAnisotropy fills in the real ones after the descriptor is loaded.
void PhysicMaterial::BuildDescriptor(NxMaterialDesc& desc) const
{
    constexpr float kLargest = 1.0e18f;
    desc.dynamicFriction = ForKit(m_DynamicFriction, 0.0f, kLargest);
    desc.staticFriction = ForKit(m_StaticFriction, 0.0f, kLargest);
    desc.restitution = ForKit(m_Bounciness, 0.0f, 1.0f);
    desc.dynamicFrictionV = ForKit(m_DynamicFriction2, 0.0f, kLargest);
    desc.staticFrictionV = ForKit(m_StaticFriction2, 0.0f, kLargest);
    desc.dirOfAnisotropy = NxVec3{1, 0, 0};
    desc.flags = 0;
    desc.frictionCombineMode = m_FrictionCombine;
    desc.restitutionCombineMode = m_BounceCombine;
}

void PhysicMaterial::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    NxScene* scene = GetPhysicsScene();
    // Without a scene the fields are kept but no kit material is made; RecreatePhysicMaterials
    // calls this again for every material.
    if (scene == nullptr)
        return;
    NxMaterialDesc desc;
    BuildDescriptor(desc);
    if (m_Material != nullptr)
    {
        // Loading into the existing material keeps its index, so users of that index see the new
        // values.
        m_Material->loadFromDesc(desc);
    }
    else if ((m_Material = scene->createMaterial(desc)) != nullptr)
    {
        m_MaterialIndex = m_Material->getMaterialIndex();
    }
    // Has to follow the load or creation above, which has just cleared the anisotropy flag. The
    // copy to the default material comes last so that it includes the direction.
    UpdateAnisotropy();
    if (IsDefaultMaterial())
        CopyToDefaultMaterial();
}

void PhysicMaterial::UpdateAnisotropy()
{
    if (m_Material == nullptr)
        return;
    NxMaterialDesc desc;
    m_Material->saveToDesc(desc);
    const float length = Magnitude(m_FrictionDirection2);
    // Written as a negated >= so that a NaN length also ends up here. A direction of (0.05, 0, 0)
    // is too short and turns anisotropy off; (0, 0, 2) is scaled to (0, 0, 1) and sets flag bit 1.
    if (!(length >= 0.1f) || !std::isfinite(length))
    {
        desc.dirOfAnisotropy = NxVec3{0, 0, 0};
        desc.flags &= ~1u;
    }
    else
    {
        desc.dirOfAnisotropy = ToNx(m_FrictionDirection2 / length);
        desc.flags |= 1u;
    }
    m_Material->loadFromDesc(desc);
}

bool PhysicMaterial::IsDefaultMaterial() const
{
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // The test against 0 keeps a default that is not set from matching a material without an ID.
    return manager != nullptr && manager->GetDefaultMaterialID() == GetInstanceID() && GetInstanceID() != 0;
}

void PhysicMaterial::SyncDefault()
{
    if (IsDefaultMaterial())
        CopyToDefaultMaterial();
}

void PhysicMaterial::CopyToDefaultMaterial()
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr || m_Material == nullptr)
        return;
    NxMaterialDesc desc;
    desc.dirOfAnisotropy = NxVec3{1, 0, 0};
    m_Material->saveToDesc(desc);
    // Overwrites the contents of material 0 in place, so whatever refers to index 0 follows the
    // default asset without being touched.
    if (NxMaterial* defaults = scene->getMaterialFromIndex(0))
        defaults->loadFromDesc(desc);
}

void PhysicMaterial::ReleaseKitMaterial()
{
    if (m_Material == nullptr)
        return;
    // With no scene there is nothing to release the material from, so only the pointer is dropped.
    if (NxScene* scene = GetPhysicsScene())
        scene->releaseMaterial(*m_Material);
    m_Material = nullptr;
}

namespace PhysicMaterialDetail
{
    // Reads the kit material's current settings, changes some of them and loads them back, so that
    // the others, such as the anisotropy, survive. Without a kit material it does nothing: the
    // field has already been stored, and AwakeFromLoad passes it on later.
    template<class F>
    void Edit(NxMaterial* material, F&& change)
    {
        if (material == nullptr)
            return;
        NxMaterialDesc desc;
        material->saveToDesc(desc);
        change(desc);
        material->loadFromDesc(desc);
    }
}

void PhysicMaterial::SetDynamicFriction(float value)
{
    m_DynamicFriction = NotNegative(*this, "dynamicFriction", value);
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.dynamicFriction = ForKit(m_DynamicFriction, 0, 1e18f); });
}

void PhysicMaterial::SetStaticFriction(float value)
{
    m_StaticFriction = NotNegative(*this, "staticFriction", value);
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.staticFriction = ForKit(m_StaticFriction, 0, 1e18f); });
}

void PhysicMaterial::SetBounciness(float value)
{
    // Bounciness has an upper limit as well, so it does not use NotNegative. A value of 1.5 is
    // reported and stored as 1, -0.5 as 0, and NaN as 0, with a separate case because clamp would
    // let it through.
    if (value < 0 || value > 1 || std::isnan(value))
    {
        ReportValue(*this, "bounciness", value);
        value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    }
    m_Bounciness = value;
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.restitution = value; });
    SyncDefault();
}

void PhysicMaterial::SetDynamicFriction2(float value)
{
    m_DynamicFriction2 = NotNegative(*this, "dynamicFriction2", value);
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.dynamicFrictionV = ForKit(m_DynamicFriction2, 0, 1e18f); });
    SyncDefault();
}

void PhysicMaterial::SetStaticFriction2(float value)
{
    m_StaticFriction2 = NotNegative(*this, "staticFriction2", value);
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.staticFrictionV = ForKit(m_StaticFriction2, 0, 1e18f); });
    SyncDefault();
}

void PhysicMaterial::SetFrictionDirection2(const Vector3f& direction)
{
    m_FrictionDirection2 = direction;
    // The direction is stored as given; normalizing and the length test happen only on the way to
    // the kit.
    UpdateAnisotropy();
    SyncDefault();
}

int PhysicMaterial::GetFrictionCombine() const { return ConvertCombineMode(m_FrictionCombine); }

void PhysicMaterial::SetFrictionCombine(int mode)
{
    // The field holds the kit's number, not the caller's: mode 1 is stored as 2, and
    // GetFrictionCombine turns it back into 1.
    m_FrictionCombine = ConvertCombineMode(mode);
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.frictionCombineMode = m_FrictionCombine; });
    SyncDefault();
}

int PhysicMaterial::GetBounceCombine() const { return ConvertCombineMode(m_BounceCombine); }

void PhysicMaterial::SetBounceCombine(int mode)
{
    m_BounceCombine = ConvertCombineMode(mode);
    Edit(m_Material, [&](NxMaterialDesc& desc) { desc.restitutionCombineMode = m_BounceCombine; });
    SyncDefault();
}

// Gives a collider a material that it can change without affecting other users. For an asset with
// owner 0 and a collider with ID 7 a copy with owner 7 is made; passing that copy in again returns
// it as it is. A null collider counts as owner 0, so an unowned asset comes back uncopied.
PhysicMaterial* PhysicMaterial::GetInstantiatedMaterial(PhysicMaterial* material, const Collider* collider)
{
    const int owner = collider != nullptr ? collider->GetInstanceID() : 0;
    if (material != nullptr && material->m_Owner == owner)
        return material;
    auto* instance =
        static_cast<PhysicMaterial*>(ProduceObject(ClassID::PhysicMaterial, 0, kMemBaseObject, kCreateObjectDefault));
    // If no object can be produced, the caller gets its own argument back, which may be null.
    if (instance == nullptr)
        return material;
    // Puts every setting at its default first, so an instance made without a source has friction
    // 0.4 and no bounce.
    instance->Reset();
    if (material != nullptr)
    {
        instance->SetName((std::string(material->GetName()) + " (Instance)").c_str());
        instance->m_FrictionDirection2 = material->m_FrictionDirection2;
        instance->m_FrictionCombine = material->m_FrictionCombine;
        instance->m_BounceCombine = material->m_BounceCombine;
        instance->m_DynamicFriction = material->m_DynamicFriction;
        instance->m_StaticFriction = material->m_StaticFriction;
        instance->m_Bounciness = material->m_Bounciness;
        instance->m_DynamicFriction2 = material->m_DynamicFriction2;
        instance->m_StaticFriction2 = material->m_StaticFriction2;
    }
    else
    {
        instance->SetName("Default (Instance)");
    }
    instance->m_Owner = owner;
    // Comes after the copying because it builds the descriptor from the fields. The source's kit
    // material is not copied, so the instance gets its own in the scene.
    instance->AwakeFromLoad(kAwakeDefault);
    return instance;
}

void ForgetPhysicMaterials()
{
    // The materials are gathered into a list first, so the loop does not walk the object system's
    // own records.
    std::vector<Object*> materials;
    Object::FindAllDerivedObjectPointers(ClassID::PhysicMaterial, &materials, false);
    for (Object* object : materials)
        static_cast<PhysicMaterial*>(object)->ForgetKitMaterial();
}

void RecreatePhysicMaterials()
{
    std::vector<Object*> materials;
    Object::FindAllDerivedObjectPointers(ClassID::PhysicMaterial, &materials, false);
    for (Object* object : materials)
    {
        PhysicMaterial& material = static_cast<PhysicMaterial&>(*object);
        // The old scene and its materials are gone.
        material.ForgetKitMaterial();
        // AwakeFromLoad chooses between refreshing and creating by whether the kit pointer is
        // null, so a pointer into the old scene must be dropped before this call.
        material.AwakeFromLoad(kAwakeDefault);
    }
}
