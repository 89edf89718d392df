// The math types as scripts use them inside the real managed runtime: the
// managed records agree with the native ones field for field, every internal
// call of the math types is registered, and the natively computed members
// (power-of-two, gamma, noise, vector slerp and orthonormalisation, rotation
// builders and readers, matrix builders and inverses) give scripts the values
// their native bodies compute, including through ref and out parameters.
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace MathBindingsTestsDetail
{
    constexpr float kTolerance = 1e-5f;
    const float kNaN = std::numeric_limits<float>::quiet_NaN();

    // Compares floats by their stored bits, which tells apart neighbouring values and also 0 from
    // -0, where == would not.
    uint32_t Bits(float f)
    {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits;
    }

    // Looks the class up through the Mono manager, so the fixture's SetUp must have loaded that
    // manager first.
    MonoClass* EngineClass(const char* name)
    {
        return GetMonoManager().FindClass(name, "NuvraEngine");
    }

    // NuvraTests.MathCalls.<method> (value types by address); fails the test
    // on a managed exception. Methods are found by name and argument count,
    // so MathCalls has no overloads.
    MonoObject* Call(const char* method, std::vector<void*> arguments = {})
    {
        return BindingTestSupport::Call("MathCalls", method, std::move(arguments));
    }

    // Copies sizeof(T) bytes out of the boxed result, so T must have the size and layout of the
    // managed return type. If the call returned null, a value-initialised T comes back and the
    // test can go on.
    template<class T>
    T Get(const char* method, std::vector<void*> arguments = {})
    {
        MonoObject* boxed = Call(method, std::move(arguments));
        T value {};
        if (boxed != nullptr)
            std::memcpy(&value, mono_object_unbox(boxed), sizeof(T));
        return value;
    }

    ::testing::AssertionResult Near(const float* actual, const float* expected, int count, float tolerance = kTolerance)
    {
        // The comparison is written as a negated "within tolerance" because a NaN difference makes
        // every comparison false. This way a NaN fails the check instead of slipping through.
        for (int i = 0; i < count; ++i)
            if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
                return ::testing::AssertionFailure() << "element " << i << ": " << actual[i] << " != " << expected[i];
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Near(const Vector3f& a, const Vector3f& e, float t = kTolerance) { return Near(&a.x, &e.x, 3, t); }
    ::testing::AssertionResult Near(const Quaternionf& a, const Quaternionf& e, float t = kTolerance) { return Near(&a.x, &e.x, 4, t); }
    ::testing::AssertionResult Near(const Matrix4x4f& a, const Matrix4x4f& e, float t = kTolerance) { return Near(a.m_Data, e.m_Data, 16, t); }

    // Byte equality is stricter than Near with a tolerance of 0: it also requires the signs of
    // zeros to agree.
    bool Exact(const Quaternionf& a, const Quaternionf& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    Matrix4x4f Identity() { Matrix4x4f m; m.SetIdentity(); return m; }
    Matrix4x4f Zero() { Matrix4x4f m; m.SetZero(); return m; }

    class MathBindingsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // These are fatal checks, so a runtime that did not start, or an engine assembly
            // without Vector3, stops the test before its body asks for classes.
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            MonoTestRuntime::Get().LoadManager();
            ASSERT_NE(EngineClass("Vector3"), nullptr);
        }
    };
}

using MathBindingsTestsDetail::MathBindingsTest;

TEST_F(MathBindingsTest, ManagedLayoutsMatchTheNativeRecords)
{
    using namespace MathBindingsTestsDetail;
    // Checks each table entry against the class Mono loaded: first the unboxed size, then the
    // number of instance fields, then each field's offset by name.
    for (const MathTypeLayout& layout : kMathTypeLayouts)
    {
        SCOPED_TRACE(layout.managedName);
        MonoClass* klass = EngineClass(layout.managedName);
        ASSERT_NE(klass, nullptr);
        ASSERT_TRUE(mono_class_is_valuetype(klass));
        uint32_t alignment = 0;
        EXPECT_EQ(static_cast<size_t>(mono_class_value_size(klass, &alignment)), layout.size);

        int instanceFields = 0;
        // Mono keeps its place in this pointer, which must start as null. The walk ends when the
        // call returns null.
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
            if ((mono_field_get_flags(field) & 0x0010) == 0) // not static
                ++instanceFields;
        // The count catches a managed field that the native table does not list. The look-up by
        // name further down would never notice it.
        EXPECT_EQ(instanceFields, layout.fieldCount);

        for (int i = 0; i < layout.fieldCount; ++i)
        {
            MonoClassField* field = mono_class_get_field_from_name(klass, layout.fields[i].name);
            ASSERT_NE(field, nullptr) << layout.fields[i].name;
            // Field offsets of a value type count from the start of its boxed form.
            const size_t offset = mono_field_get_offset(field) - sizeof(MonoObject);
            EXPECT_EQ(offset, layout.fields[i].offset) << layout.fields[i].name;
        }
    }
}

