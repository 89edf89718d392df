/*
 * Adds a single entry to the module table, whose callback records the physics classes one after
 * another. RegisterPhysicsModule only hands over the callback's address; the recording happens
 * when the table runs it.
 */
#include "Runtime/Physics/PhysicsModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"

// Declared by hand instead of through class headers, so this code depends on none of them. A class
// added to physics needs a declaration here and a call in RecordPhysicsModuleClasses; with the
// declaration alone it is not recorded.
void RecordClassCallbacks_PhysicsManager();
void RecordClassCallbacks_Collider();
void RecordClassCallbacks_BoxCollider();
void RecordClassCallbacks_SphereCollider();
void RecordClassCallbacks_Rigidbody();
void RecordClassCallbacks_PhysicMaterial();
void RecordClassCallbacks_CapsuleCollider();
void RecordClassCallbacks_ConstantForce();
void RecordClassCallbacks_Joint();
void RecordClassCallbacks_FixedJoint();
void RecordClassCallbacks_HingeJoint();
void RecordClassCallbacks_CharacterController();
void RecordClassCallbacks_RaycastCollider();
void RecordClassCallbacks_SpringJoint();
void RecordClassCallbacks_CharacterJoint();
void RecordClassCallbacks_MeshCollider();
void RecordClassCallbacks_WheelCollider();
void RecordClassCallbacks_ConfigurableJoint();
void RecordClassCallbacks_Cloth();
void RecordClassCallbacks_InteractiveCloth();
void RecordClassCallbacks_SkinnedCloth();

namespace
{
bool g_Registered = false;

// The unnamed pointer is there to match the callback type of the table and is not read. Collider
// is recorded ahead of the collider classes and Joint ahead of the joint classes.
void RecordPhysicsModuleClasses(void*)
{
    RecordClassCallbacks_PhysicsManager();
    RecordClassCallbacks_Collider();
    RecordClassCallbacks_BoxCollider();
    RecordClassCallbacks_SphereCollider();
    RecordClassCallbacks_Rigidbody();
    RecordClassCallbacks_PhysicMaterial();
    RecordClassCallbacks_CapsuleCollider();
    RecordClassCallbacks_ConstantForce();
    RecordClassCallbacks_Joint();
    RecordClassCallbacks_FixedJoint();
    RecordClassCallbacks_HingeJoint();
    RecordClassCallbacks_CharacterController();
    RecordClassCallbacks_RaycastCollider();
    RecordClassCallbacks_SpringJoint();
    RecordClassCallbacks_CharacterJoint();
    RecordClassCallbacks_MeshCollider();
    RecordClassCallbacks_WheelCollider();
    RecordClassCallbacks_ConfigurableJoint();
    RecordClassCallbacks_Cloth();
    RecordClassCallbacks_InteractiveCloth();
    RecordClassCallbacks_SkinnedCloth();
}
}

void RegisterPhysicsModule()
{
    if (g_Registered)
        return;
    // Set before the table call, so a repeated call returns above and the table does not get a
    // second entry.
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordPhysicsModuleClasses, nullptr});
}
