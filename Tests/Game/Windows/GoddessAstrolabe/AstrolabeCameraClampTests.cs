// The star map's camera stays within x -11..22 and y -9..12, a value on a
// bound kept on it; its depth is never touched.
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class AstrolabeCameraClampTests
{
    [TestCase(0f, 0f, 0f, 0f)]
    [TestCase(-11f, 12f, -11f, 12f)]
    [TestCase(-11.5f, 3f, -11f, 3f)]
    [TestCase(30f, -20f, 22f, -9f)]
    [TestCase(22f, -9f, 22f, -9f)]
    [TestCase(5f, 12.01f, 5f, 12f)]
    public void TheCameraIsHeldWithinTheMapsBounds(float x, float y, float clampedX, float clampedY)
    {
        GoddessAstrolabeWindow map = new GoddessAstrolabeWindow();
        Vector3 p = map.Clamp(new Vector3(x, y, -17f));
        Assert.AreEqual(new[] { clampedX, clampedY, -17f }, new[] { p.x, p.y, p.z });
    }
}