TEST_F(MathBindingsTest, EveryInternalCallOfTheMathTypesIsRegistered)
{
    using namespace MathBindingsTestsDetail;
    std::set<std::string> registered;
    // Names are gathered in a set so that each extern method found below can be looked up
    // directly.
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        registered.insert(entry.name);

    int externs = 0;
    for (const char* name : { "Mathf", "Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Color32", "Matrix4x4", "Bounds" })
    {
        MonoClass* klass = EngineClass(name);
        ASSERT_NE(klass, nullptr) << name;
        void* iterator = nullptr;
        while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
        {
            uint32_t implementationFlags = 0;
            // The implementation flags arrive through the out parameter. The return value holds
            // the ordinary method flags, which are not needed here.
            mono_method_get_flags(method, &implementationFlags);
            if ((implementationFlags & 0x1000) == 0) // MethodImplAttributes.InternalCall
                continue;
            ++externs;
            // The key carries no parameter types, so overloads with the same name are satisfied by
            // one registration, though each of them adds to the count.
            const std::string full = std::string("NuvraEngine.") + name + "::" + mono_method_get_name(method);
            EXPECT_EQ(registered.count(full), 1u) << full;
        }
    }
    // The fixed total of 31 keeps the test from passing when the walk finds no methods. It has to
    // change whenever one of these types gains or loses an internal call.
    EXPECT_EQ(externs, 6 + 4 + 11 + 7 + 3);
}

TEST_F(MathBindingsTest, MathfPowersOfTwoGammaAndNoise)
{
    using namespace MathBindingsTestsDetail;
    struct PowerCase
    {
        int32_t value, closest, next;
        bool isPower;
    };
    // Ties go up: 3 lies midway between 2 and 4 and gives 4, 6 gives 8, but 5 is nearer to 4. Zero
    // counts as a power, and so does INT32_MIN with its single bit. Above 2^30 the next power is
    // 2^31, which wraps to INT32_MIN in 32 bits.
    for (const PowerCase& c : { PowerCase { 3, 4, 4, false }, PowerCase { 6, 8, 8, false }, PowerCase { 5, 4, 8, false },
             PowerCase { 0, 0, 0, true }, PowerCase { -7, 0, 0, false }, PowerCase { INT32_MIN, INT32_MIN, INT32_MIN, true },
             PowerCase { (1 << 30) + 1, 1 << 30, INT32_MIN, false }, PowerCase { 64, 64, 64, true } })
    {
        SCOPED_TRACE(c.value);
        int32_t value = c.value;
        EXPECT_EQ(Get<int32_t>("ClosestPowerOfTwo", { &value }), c.closest);
        EXPECT_EQ(Get<int32_t>("NextPowerOfTwo", { &value }), c.next);
        // MonoBoolean is an integer type, so it is turned into a bool before the comparison with
        // the expected flag.
        EXPECT_EQ(Get<MonoBoolean>("IsPowerOfTwo", { &value }) != 0, c.isPower);
    }

    float one = 1.0f, two = 2.0f, minus = -2.0f;
    EXPECT_EQ(Bits(Get<float>("GammaToLinear", { &one })), Bits(1.0f));
    // 0x3F7FFFFF is the largest float below 1, so converting 1 to gamma space ends one step short,
    // while the opposite direction returns exactly 1.
    EXPECT_EQ(Bits(Get<float>("LinearToGamma", { &one })), 0x3F7FFFFFu);
    // Input above 1 is not clamped: 2 gives about 2 to the power 1/2.4. Negative input gives a
    // positive zero, which the bit comparison below confirms.
    EXPECT_NEAR(Get<float>("LinearToGamma", { &two }), 1.3348337f, 1e-6f);
    EXPECT_EQ(Bits(Get<float>("LinearToGamma", { &minus })), Bits(0.0f));

    // Perlin noise is zero at whole coordinates before it is shifted and scaled, so these points
    // must share one value, whatever x is.
    for (float x : { 0.0f, 3.0f, -17.0f })
    {
        float px = x, py = 5.0f;
        EXPECT_EQ(Bits(Get<float>("PerlinNoise", { &px, &py })), Bits(0.46527308f)) << x;
    }
    float x = 2.3f, y = 0.7f, negative = -2.3f;
    const float noise = Get<float>("PerlinNoise", { &x, &y });
    // The sign of x is ignored, so -2.3 repeats the value at 2.3. The line after it makes sure
    // that the noise is not simply constant.
    EXPECT_EQ(Get<float>("PerlinNoise", { &negative, &y }), noise);
    EXPECT_NE(Bits(noise), Bits(0.46527308f));
}

