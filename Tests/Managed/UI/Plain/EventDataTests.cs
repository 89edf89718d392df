// Event data and raycast results over unbound game objects, the move
// direction of axis pairs, the drag threshold, and the order of sorted hits.
using System.Collections.Generic;
using System.Runtime.Serialization;
using NuvraEngine;
using NuvraEngine.EventSystems;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class EventDataTests
    {
        private static GameObject Unbound()
        {
            return (GameObject)FormatterServices.GetUninitializedObject(typeof(GameObject));
        }

        [Test]
        public void NewPointerDataHasNoPointerAndNoHits()
        {
            var data = new PointerEventData(null);
            Assert.AreEqual(-1, data.pointerId);
            Assert.IsTrue(data.dragThresholdEnabled);
            Assert.IsNull(data.pressTarget);
            Assert.IsNull(data.hoverTarget);
            Assert.IsNull(data.dragTarget);
            Assert.IsFalse(data.currentHit.IsValid());
            Assert.IsFalse(data.pressHit.IsValid());
            Assert.AreEqual(PointerButton.Left, data.button);
            Assert.IsNull(data.hoverCamera, "no raycaster, no camera");
        }

        [Test]
        public void ThePressTargetRemembersTheOneBefore()
        {
            GameObject a = Unbound(), b = Unbound();
            var data = new PointerEventData(null);
            data.pressTarget = a;
            data.pressTarget = b;
            Assert.AreSame(a, data.previousPressTarget);
            data.pressTarget = b;
            Assert.AreSame(a, data.previousPressTarget, "the same target again changes nothing");
            data.pressTarget = null;
            Assert.AreSame(b, data.previousPressTarget);
        }

        [Test]
        public void AResultIsValidWithAnObjectAndARaycaster()
        {
            var result = new RaycastResult { hitObject = Unbound() };
            Assert.IsFalse(result.IsValid());
            result.raycaster = new TestRaycaster(0, 0);
            Assert.IsTrue(result.IsValid());
            result.Clear();
            Assert.IsNull(result.hitObject);
            Assert.IsNull(result.raycaster);
        }

        [TestCase(0.5f, 0.5f, AxisDirection.Up)]
        [TestCase(0.4f, 0.4f, AxisDirection.None)]
        [TestCase(0f, 0.7f, AxisDirection.Up)]
        [TestCase(0.5f, -0.5f, AxisDirection.Down)]
        [TestCase(0.9f, -0.2f, AxisDirection.Right)]
        [TestCase(-0.9f, 0.2f, AxisDirection.Left)]
        public void DirectionFromAxes(float x, float y, AxisDirection expected)
        {
            Assert.AreEqual(expected, InputProcessor.DirectionFromAxes(x, y));
        }

        [TestCase(4f, false)]
        [TestCase(5f, true)]
        public void TheDragThresholdIsReachedAtItsLength(float away, bool passed)
        {
            Vector2 press = new Vector2(100f, 100f);
            Assert.AreEqual(passed, PointerInputProcessor.DragThresholdPassed(press, press + new Vector2(away, 0f), 5f, true));
            Assert.IsTrue(PointerInputProcessor.DragThresholdPassed(press, press, 5f, false), "a disabled threshold is passed");
        }

        private class TestRaycaster : EventRaycaster
        {
            private readonly int sortPriority, drawPriority;

            public TestRaycaster(int sortPriority, int drawPriority)
            {
                this.sortPriority = sortPriority;
                this.drawPriority = drawPriority;
            }

            public override int SortPriority() { return sortPriority; }
            public override int DrawPriority() { return drawPriority; }
            public override Camera EventCamera() { return null; }
            public override void Raycast(PointerEventData eventData, List<RaycastResult> results) { }
        }

        [Test]
        public void HitsSortByPrioritiesDepthDistanceAndOrder()
        {
            var low = new TestRaycaster(0, 0);
            var highSort = new TestRaycaster(5, 0);
            var highDraw = new TestRaycaster(0, 3);
            var results = new List<RaycastResult>
            {
                new RaycastResult { raycaster = low, depth = 1, distance = 2f, order = 0 },
                new RaycastResult { raycaster = low, depth = 1, distance = 1f, order = 1 },
                new RaycastResult { raycaster = low, depth = 4, distance = 9f, order = 2 },
                new RaycastResult { raycaster = highDraw, depth = 0, distance = 0f, order = 3 },
                new RaycastResult { raycaster = highSort, depth = 0, distance = 0f, order = 4 },
                new RaycastResult { raycaster = low, depth = 1, distance = float.NaN, order = 5 },
                new RaycastResult { raycaster = low, depth = 1, distance = 1f, order = 0.5f },
            };
            results.Sort(UIEventHub.CompareResults);
            var orders = new List<float>();
            foreach (RaycastResult r in results)
                orders.Add(r.order);
            // Sort priority, then draw priority, then larger depth, then a NaN
            // distance first, nearer, and the smaller order.
            Assert.AreEqual(new[] { 4f, 3f, 2f, 5f, 0.5f, 1f, 0f }, orders.ToArray());
        }
    }
}
