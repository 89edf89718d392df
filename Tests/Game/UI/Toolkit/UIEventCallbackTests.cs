using System;
using System.Collections.Generic;
using NUnit.Framework;

// A behaviour whose handlers are found by name: a public one, a private one
// up the class chain, one with a result and one taking an argument.
public class CallbackTargetBase : NuvraEngine.MonoBehaviour
{
    public readonly List<string> calls = new List<string>();
    private void Hidden() { calls.Add("hidden"); }
}

public class CallbackTarget : CallbackTargetBase
{
    public string shown = "shown";
    public void Ping() { calls.Add("ping"); }
    public int Answer() { calls.Add("answer"); return 42; }
    public void Take(string text) { calls.Add("take " + text); }
}

[TestFixture]
public class UIEventCallbackTests
{
    private RecordingSink sink;

    [SetUp]
    public void SetUp()
    {
        sink = new RecordingSink();
        EngineLog.Sink = sink;
    }

    [TearDown]
    public void TearDown() { EngineLog.Sink = null; }

    private static void Noop() { }
    private static void Other() { }

    [Test]
    public void EqualityFollowsTargetAndHandlerName()
    {
        CallbackTarget target = new CallbackTarget();
        UIEventCallback byName = new UIEventCallback(target, "Ping");
        UIEventCallback byDelegate = new UIEventCallback(target.Ping);
        UIEventCallback plain = new UIEventCallback(Noop);
        UIEventCallback otherPlain = new UIEventCallback(Other);

        Assert.IsTrue(byName.Equals(byDelegate), "a behaviour's delegate equals the entry made from its name");
        Assert.IsTrue(byName.Equals((UIVoidCallback)target.Ping));
        Assert.IsFalse(byDelegate.isPlainDelegate);
        Assert.AreEqual("Ping", byDelegate.handlerName);
        Assert.IsTrue(plain.Equals((UIVoidCallback)Noop), "a plain entry equals its delegate");
        Assert.IsFalse(plain.Equals((UIVoidCallback)Other), "and no other delegate");
        Assert.IsTrue(plain.Equals(otherPlain), "two plain entries both have no target and no name");
        Assert.IsFalse(plain.Equals(byName));
        Assert.IsFalse(plain.Equals("Ping"));
        Assert.IsFalse(plain.Equals(null), "a usable entry is not null");
        Assert.IsTrue(new UIEventCallback().Equals(null), "an empty one is");
        Assert.AreEqual(plain.GetHashCode(), byName.GetHashCode(), "all entries share one hash code");
        Assert.AreEqual("CallbackTarget/Ping", byName.ToString());
    }

    [Test]
    public void AddingKeepsOneEntryPerCallbackAndRemoveTakesTheFirstEqual()
    {
        List<UIEventCallback> list = new List<UIEventCallback>();
        UIEventCallback.Add(list, Noop);
        UIEventCallback.Add(list, Noop);
        UIEventCallback.AddWithOneShot(list, Noop, true);
        Assert.AreEqual(1, list.Count);
        Assert.IsFalse(list[0].isOneShot, "a second add leaves the first entry's flag alone");

        CallbackTarget target = new CallbackTarget();
        UIEventCallback.AddEntry(list, new UIEventCallback(target, "Ping"));
        UIEventCallback.AddEntry(list, new UIEventCallback(target.Ping));
        Assert.AreEqual(2, list.Count);

        UIEventCallback.Add(list, Other);
        Assert.AreEqual(3, list.Count, "another delegate is another entry");
        Assert.IsTrue(UIEventCallback.Remove(list, new UIEventCallback(Other)), "removing a plain entry removes the first plain one");
        Assert.AreEqual(2, list.Count);
        Assert.AreEqual("Ping", list[0].handlerName);
        Assert.IsTrue(list[1].Equals((UIVoidCallback)Other));
        Assert.IsFalse(UIEventCallback.Remove(null, Noop));

        UIEventCallback.Add(null, Noop);
        Assert.AreEqual(1, sink.Count("warn:"), "adding to a missing list is reported and changes nothing");
    }