TEST_F(MathBindingsTest, BoundsQueriesCloseTheBoxAndLeaveAMissUnwritten)
{
    using namespace MathBindingsTestsDetail;
    AABB box;
    box.extent = Vector3f(1, 1, 1);
    struct PointCase
    {
        Vector3f point;
        bool inside;
        float sqrDistance;
    };
    // The box reaches from -1 to 1 on each axis and its surface counts as inside. Distances are
    // squared and measured to the nearest point of the box: (3, 0, 0) gives 2 * 2 = 4, (2, 2, 0)
    // gives 1 + 1 = 2 and (0, -1.5, 0) gives 0.25.
    for (const PointCase& c : { PointCase { Vector3f(1, 1, 1), true, 0 }, PointCase { Vector3f(0, 0, 0), true, 0 },
             PointCase { Vector3f(3, 0, 0), false, 4 }, PointCase { Vector3f(2, 2, 0), false, 2 },
             PointCase { Vector3f(0, -1.5f, 0), false, 0.25f } })
    {
        SCOPED_TRACE(c.point.x);
        Vector3f point = c.point;
        EXPECT_EQ(Get<MonoBoolean>("BoundsContains", { &box, &point }) != 0, c.inside);
        EXPECT_EQ(Get<float>("BoundsSqrDistance", { &box, &point }), c.sqrDistance);
    }

    // From the centre: a hit entering behind the origin, at the face behind it.
    Vector3f centre(0, 0, 0), forward(0, 0, 1), outside(0, 0, 5), away(0, 0, 1), towards(0, 0, -1), along(3, 0, 0);
    // The script packs its answer into a vector, with the hit flag in x and the distance in y.
    // From the centre along +z the ray entered at z = -1, so the distance is -1.
    const Vector3f inside = Get<Vector3f>("BoundsIntersectRay", { &box, &centre, &forward });
    EXPECT_EQ(inside.x, 1.0f);
    EXPECT_EQ(inside.y, -1.0f);
    EXPECT_EQ(inside.z, 1.0f);
    const Vector3f hit = Get<Vector3f>("BoundsIntersectRay", { &box, &outside, &towards });
    EXPECT_EQ(hit.x, 1.0f);
    // From z = 5 looking down -z, the near face at z = 1 is 4 away.
    EXPECT_EQ(hit.y, 4.0f);
    const Vector3f miss = Get<Vector3f>("BoundsIntersectRay", { &box, &outside, &away });
    EXPECT_EQ(miss.x, 0.0f);
    // Here the whole box lies behind the origin, which is a miss, unlike a start inside the box.
    // The 99 shows that no distance was stored for it.
    EXPECT_EQ(miss.y, 99.0f);
    EXPECT_EQ(miss.z, 0.0f);
    // A ray parallel to a slab it lies outside of misses (infinite slab distances).
    const Vector3f parallel = Get<Vector3f>("BoundsIntersectRay", { &box, &along, &forward });
    EXPECT_EQ(parallel.x, 0.0f);
}

TEST_F(MathBindingsTest, ColorLinearAndGammaConvertRgbOnly)
{
    using namespace MathBindingsTestsDetail;
    ColorRGBA c(1.0f, 0.5f, 0.0f, 0.25f);
    const ColorRGBA linear = Get<ColorRGBA>("Linear", { &c });
    EXPECT_EQ(linear.r, 1.0f);
    // The sRGB curve takes 0.5 to about 0.214, while the end points 0 and 1 stay exact and alpha
    // passes through untouched.
    EXPECT_NEAR(linear.g, 0.21404114f, 1e-6f);
    EXPECT_EQ(linear.b, 0.0f);
    EXPECT_EQ(linear.a, 0.25f);
    const ColorRGBA gamma = Get<ColorRGBA>("Gamma", { &c });
    // Red at 1 ends one float step below 1, the same result as LinearToGamma gives for 1.
    EXPECT_EQ(Bits(gamma.r), 0x3F7FFFFFu);
    EXPECT_EQ(gamma.a, 0.25f);
}

