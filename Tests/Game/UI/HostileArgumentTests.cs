// Arguments that no caller should pass but data and arithmetic can produce:
// NaN, the infinities, huge values and the ends of the integer range. Each
// helper answers at once with the value its definition gives (worked by
// hand from the definitions), never loops, and never throws.
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class HostileArgumentTests
{
    private const float Inf = float.PositiveInfinity;
    private const float NaN = float.NaN;

    [TearDown]
    public void TearDown() { EngineLog.Sink = null; }

    private static readonly Vector3[] Straight = { new Vector3(0, 0, 0), new Vector3(10, 0, 0) };

    // (what, call, expected): the calls run in one table so that a helper
    // that loops fails at its own row's timeout rather than holding the rest.
    private static IEnumerable<TestCaseData> Rows()
    {
        // Whole multiples of the count: -2147483648 = -715827883 * 3 + 1.
        yield return Row("WrapIndex(int.MinValue, 3)", () => UIMathUtil.WrapIndex(int.MinValue, 3), 1f);
        yield return Row("WrapIndex(int.MaxValue, 10)", () => UIMathUtil.WrapIndex(int.MaxValue, 10), 7f);
        yield return Row("WrapIndex(-1, int.MaxValue)", () => UIMathUtil.WrapIndex(-1, int.MaxValue), (float)(int.MaxValue - 1));
        yield return Row("WrapIndex(5, int.MinValue)", () => UIMathUtil.WrapIndex(5, int.MinValue), 0f);
        // 1e10 = 27777777 * 360 + 280, and 280 is past half a turn.
        yield return Row("NormalizeAngle180(1e10)", () => UIMathUtil.NormalizeAngle180(1e10f), -80f);
        yield return Row("NormalizeAngle180(-1e10)", () => UIMathUtil.NormalizeAngle180(-1e10f), 80f);
        yield return Row("NormalizeAngle180(540)", () => UIMathUtil.NormalizeAngle180(540f), 180f);
        yield return Row("NormalizeAngle180(-540)", () => UIMathUtil.NormalizeAngle180(-540f), -180f);
        yield return Row("NormalizeAngle180(float.MaxValue)", () => System.Math.Abs(UIMathUtil.NormalizeAngle180(float.MaxValue)) <= 180f ? 1f : 0f, 1f);
        yield return Row("NormalizeAngle180(inf)", () => UIMathUtil.NormalizeAngle180(Inf), NaN);
        yield return Row("NormalizeAngle180(-inf)", () => UIMathUtil.NormalizeAngle180(-Inf), NaN);
        yield return Row("NormalizeAngle180(NaN)", () => UIMathUtil.NormalizeAngle180(NaN), NaN);
        yield return Row("WrapAngle(1e10)", () => UIMathUtil.WrapAngle(1e10f), -80f);
        yield return Row("WrapAngle(inf)", () => UIMathUtil.WrapAngle(Inf), NaN);
        yield return Row("StepAngleTowards(0, 1e10, 5)", () => UIMathUtil.StepAngleTowards(0f, 1e10f, 5f), -5f);
        // A straight two-point route is the line x = 10 t, continued past 1.
        yield return Row("RoutePointAt(1e10)", () => MotionTween.RoutePointAt(Straight, 1e10f).x, 1e11f);
        // Past any float the cubic's terms are no number: NaN, not an
        // index outside the route.
        yield return Row("RoutePointAt(inf)", () => MotionTween.RoutePointAt(Straight, Inf).x, NaN);
        yield return Row("RoutePointAt(float.MaxValue)", () => MotionTween.RoutePointAt(Straight, float.MaxValue).x, NaN);
        // No number is refused like a fraction below zero: the first point.
        yield return Row("RoutePointAt(NaN)", () => MotionTween.RoutePointAt(Straight, NaN).x, 0f);
        yield return Row("RoutePointAt(-inf)", () => MotionTween.RoutePointAt(Straight, -Inf).x, 0f);
    }

    private static TestCaseData Row(string what, System.Func<float> call, float expected)
    {
        return new TestCaseData(call, expected).SetName(what);
    }

    [Test, TestCaseSource("Rows"), Timeout(10000)]
    public void AnswersAtOnce(System.Func<float> call, float expected)
    {
        EngineLog.Sink = new RecordingSink();
        float got = call();
        if (float.IsNaN(expected)) Assert.IsNaN(got);
        else if (float.IsInfinity(expected)) Assert.AreEqual(expected, got);
        else Assert.AreEqual(expected, got, 1e-4 * System.Math.Max(1.0, System.Math.Abs(expected)));
    }
}