    [Test]
    public void ExecuteRunsOneShotsOnceAndSurvivesHandlersThatChangeTheList()
    {
        List<UIEventCallback> list = new List<UIEventCallback>();
        List<string> ran = new List<string>();
        CallbackTarget target = new CallbackTarget();
        UIEventCallback self = null;
        UIVoidCallback removesItself = delegate { ran.Add("remover"); UIEventCallback.Remove(list, self); };
        self = UIEventCallback.Add(list, removesItself);
        UIEventCallback.AddEntry(list, new UIEventCallback(target, "Ping"));
        UIEventCallback.AddEntry(list, new UIEventCallback(target, "Hidden"), true);

        UIEventCallback.Execute(list);
        Assert.AreEqual(new[] { "remover" }, ran.ToArray());
        Assert.AreEqual(new[] { "ping", "hidden" }, target.calls.ToArray(),
                        "removing its own entry does not skip the next one; a private handler up the chain is found");
        Assert.AreEqual(1, list.Count, "the one-shot entry is gone");

        UIEventCallback.Execute(list);
        Assert.AreEqual(new[] { "ping", "hidden", "ping" }, target.calls.ToArray());

        UIVoidCallback appender = null;
        appender = delegate { ran.Add("appender"); UIEventCallback.AddEntry(list, new UIEventCallback(target, "Answer")); };
        List<UIEventCallback> growing = new List<UIEventCallback>();
        list = growing;
        UIEventCallback.Add(growing, appender);
        UIEventCallback.Execute(growing);
        Assert.Contains("answer", target.calls, "an entry added during the run runs in the same pass");
    }

    [Test]
    public void HandlersThatReplaceTheirListWithThemselvesEndThePass()
    {
        List<UIEventCallback> list = new List<UIEventCallback>();
        int runs = 0;
        UIVoidCallback again = null;
        again = delegate { runs++; UIEventCallback.Set(list, again); };
        UIEventCallback.Set(list, again);
        UIEventCallback.Execute(list);
        Assert.AreEqual(1, runs);

        List<UIEventCallback> pair = new List<UIEventCallback>();
        int a = 0, b = 0;
        UIVoidCallback toB = null, toA = null;
        toA = delegate { a++; UIEventCallback.Set(pair, toB); };
        toB = delegate { b++; UIEventCallback.Set(pair, toA); };
        UIEventCallback.Set(pair, toA);
        UIEventCallback.Execute(pair);
        Assert.AreEqual(new[] { 1, 1 }, new[] { a, b });
        Assert.AreEqual(1, pair.Count);
    }

    [Test]
    public void NamedHandlersAreCheckedOnFirstUse()
    {
        CallbackTarget target = new CallbackTarget();
        UIEventCallback missing = new UIEventCallback(target, "NoSuchHandler");
        Assert.IsFalse(missing.Run());
        Assert.IsTrue(missing.isUsable, "target and name are set");
        Assert.AreEqual(1, sink.Count("error:"));

        UIEventCallback answer = new UIEventCallback(target, "Answer");
        Assert.IsFalse(answer.Run() && answer.boundCallback != null);
        Assert.AreEqual(2, sink.Count("error:"), "a handler with a result is refused");

        UIEventCallback engine = new UIEventCallback(target, "StartCoroutine");
        Assert.IsFalse(engine.Run(), "the lookup stops below the engine's behaviour class");

        UIEventCallback take = new UIEventCallback(target, "Take");
        UIEventCallbackArgument[] args = take.argumentSources;
        Assert.AreEqual(1, args.Length);
        Assert.AreEqual(typeof(string), args[0].expectedType);
        args[0].sourceObject = target;
        args[0].memberName = "shown";
        Assert.IsTrue(take.Run());
        Assert.AreEqual("take shown", target.calls[target.calls.Count - 1]);

        UIEventCallbackArgument self = new UIEventCallbackArgument(target, "");
        Assert.AreSame(target, self.GetValue(), "an empty member passes the object itself");
        Assert.AreSame(target, new UIEventCallbackArgument(target, "nothing").GetValue(), "so does a missing one");
        Assert.AreEqual(typeof(void), new UIEventCallbackArgument().GetSourceType());
    }
}
