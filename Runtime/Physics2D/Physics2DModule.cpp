/*
 * Offers the 2D physics classes to the engine's module table as a single entry.
 * RegisterPhysics2DModule hands over a callback, and the record functions declared here are
 * reached only through it. A file-wide flag keeps the entry single however often registration is
 * asked for.
 */
#include "Runtime/Physics2D/Physics2DModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"

void RecordClassCallbacks_Physics2DSettings();
void RecordClassCallbacks_Rigidbody2D();
void RecordClassCallbacks_Collider2D();
void RecordClassCallbacks_CircleCollider2D();
void RecordClassCallbacks_BoxCollider2D();
void RecordClassCallbacks_EdgeCollider2D();
void RecordClassCallbacks_PhysicsMaterial2D();
void RecordClassCallbacks_PolygonCollider2D();
void RecordClassCallbacks_PolygonColliderBase2D();
void RecordClassCallbacks_Joint2D();
void RecordClassCallbacks_AnchoredJoint2D();
void RecordClassCallbacks_SpringJoint2D();
void RecordClassCallbacks_DistanceJoint2D();
void RecordClassCallbacks_HingeJoint2D();
void RecordClassCallbacks_SliderJoint2D();
void RecordClassCallbacks_WheelJoint2D();

namespace
{
bool g_Registered = false;

// A new class needs both its declaration above and its call here. The argument goes unread.
void RecordPhysics2DModuleClasses(void*)
{
    RecordClassCallbacks_Physics2DSettings();
    RecordClassCallbacks_Rigidbody2D();
    RecordClassCallbacks_Collider2D();
    RecordClassCallbacks_CircleCollider2D();
    RecordClassCallbacks_PolygonCollider2D();
    RecordClassCallbacks_PolygonColliderBase2D();
    RecordClassCallbacks_BoxCollider2D();
    RecordClassCallbacks_EdgeCollider2D();
    RecordClassCallbacks_PhysicsMaterial2D();
    RecordClassCallbacks_Joint2D();
    RecordClassCallbacks_AnchoredJoint2D();
    RecordClassCallbacks_SpringJoint2D();
    RecordClassCallbacks_DistanceJoint2D();
    RecordClassCallbacks_HingeJoint2D();
    RecordClassCallbacks_SliderJoint2D();
    RecordClassCallbacks_WheelJoint2D();
}
}

void RegisterPhysics2DModule()
{
    if (g_Registered)
        return;
    // Set before the entry is handed over, so a later call returns above and adds no second entry.
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordPhysics2DModuleClasses, nullptr});
}