TEST_F(MathBindingsTest, Vector3SlerpClampsAndInterpolatesLength)
{
    using namespace MathBindingsTestsDetail;
    Vector3f a(1, 0, 0), b(0, 2, 0);
    float half = 0.5f, over = 1.5f, full = 1.0f, under = -1.0f;
    // Direction and length are blended separately: halfway between x and y is 45 degrees, and
    // halfway between the lengths 1 and 2 is 1.5, so both components are 0.7071 * 1.5, about 1.06.
    const float s = std::sqrt(0.5f) * 1.5f;
    EXPECT_TRUE(Near(Get<Vector3f>("Vector3Slerp", { &a, &b, &half }), Vector3f(s, s, 0)));
    EXPECT_EQ(Get<Vector3f>("Vector3Slerp", { &a, &b, &over }), Get<Vector3f>("Vector3Slerp", { &a, &b, &full }));
    EXPECT_TRUE(Near(Get<Vector3f>("Vector3Slerp", { &a, &b, &under }), a));
    // A zero vector falls back to the straight blend.
    Vector3f zero(0, 0, 0);
    EXPECT_TRUE(Near(Get<Vector3f>("Vector3Slerp", { &zero, &b, &half }), Vector3f(0, 1, 0)));
}

TEST_F(MathBindingsTest, Vector3OrthoNormalizeWritesThroughReferences)
{
    using namespace MathBindingsTestsDetail;
    Vector3f normal(2, 0, 0), tangent(1, 1, 0), binormal(5, 5, 5);
    // The vectors come back as rows of a matrix: row 0 the normal, row 1 the tangent and row 2 the
    // binormal. (2, 0, 0) is scaled to unit length, and (1, 1, 0) loses its x part and becomes (0,
    // 1, 0).
    const Matrix4x4f two = Get<Matrix4x4f>("OrthoNormalize2", { &normal, &tangent });
    EXPECT_TRUE(Near(Vector3f(two.Get(0, 0), two.Get(0, 1), two.Get(0, 2)), Vector3f(1, 0, 0)));
    EXPECT_TRUE(Near(Vector3f(two.Get(1, 0), two.Get(1, 1), two.Get(1, 2)), Vector3f(0, 1, 0)));

    const Matrix4x4f three = Get<Matrix4x4f>("OrthoNormalize3", { &normal, &tangent, &binormal });
    // Taking the x and y parts out of (5, 5, 5) leaves (0, 0, 5), which has unit length as (0, 0,
    // 1).
    EXPECT_TRUE(Near(Vector3f(three.Get(2, 0), three.Get(2, 1), three.Get(2, 2)), Vector3f(0, 0, 1)));

    // A zero normal becomes (1, 0, 0); a tangent along it a perpendicular unit vector.
    Vector3f zero(0, 0, 0), along(3, 0, 0);
    const Matrix4x4f fallback = Get<Matrix4x4f>("OrthoNormalize2", { &zero, &along });
    const Vector3f n(fallback.Get(0, 0), fallback.Get(0, 1), fallback.Get(0, 2));
    const Vector3f t(fallback.Get(1, 0), fallback.Get(1, 1), fallback.Get(1, 2));
    EXPECT_TRUE(Near(n, Vector3f(1, 0, 0)));
    // A whole circle of directions is perpendicular to the normal, so only the tangent's length
    // and its right angle are checked, not the direction chosen.
    EXPECT_NEAR(Magnitude(t), 1.0f, kTolerance);
    EXPECT_NEAR(Dot(n, t), 0.0f, kTolerance);
}

TEST_F(MathBindingsTest, Vector3RotateTowardsBoundsTurnAndLength)
{
    using namespace MathBindingsTestsDetail;
    Vector3f a(1, 0, 0), b(0, 3, 0);
    float quarter = kPI / 4, none = 0.0f, big = 10.0f, one = 1.0f;
    const float s = std::sqrt(0.5f);
    // With no length change allowed, the vector turns 45 degrees and keeps its length of 1,
    // although the target is 3 long.
    EXPECT_TRUE(Near(Get<Vector3f>("Vector3RotateTowards", { &a, &b, &quarter, &none }), Vector3f(s, s, 0)));
    // The turn stops at the target, since 10 radians is more than the 90 degrees between the
    // vectors, and the length grows by at most 1, from 1 to 2.
    EXPECT_TRUE(Near(Get<Vector3f>("Vector3RotateTowards", { &a, &b, &big, &one }), Vector3f(0, 2, 0)));
}

