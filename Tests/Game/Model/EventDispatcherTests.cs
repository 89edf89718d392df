using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class EventDispatcherTests
{
    private List<string> calls;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        calls = new List<string>();
    }

    private Action<int> Recorder(string tag)
    {
        return delegate(int id) { calls.Add(tag + id); };
    }

    [Test]
    public void IdenticalRegistrationIsKeptOnceAndOnlyItsPairIsCalled()
    {
        Action<int> a = Recorder("a");
        EventDispatcher.AddEventListener(1, "mine", a);
        EventDispatcher.AddEventListener(1, "mine", a);
        EventDispatcher.AddEventListener(1, "mine", Recorder("b"));
        EventDispatcher.AddEventListener(2, "mine", Recorder("c"));
        EventDispatcher.AddEventListener(1, null, Recorder("n"));
        EventDispatcher.SendEvent(1, "mine");
        EventDispatcher.SendEvent(1, null);
        EventDispatcher.SendEvent(3, "none");
        CollectionAssert.AreEqual(new[] { "a1", "b1", "n1" }, calls);
        Assert.AreEqual(4, EventDispatcher.GetInstance().Count);
    }

    [Test]
    public void RemovingTakesOneMatchingRegistrationAndIgnoresUnknownOnes()
    {
        Action<int> a = Recorder("a");
        EventDispatcher.AddEventListener(1, "x", a);
        EventDispatcher.RemoveEventListener(1, "x", Recorder("a"));
        EventDispatcher.RemoveEventListener(1, "y", a);
        Assert.AreEqual(1, EventDispatcher.GetInstance().Count, "other callbacks and pairs stay");
        int lines = TestWorld.sink.lines.Count;
        EventDispatcher.RemoveEventListener(1, "x", a);
        EventDispatcher.SendEvent(1, "x");
        CollectionAssert.IsEmpty(calls);
        Assert.AreEqual(lines + 1, TestWorld.sink.lines.Count, "one line for the removal");
    }

    [Test]
    public void ListenersThatRemoveThemselvesDoNotMakeTheWalkSkipTheNext()
    {
        Action<int> first = null;
        first = delegate(int id)
        {
            calls.Add("first");
            EventDispatcher.RemoveEventListener(5, "w", first);
        };
        EventDispatcher.AddEventListener(5, "w", first);
        Action<int> late = Recorder("late");
        EventDispatcher.AddEventListener(5, "w", delegate
        {
            calls.Add("second");
            EventDispatcher.AddEventListener(5, "w", late);
        });
        EventDispatcher.SendEvent(5, "w");
        CollectionAssert.AreEqual(new[] { "first", "second", "late5" }, calls, "an entry added during the walk is reached");
        calls.Clear();
        EventDispatcher.SendEvent(5, "w");
        CollectionAssert.AreEqual(new[] { "second", "late5" }, calls);
    }
}
