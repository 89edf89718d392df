// The rebuild queue with elements that are not engine objects: duplicates,
// phase order, and what is queued while a pass runs.
using System.Collections.Generic;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class RebuildQueueTests
    {
        private class FakeElement : ICanvasElement
        {
            private readonly string name;
            private readonly List<string> log;
            public bool destroyed;
            public System.Action<RebuildPhase> during;

            public FakeElement(string name, List<string> log)
            {
                this.name = name;
                this.log = log;
            }

            public void RunRebuildPhase(RebuildPhase phase)
            {
                log.Add(name + " " + (int)phase);
                if (during != null)
                    during(phase);
            }

            public Transform ElementTransform() { return null; }
            public bool IsElementDestroyed() { return destroyed; }
        }

        private List<string> log;
        private CanvasRebuildQueue queue;

        [SetUp]
        public void MakeQueue()
        {
            log = new List<string>();
            queue = new CanvasRebuildQueue(false);
        }

        [Test]
        public void AnElementQueuedTwiceRunsOncePerPhaseAndEveryElementRunsAPhaseBeforeTheNext()
        {
            var a = new FakeElement("a", log);
            var b = new FakeElement("b", log);
            queue.AddLayout(a);
            queue.AddLayout(a);
            queue.AddLayout(b);
            queue.AddGraphic(b);
            queue.AddGraphic(b);
            queue.RunRebuildPasses();
            Assert.AreEqual(new[] { "a 0", "b 0", "a 1", "b 1", "a 2", "b 2", "b 3", "b 4" }, log.ToArray());
            Assert.AreEqual(0, queue.LayoutCount);
            Assert.AreEqual(0, queue.GraphicCount);
            Assert.IsFalse(queue.IsLayoutPassRunning || queue.IsGraphicPassRunning);
        }

        [Test]
        public void ADestroyedElementIsDroppedBeforeThePass()
        {
            var gone = new FakeElement("gone", log) { destroyed = true };
            queue.AddLayout(gone);
            queue.AddGraphic(gone);
            queue.RunRebuildPasses();
            Assert.IsEmpty(log);
        }

        [Test]
        public void WorkQueuedDuringTheLayoutPhasesRunsInThisFrame()
        {
            var late = new FakeElement("late", log);
            var drawn = new FakeElement("drawn", log);
            var first = new FakeElement("first", log);
            first.during = phase =>
            {
                if (phase == RebuildPhase.LayoutPrepare)
                {
                    queue.AddLayout(late);
                    queue.AddGraphic(drawn);
                }
            };
            queue.AddLayout(first);
            queue.RunRebuildPasses();
            Assert.AreEqual(new[] { "first 0", "late 0", "first 1", "late 1", "first 2", "late 2", "drawn 3", "drawn 4" },
                log.ToArray());
        }

        [Test]
        public void LayoutQueuedDuringTheGraphicPhasesWaitsForTheNextFrame()
        {
            var next = new FakeElement("next", log);
            var graphic = new FakeElement("graphic", log);
            graphic.during = phase =>
            {
                if (phase == RebuildPhase.GraphicMain)
                    queue.AddLayout(next);
            };
            queue.AddGraphic(graphic);
            queue.RunRebuildPasses();
            Assert.AreEqual(new[] { "graphic 3", "graphic 4" }, log.ToArray());
            Assert.AreEqual(1, queue.LayoutCount);
            log.Clear();
            queue.RunRebuildPasses();
            Assert.AreEqual(new[] { "next 0", "next 1", "next 2" }, log.ToArray());
        }
    }
}