TEST_F(MathBindingsTest, AngleAxisNormalisesTheAxisAndRejectsZero)
{
    using namespace MathBindingsTestsDetail;
    float ninety = 90.0f;
    Vector3f up(0, 1, 0), up2(0, 2, 0), zero(0, 0, 0), nan(kNaN, 0, 0), forward(0, 0, 1);
    Quaternionf q = Get<Quaternionf>("AngleAxis", { &ninety, &up });
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &q, &forward }), Vector3f(1, 0, 0)));
    // An axis twice as long must give the same bits. Zero and NaN axes cannot be normalised, and
    // both give the exact identity.
    EXPECT_TRUE(Exact(Get<Quaternionf>("AngleAxis", { &ninety, &up2 }), q));
    EXPECT_TRUE(Exact(Get<Quaternionf>("AngleAxis", { &ninety, &zero }), Quaternionf::identity()));
    EXPECT_TRUE(Exact(Get<Quaternionf>("AngleAxis", { &ninety, &nan }), Quaternionf::identity()));
    float halfPi = kPI / 2;
    // AxisAngle takes the axis first and the angle in radians, the reverse order and the other
    // unit from AngleAxis.
    EXPECT_TRUE(Near(Get<Quaternionf>("AxisAngle", { &up, &halfPi }), q));
}

TEST_F(MathBindingsTest, EulerAnglesTurnZThenXThenYAndReadBack)
{
    using namespace MathBindingsTestsDetail;
    Vector3f forward(0, 0, 1);
    Vector3f yaw(0, 90, 0), pitch(90, 0, 0);
    Quaternionf q = Get<Quaternionf>("FromEulerDegrees", { &yaw });
    // These two turns fix the sign conventions: a yaw of 90 takes +z to +x, and a pitch of 90
    // takes +z down to -y.
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &q, &forward }), Vector3f(1, 0, 0)));
    q = Get<Quaternionf>("FromEulerDegrees", { &pitch });
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &q, &forward }), Vector3f(0, -1, 0)));

    struct Case
    {
        Vector3f in, out;
    };
    // Angles read back between 0 and 360, so -10 becomes 350 and -90 becomes 270. At a pitch of 90
    // yaw and roll turn about the same axis, and the reader returns the whole turn as yaw: (90,
    // 30, 0).
    for (const Case& c : { Case { Vector3f(-10, 0, 0), Vector3f(350, 0, 0) }, Case { Vector3f(90, 30, 0), Vector3f(90, 30, 0) },
             Case { Vector3f(-90, 0, 0), Vector3f(270, 0, 0) }, Case { Vector3f(20, 200, 300), Vector3f(20, 200, 300) } })
    {
        Vector3f in = c.in;
        EXPECT_TRUE(Near(Get<Vector3f>("EulerAnglesOf", { &in }), c.out, 2e-3f)) << c.in.x << " " << c.in.y << " " << c.in.z;
    }
    // The setter goes through the same conversion; the reader normalises.
    Vector3f euler(10, 20, 30);
    Quaternionf set = Get<Quaternionf>("SetEulerAngles", { &euler });
    EXPECT_TRUE(Near(set, Get<Quaternionf>("FromEulerDegrees", { &euler })));
    // Scaling a quaternion leaves its rotation alone, so three times the length must read back as
    // the same angles. One of length 0.000001 reads as no rotation.
    Quaternionf scaled = set * 3.0f;
    EXPECT_TRUE(Near(Get<Vector3f>("EulerOf", { &scaled }), euler, 2e-3f));
    Quaternionf tiny(0, 0, 0, 1e-6f);
    EXPECT_TRUE(Near(Get<Vector3f>("EulerOf", { &tiny }), Vector3f(0, 0, 0)));

    Vector3f radians(0.1f, 0.2f, 0.3f);
    Quaternionf fromRadians = Get<Quaternionf>("EulerRadians", { &radians });
    EXPECT_TRUE(Near(Get<Vector3f>("ToEulerRadians", { &fromRadians }), radians));
}

TEST_F(MathBindingsTest, FromToRotationTurnsDirectionsAndFallsBackToIdentity)
{
    using namespace MathBindingsTestsDetail;
    Vector3f x(2, 0, 0), y(0, 5, 0), zero(0, 0, 0), nan(kNaN, 1, 0);
    // Only the directions count: the lengths 2 and 5 play no part, and the result turns unit x
    // onto unit y. A zero or NaN vector has no direction, so the identity comes back.
    Quaternionf q = Get<Quaternionf>("FromTo", { &x, &y });
    Vector3f unitX(1, 0, 0);
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &q, &unitX }), Vector3f(0, 1, 0)));
    EXPECT_TRUE(Exact(Get<Quaternionf>("FromTo", { &zero, &y }), Quaternionf::identity()));
    EXPECT_TRUE(Exact(Get<Quaternionf>("FromTo", { &nan, &y }), Quaternionf::identity()));
    EXPECT_TRUE(Exact(Get<Quaternionf>("FromTo", { &x, &nan }), Quaternionf::identity()));
}

