// The rectangle helpers that need no engine: transposing, and the screen
// conversions without a camera.
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class RectTransformUtilityTests
    {
        [Test]
        public void WithoutACameraScreenAndWorldPointsShareTheirXAndY()
        {
            Ray ray = RectTransformUtility.RayFromScreenPoint(null, new Vector2(3f, 4f));
            Assert.AreEqual(new Vector3(3f, 4f, -100f), ray.origin);
            Assert.AreEqual(new Vector3(0f, 0f, 1f), ray.direction);
            Assert.AreEqual(new Vector2(-7.5f, 2f), RectTransformUtility.ScreenPointFromWorld(null, new Vector3(-7.5f, 2f, 30f)));
        }

        [Test]
        public void TransposedSwapsTheComponents()
        {
            Assert.AreEqual(new Vector2(-2f, 5f), RectTransformUtility.Transposed(new Vector2(5f, -2f)));
        }
    }
}
