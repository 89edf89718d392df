// The one door to the 2D rigid-body library. The library ends the process on
// a failed assertion, so every value is checked here before it reaches it:
// poses and velocities must be finite, polygons must pass the library's own
// weld, hull and area tests, chains need spaced points, mass data must give a
// positive rotational inertia or none, and nothing changes the world while it
// steps. The adapter also keeps the solver tuning values that this build of
// the library fixes at compile time, and hides the library's renames (user
// data through the definitions, the enabled flag for the active flag,
// one-sided chains: open chains become two-sided edges).
#pragma once

#include "Runtime/Core/Math/Vector2f.h"

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>

#include <cstdint>
#include <vector>

class Collider2D;
class Rigidbody2D;

namespace Box2DAdapter
{
    // The tuning values as the settings give them, in the library's units
    // (radians, values per step). Only the velocity threshold (per fixture)
    // and the polygon radius (per shape) reach the library; the others are
    // its compile-time constants (see the Library* values).
    struct TuningValues
    {
        float velocityThreshold = 1.0f;
        float maxLinearCorrection = 0.2f;
        float maxAngularCorrection = 8.0f * 0.017453292f;
        float maxTranslation = 100.0f;
        float maxTranslationSquared = 10000.0f;
        float maxRotation = 360.0f * 0.017453292f;
        float maxRotationSquared = (360.0f * 0.017453292f) * (360.0f * 0.017453292f);
        float polygonRadius = 0.01f;
        float baumgarte = 0.2f;
        float toiBaumgarte = 0.75f;
        float timeToSleep = 0.5f;
        float linearSleepTolerance = 0.01f;
        float angularSleepTolerance = 2.0f * 0.017453292f;
    };
    TuningValues& GetTuning();

    // What the library uses in place of the tuning values it cannot take.
    constexpr float kLibraryMaxTranslation = b2_maxTranslation;
    constexpr float kLibraryMaxRotation = b2_maxRotation;
    constexpr float kLibraryLinearSlop = b2_linearSlop;

    inline b2Vec2 ToB2(const Vector2f& v) { return b2Vec2(v.x, v.y); }
    inline Vector2f FromB2(const b2Vec2& v) { return Vector2f(v.x, v.y); }
    bool IsFinite(const b2Vec2& v);

    // Owners through the user data the definitions carried.
    Collider2D* ColliderOf(const b2Fixture* fixture);
    Rigidbody2D* RigidbodyOf(const b2Body* body);

    // Null when the world is stepping. Non-finite or out-of-range values in
    // the definition are replaced (position and angle by 0, velocities by
    // zero, damping below 0 by 0) before the library sees them.
    b2Body* CreateBody(b2World& world, b2BodyDef& def, Rigidbody2D* owner);
    void DestroyBody(b2World& world, b2Body* body);
    // Refused (false) for a non-finite pose or while the world steps.
    bool SetTransform(b2Body* body, const b2Vec2& position, float angle);
    bool SetLinearVelocity(b2Body* body, const b2Vec2& velocity);
    bool SetAngularVelocity(b2Body* body, float velocity);
    // The active flag of the settings is the library's enabled flag.
    inline bool IsActive(const b2Body* body) { return body != nullptr && body->IsEnabled(); }
    void SetActive(b2Body* body, bool active);
    bool SetType(b2Body* body, b2BodyType type);
    bool SetFixedRotation(b2Body* body, bool fixed);

    // Mass data as the library stores it: mass (1 when not above 0), the
    // local centre and the inertia about that centre. An inertia that is not
    // positive once the library takes it back to the centre in float (or is
    // not finite) is passed as none.
    void SetMassData(b2Body* body, float mass, const b2Vec2& center, float inertiaAboutCenter);

    // The fixture definition's friction, restitution and density are made
    // finite and not negative; the restitution threshold is the tuning
    // value. Null while the world steps.
    b2Fixture* CreateFixture(b2Body* body, b2FixtureDef& def, Collider2D* owner);
    void DestroyFixture(b2Body* body, b2Fixture* fixture);

    // A polygon the library takes without complaint: the points pass
    // IsValidConvexPolygon2D and the library's own weld, hull and area tests
    // (its area is measured about the first hull point, so far slivers that
    // pass the origin-based test are refused). The shape takes the polygon
    // skin radius of the tuning values.
    bool SetPolygon(b2PolygonShape& shape, const b2Vec2* points, int count);
    bool SetPolygon(b2PolygonShape& shape, const Vector2f* points, int count);
    // An open chain as two-sided edges, one per segment; false when fewer
    // than two points or two neighbours are too close for the library.
    bool MakeEdges(const b2Vec2* points, int count, std::vector<b2EdgeShape>& edges);

    // Null while the world steps, for two bodies that are the same or
    // missing, or for anchors that are not finite.
    b2Joint* CreateJoint(b2World& world, b2JointDef& def);
    void DestroyJoint(b2World& world, b2Joint* joint);

    // One step; nothing for a non-finite or negative time step.
    void Step(b2World& world, float timeStep, int velocityIterations, int positionIterations);

    // Calls of the library's listener and filter are running: the world
    // must not change.
    bool InCallback();
    struct CallbackScope
    {
        CallbackScope();
        ~CallbackScope();
    };
}

// Whether the points make a convex polygon the library's polygon setter
// accepts: 3 to 8 points, at least 3 left after welding points within 0.05,
// a gift-wrapped hull of 3 to 8 points with no zero-length edge, and an area
// above the float epsilon.
bool IsValidConvexPolygon2D(const Vector2f* points, int count);