TEST_F(MathBindingsTest, LookRotationOfZeroLogsAndParallelUpStillLooks)
{
    using namespace MathBindingsTestsDetail;
    Vector3f zero(0, 0, 0), up(0, 1, 0), forward(0, 0, 1), right(1, 0, 0);
    {
        // This capture has a scope of its own, so the expected message is checked apart from the
        // second capture, which has to stay empty.
        LogCapture log;
        EXPECT_TRUE(Exact(Get<Quaternionf>("Look", { &zero }), Quaternionf::identity()));
        EXPECT_TRUE(log.Contains("Look rotation viewing vector is zero")) << log.Text();
        // Leaving out the first letter makes the search match both "Error" and "error", so the
        // message must be logged without either word.
        EXPECT_EQ(log.Text().find("rror"), std::string::npos) << log.Text();
    }
    LogCapture quiet;
    Quaternionf alongUp = Get<Quaternionf>("LookUp", { &up, &up });
    // With forward parallel to up, the up vector cannot settle the roll. The result still looks
    // along the vector and equals the shortest turn from +z, as the comparison with FromTo shows.
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &alongUp, &forward }), up));
    EXPECT_TRUE(Near(alongUp, Get<Quaternionf>("FromTo", { &forward, &up })));
    Quaternionf toRight = Get<Quaternionf>("Look", { &right });
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &toRight, &forward }), right));
    EXPECT_TRUE(Near(Get<Vector3f>("Rotate", { &toRight, &up }), up));
    EXPECT_EQ(quiet.Text(), "");
}

TEST_F(MathBindingsTest, SlerpClampsUnclampedSlerpGoesPastAndLerpNormalises)
{
    using namespace MathBindingsTestsDetail;
    Quaternionf a = Quaternionf::identity();
    Quaternionf b = AxisAngleToQuaternion(Vector3f(0, 1, 0), kPI / 3);
    float two = 2.0f, one = 1.0f, minus = -1.0f, half = 0.5f;
    // A blend factor of 2 is clamped to 1 and must match it bit for bit. UnclampedSlerp with the
    // same factor carries the 60 degree turn on to 120.
    EXPECT_TRUE(Exact(Get<Quaternionf>("Slerp", { &a, &b, &two }), Get<Quaternionf>("Slerp", { &a, &b, &one })));
    EXPECT_TRUE(Near(Get<Quaternionf>("Slerp", { &a, &b, &minus }), a));
    EXPECT_TRUE(Near(Get<Quaternionf>("UnclampedSlerp", { &a, &b, &two }), AxisAngleToQuaternion(Vector3f(0, 1, 0), 2 * kPI / 3)));
    EXPECT_TRUE(Near(Get<Quaternionf>("Slerp", { &a, &b, &half }), AxisAngleToQuaternion(Vector3f(0, 1, 0), kPI / 6)));

    // The blend takes the shorter arc and comes back unit length.
    Quaternionf negated = -b;
    const Quaternionf blend = Get<Quaternionf>("Lerp", { &a, &negated, &half });
    EXPECT_NEAR(Magnitude(blend), 1.0f, kTolerance);
    EXPECT_GT(blend.w, 0.0f);
    EXPECT_TRUE(Exact(Get<Quaternionf>("Lerp", { &a, &b, &two }), Get<Quaternionf>("Lerp", { &a, &b, &one })));
    Quaternionf zero(0, 0, 0, 0);
    // Two zero quaternions blend to zero length, so normalising divides zero by zero and gives NaN
    // instead of falling back to the identity.
    EXPECT_TRUE(std::isnan(Get<Quaternionf>("Lerp", { &zero, &zero, &half }).w));
}

TEST_F(MathBindingsTest, RotateTowardsStepsByDegrees)
{
    using namespace MathBindingsTestsDetail;
    Quaternionf a = Quaternionf::identity();
    Quaternionf b = AxisAngleToQuaternion(Vector3f(0, 1, 0), kPI / 2);
    float five = 5.0f, all = 90.0f, thirty = 30.0f;
    // A target already reached comes back unchanged. A step of 90 covers the whole quarter turn,
    // and a step of 30 out of 90 degrees ends at pi / 6.
    EXPECT_TRUE(Near(Get<Quaternionf>("RotateTowards", { &b, &b, &five }), b));
    EXPECT_TRUE(Near(Get<Quaternionf>("RotateTowards", { &a, &b, &all }), b));
    EXPECT_TRUE(Near(Get<Quaternionf>("RotateTowards", { &a, &b, &thirty }), AxisAngleToQuaternion(Vector3f(0, 1, 0), kPI / 6), 1e-4f));
}

