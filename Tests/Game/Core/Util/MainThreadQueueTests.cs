using System;
using System.Collections.Generic;
using System.Threading;
using NUnit.Framework;

[TestFixture]
public class MainThreadQueueTests
{
    private MainThreadQueue queue;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        queue = new MainThreadQueue();
        queue.OnCreate();
        queue.OnEnable();
    }

    [TearDown]
    public void TearDown()
    {
        queue.OnDestroy();
        MainThreadQueue.instance = null;
    }

    [Test]
    public void PostsFromAWorkerRunInOrderInTheNextDrain()
    {
        List<int> ran = new List<int>();
        int mainThread = Thread.CurrentThread.ManagedThreadId;
        List<int> threads = new List<int>();
        Thread worker = new Thread(delegate()
        {
            for (int i = 0; i < 3; i++)
            {
                int n = i;
                MainThreadQueue.Post(delegate { ran.Add(n); threads.Add(Thread.CurrentThread.ManagedThreadId); });
            }
        });
        worker.Start();
        worker.Join();
        Assert.AreEqual(0, ran.Count, "nothing runs before the drain");
        queue.Drain();
        Assert.AreEqual(new[] { 0, 1, 2 }, ran.ToArray());
        Assert.AreEqual(new[] { mainThread, mainThread, mainThread }, threads.ToArray());
    }

    [Test]
    public void AThrowingCallbackStopsNothingAndRunsOnce()
    {
        int after = 0, thrown = 0;
        queue.Enqueue(delegate { thrown++; throw new InvalidOperationException("boom"); });
        queue.Enqueue(delegate { after++; });
        queue.Enqueue(delegate { queue.Enqueue(delegate { after += 10; }); });
        queue.Drain();
        Assert.AreEqual(new[] { 1, 1 }, new[] { thrown, after });
        Assert.IsTrue(TestWorld.sink.lines.Exists(e => e.StartsWith("error:") && e.Contains("boom")), "the failure is logged");
        queue.Drain();
        Assert.AreEqual(new[] { 1, 11 }, new[] { thrown, after }, "a post made during a drain runs in the next one");
    }

    [Test]
    public void PostWithoutALiveQueueDropsTheCallback()
    {
        queue.OnDestroy();
        bool ran = false;
        MainThreadQueue.Post(delegate { ran = true; });
        queue.OnEnable();
        queue.Drain();
        Assert.IsFalse(ran);
    }
}
