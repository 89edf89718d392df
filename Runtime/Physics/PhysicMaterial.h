// PhysicMaterial: friction and bounce for colliders. Each material owns one
// kit material of the main scene; shapes carry its index, so a change
// reaches every collider that uses the material at once. The project's
// default material is also copied into kit material 0, which colliders
// without a material use.
//
// Combine modes are stored in the kit's numbering (0 average, 1 minimum,
// 2 multiply, 3 maximum); scripts number them 0 average, 1 multiply,
// 2 minimum, 3 maximum.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/NamedObject.h"

class Collider;
class NxMaterial;
struct NxMaterialDesc;

class PhysicMaterial : public NamedObject
{
    NUVRA_OBJECT_CLASS(PhysicMaterial, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PhysicMaterial(MemoryLabel label, ObjectCreationMode mode);
    ~PhysicMaterial() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;

    static void InitializeClass();
    static void CleanupClass() {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_DynamicFriction, "dynamicFriction", 0x800);
        transfer.Transfer(m_StaticFriction, "staticFriction", 0x800);
        transfer.Transfer(m_Bounciness, "bounciness", 0x800);
        transfer.Transfer(m_FrictionCombine, "frictionCombine");
        transfer.Transfer(m_BounceCombine, "bounceCombine");
        transfer.Transfer(m_FrictionDirection2, "frictionDirection2");
        transfer.Transfer(m_DynamicFriction2, "dynamicFriction2");
        transfer.Transfer(m_StaticFriction2, "staticFriction2");
    }

    float GetDynamicFriction() const { return m_DynamicFriction; }
    void SetDynamicFriction(float value);
    float GetStaticFriction() const { return m_StaticFriction; }
    void SetStaticFriction(float value);
    float GetBounciness() const { return m_Bounciness; }
    void SetBounciness(float value);
    float GetDynamicFriction2() const { return m_DynamicFriction2; }
    void SetDynamicFriction2(float value);
    float GetStaticFriction2() const { return m_StaticFriction2; }
    void SetStaticFriction2(float value);
    Vector3f GetFrictionDirection2() const { return m_FrictionDirection2; }
    void SetFrictionDirection2(const Vector3f& direction);
    // In the scripts' numbering.
    int GetFrictionCombine() const;
    void SetFrictionCombine(int mode);
    int GetBounceCombine() const;
    void SetBounceCombine(int mode);
    // The stored values, in the kit's numbering.
    int GetStoredFrictionCombine() const { return m_FrictionCombine; }
    int GetStoredBounceCombine() const { return m_BounceCombine; }

    int GetMaterialIndex() const { return m_MaterialIndex; }
    NxMaterial* GetKitMaterial() const { return m_Material; }
    int GetOwner() const { return m_Owner; }

    // A material that belongs to the collider: the material itself when it
    // was made for it, else a new copy named "... (Instance)" (or "Default
    // (Instance)" without a material), awoken.
    static PhysicMaterial* GetInstantiatedMaterial(PhysicMaterial* material, const Collider* collider);
    // Kit material 0 takes this material's description.
    void CopyToDefaultMaterial();
    void ReleaseKitMaterial();
    // The scene that held the kit material is gone.
    void ForgetKitMaterial() { m_Material = nullptr; }

    // Scripts' and the kit's numbering: the same table both ways.
    static int ConvertCombineMode(int mode);

private:
    void BuildDescriptor(NxMaterialDesc& desc) const;
    void UpdateAnisotropy();
    void SyncDefault();
    bool IsDefaultMaterial() const;

    Vector3f m_FrictionDirection2;
    int m_FrictionCombine;
    int m_BounceCombine;
    float m_DynamicFriction;
    float m_StaticFriction;
    float m_Bounciness;
    float m_DynamicFriction2;
    float m_StaticFriction2;
    int m_MaterialIndex;
    NxMaterial* m_Material;
    int m_Owner;
};

// Every material gets a new kit material after the main scene was made
// again (a level change).
void RecreatePhysicMaterials();
// The main scene is about to go: no material may keep its kit material.
void ForgetPhysicMaterials();