TEST_F(MathBindingsTest, InverseIsTheConjugateAndAxisAngleReadsBack)
{
    using namespace MathBindingsTestsDetail;
    Quaternionf q(1, 2, 3, 4);
    // Only the signs of x, y and z change, with no division by the squared length, here 1 + 4 + 9
    // + 16 = 30. The result therefore undoes a rotation only for unit quaternions.
    EXPECT_TRUE(Exact(Get<Quaternionf>("QuaternionInverse", { &q }), Quaternionf(-1, -2, -3, 4)));

    Quaternionf identity = Quaternionf::identity();
    const Vector4f none = Get<Vector4f>("ToAngleAxis", { &identity });
    // The axis is in x, y and z and the angle in w. The identity has no axis of its own, so it
    // reports (1, 0, 0) with angle 0.
    EXPECT_EQ(none, Vector4f(1, 0, 0, 0));

    Quaternionf turn = AxisAngleToQuaternion(Normalize(Vector3f(1, 2, 2)), 1.2f);
    const Vector4f degrees = Get<Vector4f>("ToAngleAxis", { &turn });
    // The 1.2 radians come back as degrees, about 68.75, along the unit axis (1/3, 2/3, 2/3).
    EXPECT_NEAR(degrees.w, 1.2f * 57.29578f, 1e-3f);
    EXPECT_TRUE(Near(Vector3f(degrees.x, degrees.y, degrees.z), Normalize(Vector3f(1, 2, 2)), 1e-4f));
    // Twice the length is still the same rotation, so reading 1.2 again shows that the length is
    // divided out before the angle is taken from w.
    Quaternionf longer = turn * 2.0f;
    const Vector4f radians = Get<Vector4f>("ToAxisAngleRadians", { &longer });
    EXPECT_NEAR(radians.w, 1.2f, 1e-5f);
}

TEST_F(MathBindingsTest, MatrixBuildersAndTheIdentityTest)
{
    using namespace MathBindingsTestsDetail;
    Vector3f zero(0, 0, 0), one(1, 1, 1);
    Quaternionf unnormalised(1, 0, 0, 1);
    const Matrix4x4f trs = Get<Matrix4x4f>("TRS", { &zero, &unnormalised, &one });
    // The quaternion is used without normalising it. With x = w = 1 the diagonal gives 1 - 2 * 1 =
    // -1 and the off-diagonal terms 2xw = 2 and -2; at unit length they would be 0, 1 and -1.
    EXPECT_EQ(trs.Get(1, 1), -1.0f);
    EXPECT_EQ(trs.Get(2, 2), -1.0f);
    EXPECT_EQ(trs.Get(2, 1), 2.0f);
    EXPECT_EQ(trs.Get(1, 2), -2.0f);

    Vector3f position(1, 2, 3), scale(2, 3, 4);
    Quaternionf rotation = AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.5f);
    Matrix4x4f expected;
    expected.SetTRS(position, rotation, scale);
    // With a tolerance of 0 the script's matrix must equal the native SetTRS result number for
    // number.
    EXPECT_TRUE(Near(Get<Matrix4x4f>("TRS", { &position, &rotation, &scale }), expected, 0.0f));

    float l = -1, r = 1, b = -1, t = 1, n = -1, f = 1;
    const Matrix4x4f ortho = Get<Matrix4x4f>("Ortho", { &l, &r, &b, &t, &n, &f });
    Matrix4x4f orthoExpected = Identity();
    // For the cube from -1 to 1 the x and y scales are 2 / 2 = 1 and the z scale is -2 / 2 = -1,
    // since the view looks down -z.
    orthoExpected.Get(2, 2) = -1.0f;
    EXPECT_TRUE(Near(ortho, orthoExpected, 0.0f));
    // The translation terms are negated zeros. Near treats -0 and 0 as equal, so their signs need
    // a check of their own.
    EXPECT_TRUE(std::signbit(ortho.Get(0, 3)) && std::signbit(ortho.Get(1, 3)) && std::signbit(ortho.Get(2, 3)));

    float fov = 90, aspect = 1, zNear = 1, zFar = 3;
    const Matrix4x4f perspective = Get<Matrix4x4f>("Perspective", { &fov, &aspect, &zNear, &zFar });
    EXPECT_NEAR(perspective.Get(0, 0), 1.0f, 1e-6f);
    EXPECT_NEAR(perspective.Get(1, 1), 1.0f, 1e-6f);
    // With near 1 and far 3, -(3 + 1) / (3 - 1) = -2 and -2 * 3 * 1 / (3 - 1) = -3. The 90 degree
    // field of view makes both scales 1, the cotangent of 45 degrees.
    EXPECT_EQ(perspective.Get(2, 2), -2.0f);
    EXPECT_EQ(perspective.Get(2, 3), -3.0f);
    EXPECT_EQ(perspective.Get(3, 2), -1.0f);
    EXPECT_EQ(perspective.Get(3, 3), 0.0f);

    Matrix4x4f identity = Identity();
    EXPECT_NE(Get<MonoBoolean>("IsIdentity", { &identity }), 0);
    // The float nearest to 1.00001 is slightly more than 0.00001 away from 1 and is refused,
    // whereas the off-diagonal 0.000009 below is accepted.
    for (float off : { 1.00001f, 1.0001f, 0.99998f })
    {
        Matrix4x4f near = identity;
        near.Get(0, 0) = off;
        EXPECT_EQ(Get<MonoBoolean>("IsIdentity", { &near }), 0) << off;
    }
    Matrix4x4f close = identity;
    close.Get(3, 0) = 0.000009f;
    EXPECT_NE(Get<MonoBoolean>("IsIdentity", { &close }), 0);
}

