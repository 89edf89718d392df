/*
 * Moves upright capsule characters through a scene by sweeping rather than by simulation. A move
 * is split into an upward, a sideways and a downward slide; each slide sweeps the capsule, stops
 * at the first blocking hit and carries the leftover motion along the surface. The controller's
 * own position is the authority: sweeps start from it, and the kinematic actor is set to the
 * result afterwards. The manager owns its controllers and releases their actors through the scene,
 * so it has to be destroyed while those scenes still exist.
 */
#include "PlatformKit/Physics/PhysicsKitController.h"

#include <algorithm>
#include <cmath>

namespace
{
    NxVec3 Add(NxVec3 a, NxVec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    NxVec3 Sub(NxVec3 a, NxVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    NxVec3 Scale(NxVec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    float Dot(NxVec3 a, NxVec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    float Length(NxVec3 a) { return std::sqrt(Dot(a, a)); }

    // The magnitude bound comes on top of the finite test, so a huge but finite value is refused
    // too.
    bool Sane(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxKitMagnitude; }
    bool Sane(NxVec3 v) { return Sane(v.x) && Sane(v.y) && Sane(v.z); }
    // Tests the doubles themselves, before callers narrow them to float.
    bool Sane(const double p[3])
    {
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(p[i]) || std::fabs(p[i]) > kMaxKitMagnitude)
                return false;
        return true;
    }

    // Without a scene there is no SDK to reach, so the message is dropped.
    void Report(NxScene* scene, const char* message)
    {
        if (scene != nullptr)
            scene->getPhysicsSDK().report(NXE_INVALID_PARAMETER, message, __FILE__, __LINE__);
    }

    // Passes of a slide; each ends when the motion is used up or blocked.
    constexpr int kSlideIterations = 6;
    // Hits whose normal does not oppose the motion by more than this are
    // grazing contacts and do not stop it.
    constexpr float kGrazing = 1e-4f;
}

bool NxCapsuleControllerDesc::isValid() const
{
    // Skin width, step offset and slope limit may be zero; radius and height may not.
    return Sane(position) && Sane(slopeLimit) && Sane(skinWidth) && Sane(stepOffset) && Sane(radius) &&
           Sane(height) && slopeLimit >= 0 && skinWidth >= 0 && stepOffset >= 0 && radius > 0 && height > 0;
}

// The height is the distance between the two cap centres, not the full extent: height 1.2 with
// radius 0.3 spans 0.6 either side of the centre and stands 1.8 tall.
NxCapsule NxController::CapsuleAt(const NxVec3& centre) const
{
    const float half = m_Desc.height * 0.5f;
    return {{{centre.x, centre.y - half, centre.z}, {centre.x, centre.y + half, centre.z}}, m_Desc.radius};
}

// Returns where the centre ends up, and adds to flags and reported without clearing them, so
// several slides can share both. In a downward pass sideFlag is ignored, because the slope of the
// ground picks the flag.
NxVec3 NxController::Slide(NxVec3 centre, NxVec3 motion, uint32_t groups, float minDistance, uint32_t sideFlag,
    bool downPass, uint32_t& flags, std::vector<NxShape*>& reported)
{
    const float skin = m_Desc.skinWidth;
    for (int pass = 0; pass < kSlideIterations; ++pass)
    {
        // Tested on every pass, so leftover motion shorter than minDistance is dropped as well.
        const float length = Length(motion);
        if (length <= 0 || length < minDistance)
            break;
        // With collision off the motion is applied whole, with no flags and no callbacks.
        if (!m_Collision)
            return Add(centre, motion);
        // The capsule keeps the skin width from what it touches.
        NxCapsule capsule = CapsuleAt(centre);
        capsule.radius += skin;
        NxSweepQueryHit hits[64];
        const uint32_t count =
            m_Scene->linearCapsuleSweep(capsule, motion, NX_ALL_SHAPES | NX_SF_ALL_HITS, 64, hits, groups);
        const NxVec3 direction = Scale(motion, 1.0f / length);
        const NxSweepQueryHit* first = nullptr;
        for (uint32_t i = 0; i < count; ++i)
        {
            const NxSweepQueryHit& hit = hits[i];
            // The sweep starts inside the controller's own actor, which would otherwise block
            // every move. Triggers never block.
            if (&hit.hitShape->getActor() == m_Actor || hit.hitShape->getFlag(NX_TRIGGER_ENABLE))
                continue;
            // Walking on a flat floor gives normal (0, 1, 0) against direction (1, 0, 0), a dot
            // product of 0; without this test the floor underfoot would stop the walk.
            if (Dot(hit.normal, direction) > -kGrazing)
                continue;
            // The first acceptable hit in array order wins, which relies on the sweep returning
            // the nearest first.
            first = &hit;
            break;
        }
        if (first == nullptr)
            return Add(centre, motion);

        // Here t is a fraction of the motion, not a distance.
        centre = Add(centre, Scale(motion, first->t));
        const NxVec3 normal = first->normal;
        // The slope limit is compared with the normal's y, so it acts as the cosine of the
        // steepest walkable angle: about 0.707 allows 45 degrees.
        const bool walkable = normal.y >= m_Desc.slopeLimit && normal.y > 0;
        flags |= downPass ? (walkable ? NXCC_COLLISION_DOWN : NXCC_COLLISION_SIDES) : sideFlag;
        // Each shape is reported once per move, however many passes touch it. The callback runs
        // before the move stores its result, so a position set from inside it is overwritten.
        if (m_Desc.callback != nullptr &&
            std::find(reported.begin(), reported.end(), first->hitShape) == reported.end())
        {
            reported.push_back(first->hitShape);
            NxControllerShapeHit report;
            report.controller = this;
            report.shape = first->hitShape;
            report.worldPos[0] = first->point.x;
            report.worldPos[1] = first->point.y;
            report.worldPos[2] = first->point.z;
            report.worldNormal = normal;
            report.dir = direction;
            report.length = length;
            m_Desc.callback->onShapeHit(report);
        }
        // Ground that can be stood on ends a downward pass; everything else
        // is slid along.
        if (downPass && walkable)
            break;
        // Sideways, a slope too steep to stand on is a wall: it is slid
        // along but never climbed.
        NxVec3 against = normal;
        // Take rest (1, 0, 0), normal (-0.8, 0.6, 0) and slope limit 0.7. The raw normal would
        // leave (0.36, 0.48, 0), a climb; the flattened (-1, 0, 0) leaves nothing.
        if (!downPass && !walkable && normal.y > 0)
        {
            const float flat = std::sqrt(normal.x * normal.x + normal.z * normal.z);
            if (flat > 0)
                against = {normal.x / flat, 0, normal.z / flat};
        }
        const NxVec3 rest = Scale(motion, 1.0f - first->t);
        // Removes the part of the leftover motion that points into the surface.
        motion = Sub(rest, Scale(against, Dot(rest, against)));
    }
    return centre;
}

// Invalid input leaves the position alone and the flags at 0. The last parameter is not used.
void NxController::move(const NxVec3& displacement, uint32_t activeGroups, float minDistance,
    uint32_t& collisionFlags, float)
{
    collisionFlags = 0;
    if (!Sane(displacement) || !std::isfinite(minDistance))
    {
        Report(m_Scene, "NxController::move: displacement is not finite");
        return;
    }
    uint32_t flags = 0;
    std::vector<NxShape*> reported;
    const NxVec3 start = m_Position;
    const NxVec3 side{displacement.x, 0, displacement.z};
    const bool sideways = Length(side) > 0;
    const float up = std::max(0.0f, displacement.y);
    const float down = std::min(0.0f, displacement.y);

    // Up with the automatic step, sideways, then down by the step again.
    auto attempt = [&](float step, uint32_t& passFlags) {
        NxVec3 centre = start;
        centre = Slide(centre, {0, up + step, 0}, activeGroups, 0, NXCC_COLLISION_UP, false, passFlags, reported);
        // The height gained by the step alone; a low ceiling can make it less than the step, or
        // negative when it cuts into the requested rise.
        const float lifted = centre.y - start.y - up;
        centre = Slide(centre, side, activeGroups, minDistance, NXCC_COLLISION_SIDES, false, passFlags, reported);
        // Takes back only what was gained. With step 0.3 and displacement y -0.1 the drop is -0.4;
        // if a ceiling stopped the lift at 0.1 it is -0.2.
        const float drop = down - std::max(0.0f, lifted);
        if (drop < 0)
            centre = Slide(centre, {0, drop, 0}, activeGroups, 0, 0, true, passFlags, reported);
        return centre;
    };
    // A purely vertical move takes no step.
    const float step = sideways ? m_Desc.stepOffset : 0.0f;
    NxVec3 end = attempt(step, flags);
    // A step that lands on ground too steep to stand on is not taken.
    if (step > 0 && (flags & NXCC_COLLISION_DOWN) == 0 && end.y > start.y + std::max(0.0f, displacement.y))
    {
        // The retry starts again from the old position with fresh flags, but keeps the reported
        // list, so shapes met in the discarded attempt are not reported twice.
        flags = 0;
        end = attempt(0, flags);
    }
    m_Position = end;
    if (m_Actor != nullptr)
        m_Actor->setGlobalPosition(end);
    collisionFlags = flags;
}

void NxController::getDebugPosition(double out[3]) const
{
    out[0] = m_Position.x;
    out[1] = m_Position.y;
    out[2] = m_Position.z;
}

// Places the controller directly, without a sweep, so nothing on the way stops it.
bool NxController::setPosition(const double position[3])
{
    if (!Sane(position))
    {
        Report(m_Scene, "NxController::setPosition: position is not finite");
        return false;
    }
    m_Position = {static_cast<float>(position[0]), static_cast<float>(position[1]), static_cast<float>(position[2])};
    if (m_Actor != nullptr)
        m_Actor->setGlobalPosition(m_Position);
    return true;
}

void NxController::setStepOffset(float offset)
{
    if (!Sane(offset) || offset < 0)
    {
        Report(m_Scene, "NxController::setStepOffset: invalid step offset");
        return;
    }
    m_Desc.stepOffset = offset;
}

void NxController::setRadius(float radius)
{
    if (!Sane(radius) || radius <= 0)
    {
        Report(m_Scene, "NxController::setRadius: invalid radius");
        return;
    }
    // Later sweeps read the descriptor while the scene sees the actor's shape, so both are changed
    // together. Shape 0 is the capsule given at creation.
    m_Desc.radius = radius;
    if (m_Actor != nullptr && m_Actor->getNbShapes() > 0)
        m_Actor->getShapes()[0]->setRadius(radius);
}

void NxController::setHeight(float height)
{
    if (!Sane(height) || height <= 0)
    {
        Report(m_Scene, "NxController::setHeight: invalid height");
        return;
    }
    // The centre stays put, so growing by 0.4 lowers the bottom by 0.2 and raises the top by as
    // much.
    m_Desc.height = height;
    if (m_Actor != nullptr && m_Actor->getNbShapes() > 0)
        m_Actor->getShapes()[0]->setHeight(height);
}

NxControllerManager::~NxControllerManager()
{
    // Ends because each release removes its entry from the list.
    while (!m_Controllers.empty())
        releaseController(*m_Controllers.back());
}

NxController* NxControllerManager::createController(NxScene* scene, const NxCapsuleControllerDesc& desc)
{
    if (scene == nullptr)
        return nullptr;
    if (!desc.isValid())
    {
        Report(scene, "NxControllerManager::createController: invalid descriptor");
        return nullptr;
    }
    // The actor descriptor points at this body and shape, so both must live until createActor
    // returns.
    NxBodyDesc body;
    body.flags |= NX_BF_KINEMATIC;
    NxShapeDesc shape;
    shape.type = NX_SHAPE_CAPSULE;
    shape.radius = desc.radius;
    shape.height = desc.height;
    NxActorDesc actorDesc;
    actorDesc.globalPose.t = {static_cast<float>(desc.position[0]), static_cast<float>(desc.position[1]),
        static_cast<float>(desc.position[2])};
    actorDesc.body = &body;
    actorDesc.density = 1;
    actorDesc.shapes.push_back(&shape);
    NxActor* actor = scene->createActor(actorDesc);
    // The controller is allocated only after the actor exists, so this failure leaves nothing to
    // undo.
    if (actor == nullptr)
        return nullptr;
    auto* controller = new NxController();
    controller->m_Scene = scene;
    controller->m_Actor = actor;
    controller->m_Desc = desc;
    controller->m_Position = actorDesc.globalPose.t;
    m_Controllers.push_back(controller);
    return controller;
}

void NxControllerManager::releaseController(NxController& controller)
{
    // Looks the controller up by address; one that this manager does not hold is ignored.
    auto it = std::find(m_Controllers.begin(), m_Controllers.end(), &controller);
    if (it == m_Controllers.end())
        return;
    m_Controllers.erase(it);
    if (controller.m_Actor != nullptr)
        controller.m_Scene->releaseActor(*controller.m_Actor);
    // Comes last because the actor and scene are read from the controller above.
    delete &controller;
}

NxControllerManager* NxCreateControllerManager(NxUserAllocator* allocator)
{
    return new NxControllerManager(allocator);
}

void NxReleaseControllerManager(NxControllerManager* manager)
{
    delete manager;
}