TEST_F(MathBindingsTest, InverseInvertAndTranspose)
{
    using namespace MathBindingsTestsDetail;
    Matrix4x4f zero = Zero(), identity = Identity();
    EXPECT_TRUE(Near(Get<Matrix4x4f>("MatrixInverse", { &zero }), zero, 0.0f));
    EXPECT_TRUE(Near(Get<Matrix4x4f>("MatrixInverse", { &identity }), identity, 0.0f));

    // Starts as 1 so that the 0 expected for the zero matrix proves the out parameter was written.
    // The invertible matrix then has to set it back to 1.
    MonoBoolean invertible = 1;
    EXPECT_TRUE(Near(Get<Matrix4x4f>("Invert", { &zero, &invertible }), zero, 0.0f));
    EXPECT_EQ(invertible, 0);

    Matrix4x4f m;
    // Translation, rotation and three different scales together give a general matrix that can be
    // inverted because no scale is zero. Multiplying it by its inverse must give the identity.
    m.SetTRS(Vector3f(1, -2, 3), AxisAngleToQuaternion(Normalize(Vector3f(1, 1, 0)), 0.7f), Vector3f(2, 3, 0.5f));
    const Matrix4x4f inverse = Get<Matrix4x4f>("Invert", { &m, &invertible });
    EXPECT_EQ(invertible, 1);
    Matrix4x4f product;
    MultiplyMatrices4x4(&m, &inverse, &product);
    EXPECT_TRUE(Near(product, identity, 1e-5f));
    EXPECT_TRUE(Near(Get<Matrix4x4f>("MatrixInverse", { &m }), inverse, 0.0f));
    EXPECT_NE(Get<MonoBoolean>("InverseKeepsSource", { &m }), 0);

    // Transpose works in place, so it is applied to a copy and m is still the original when the
    // script receives it.
    Matrix4x4f transposed = m;
    transposed.Transpose();
    EXPECT_TRUE(Near(Get<Matrix4x4f>("Transpose", { &m }), transposed, 0.0f));
}

namespace MathBindingsTestsDetail
{
    // With the engine's time manager, for the members that read the frame time.
    class MathTimeTest : public BindingTestSupport::BindingTest
    {
    };
}

using MathBindingsTestsDetail::MathTimeTest;

// The short forms of the damping calls read the frame time themselves, so the test first makes the
// frame time a known value and then hands that value to the script for comparison.
TEST_F(MathTimeTest, DampTowardsWithoutDeltaTimeUsesTheFrameTime)
{
    using namespace MathBindingsTestsDetail;
    TimeManager& time = GetTimeManager();
    // A capture rate of 10 makes every frame after the first two a tenth of
    // a second long.
    time.SetCaptureFrameRate(10);
    // The first two frames do not have the fixed length yet, so a third update is needed before
    // the delta can be expected to be 0.1.
    time.Update();
    time.Update();
    time.Update();
    float delta = time.GetDeltaTime();
    ASSERT_FLOAT_EQ(delta, 0.1f);
    MonoObject* mismatch = Call("DampTowardsShortForms", { &delta });
    // The script returns text, and an empty text means that it found no mismatch. On failure the
    // text itself appears in the message.
    EXPECT_EQ(ManagedStringToUTF8(reinterpret_cast<MonoString*>(mismatch)), "");
    // The time manager belongs to the engine and not to this test, so the fixed frame rate is
    // switched off again.
    time.SetCaptureFrameRate(0);
}
