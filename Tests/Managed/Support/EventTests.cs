// Events under plain mono (engine objects compare as references here): the
// order of stored calls and listeners, listeners changed during a raise,
// removal by target and method, the argument modes of stored calls with
// their method search, switching stored calls off, and the argument checks.
using System;
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;
using NuvraEngine.Events;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class EventTests
    {
        public class IntEvent : NuvraEvent<int>
        {
        }

        public class StringIntEvent : NuvraEvent<string, int>
        {
        }

        public class Receiver : MonoBehaviour
        {
            public readonly List<string> log = new List<string>();

            public void Ping() { log.Add("Ping"); }
            private void Hidden() { log.Add("Hidden"); }
            public void TakeInt(int value) { log.Add("int " + value); }
            public void TakeFloat(float value) { log.Add("float " + value); }
            public void TakeString(string value) { log.Add("string " + (value ?? "null")); }
            public void TakeBool(bool value) { log.Add("bool " + value); }
            public void TakeObject(object value) { log.Add("object " + value); }
            public void TakeReceiver(Receiver value) { log.Add("receiver " + (ReferenceEquals(value, null) ? "null" : "set")); }
            public void TakeEvent(string text, int value) { log.Add("event " + text + " " + value); }
            public static void Static() { }
        }

        public class OtherReceiver : Receiver
        {
        }

        private static PersistentCallCollection Stored(NuvraEventBase e)
        {
            return (PersistentCallCollection)typeof(NuvraEventBase)
                .GetField("m_PersistentCalls", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(e);
        }

        [Test]
        public void StoredCallsRunBeforeListenersAndListenersAddedDuringARaiseWait()
        {
            Receiver r = new Receiver();
            NuvraEvent e = new NuvraEvent();
            PersistentCallCollection stored = Stored(e);
            stored.AddNew();
            stored.AssignNoArgumentCall(0, r, "Ping");
            bool added = false;
            e.AddHandler(() =>
            {
                r.log.Add("listener");
                if (!added)
                {
                    added = true;
                    e.AddHandler(() => r.log.Add("late"));
                }
            });
            e.MarkPersistentCallsDirty();
            e.Raise();
            CollectionAssert.AreEqual(new[] { "Ping", "listener" }, r.log);
            r.log.Clear();
            e.Raise();
            CollectionAssert.AreEqual(new[] { "Ping", "listener", "late" }, r.log);
        }

        [Test]
        public void RemoveHandlerTakesEveryListenerOfThatTargetAndMethod()
        {
            Receiver r = new Receiver();
            IntEvent e = new IntEvent();
            e.AddHandler(r.TakeInt);
            e.AddHandler(new EventAction<int>(r.TakeInt));
            e.AddHandler(new Receiver().TakeInt);
            e.RemoveHandler(r.TakeInt);
            e.Raise(3);
            Assert.AreEqual(0, r.log.Count);
            e.AddHandler(r.TakeInt);
            e.Raise(4);
            CollectionAssert.AreEqual(new[] { "int 4" }, r.log);
            e.ClearRuntimeListeners();
            e.Raise(5);
            Assert.AreEqual(1, r.log.Count);
        }

        [Test]
        public void StoredArgumentsReachTheirMethods()
        {
            Receiver r = new Receiver();
            Receiver argument = new Receiver();
            StringIntEvent e = new StringIntEvent();
            PersistentCallCollection stored = Stored(e);
            for (int i = 0; i < 7; i++)
                stored.AddNew();
            stored.AssignEventCall(0, r, "TakeEvent");
            stored.AssignIntCall(1, r, 7, "TakeInt");
            stored.AssignFloatCall(2, r, 1.5f, "TakeFloat");
            stored.AssignStringCall(3, r, "text", "TakeString");
            stored.AssignBoolCall(4, r, true, "TakeBool");
            stored.AssignObjectCall(5, r, argument, "TakeReceiver");
            stored.AssignNoArgumentCall(6, r, "Hidden");
            e.OnAfterDeserialize();
            e.Raise("raised", 2);
            CollectionAssert.AreEqual(new[] { "event raised 2", "int 7", "float 1.5", "string text", "bool True", "receiver set", "Hidden" }, r.log);
            Assert.AreEqual(7, e.PersistentCallCount);
            Assert.AreEqual("TakeInt", e.GetPersistentCallMethodName(1));
            Assert.AreSame(r, e.GetPersistentCallTarget(1));
        }

        [Test]
        public void CallsThatDoNotResolveAreSkippedSilently()
        {
            Receiver r = new Receiver();
            NuvraEvent e = new NuvraEvent();
            PersistentCallCollection stored = Stored(e);
            for (int i = 0; i < 5; i++)
                stored.AddNew();
            // object takes an int only through boxing: a primitive mismatch.
            stored.AssignIntCall(0, r, 1, "TakeObject");
            stored.AssignNoArgumentCall(1, r, "NoSuchMethod");
            stored.AssignNoArgumentCall(2, r, "Static");
            stored.AssignNoArgumentCall(3, null, "Ping");
            stored.AssignNoArgumentCall(4, r, "");
            e.MarkPersistentCallsDirty();
            e.Raise();
            Assert.AreEqual(0, r.log.Count);
            Assert.IsNull(NuvraEventBase.FindMatchingMethod(r, "TakeObject", new[] { typeof(int) }));
            Assert.IsNotNull(NuvraEventBase.FindMatchingMethod(new OtherReceiver(), "Hidden", new Type[0]));
        }

        [Test]
        public void AnObjectArgumentOfAnotherTypeArrivesAsNull()
        {
            Receiver r = new Receiver();
            NuvraEvent e = new NuvraEvent();
            PersistentCallCollection stored = Stored(e);
            stored.AddNew();
            stored.AssignObjectCall(0, r, new OtherReceiver(), "TakeReceiver");
            // The recorded type is OtherReceiver; the stored object is a plain Receiver.
            PersistentCall call = stored.GetCall(0);
            typeof(PersistentCallArguments).GetField("m_ObjectArgument", BindingFlags.Instance | BindingFlags.NonPublic)
                .SetValue(call.arguments, new Receiver());
            e.MarkPersistentCallsDirty();
            e.Raise();
            CollectionAssert.AreEqual(new[] { "receiver null" }, r.log);

            // A type name that names no type falls back to Object: TakeReceiver no longer matches.
            typeof(PersistentCallArguments).GetField("m_ObjectArgumentAssemblyTypeName", BindingFlags.Instance | BindingFlags.NonPublic)
                .SetValue(call.arguments, "No.Such.Type, Nowhere");
            e.MarkPersistentCallsDirty();
            e.Raise();
            CollectionAssert.AreEqual(new[] { "receiver null" }, r.log);
        }

        [Test]
        public void SwitchingAStoredCallOffTakesEffectFromTheNextRaise()
        {
            Receiver r = new Receiver();
            NuvraEvent e = new NuvraEvent();
            Stored(e).AddNew();
            Stored(e).AssignNoArgumentCall(0, r, "Ping");
            e.MarkPersistentCallsDirty();
            e.SetPersistentCallState(0, PersistentCallState.Off);
            e.Raise();
            Assert.AreEqual(0, r.log.Count);
            e.SetPersistentCallState(0, PersistentCallState.On);
            e.Raise();
            Assert.AreEqual(1, r.log.Count);
            Assert.Throws<ArgumentOutOfRangeException>(() => e.GetPersistentCallMethodName(1));
        }

        [Test]
        public void InvokeChecksTheArgumentsBeforeCalling()
        {
            Receiver r = new Receiver();
            InvokableCall<int> call = new InvokableCall<int>(r, typeof(Receiver).GetMethod("TakeInt"));
            Assert.Throws<NullReferenceException>(() => call.Invoke(new object[] { null }));
            Assert.Throws<ArgumentException>(() => call.Invoke(new object[] { 1.5f }));
            Assert.Throws<ArgumentException>(() => call.Invoke(new object[] { 1, 2 }));
            Assert.AreEqual(0, r.log.Count);
            call.Invoke(new object[] { 9 });
            CollectionAssert.AreEqual(new[] { "int 9" }, r.log);

            Assert.Throws<ArgumentNullException>(() => new InvokableCall(null, typeof(Receiver).GetMethod("Ping")));
            Assert.Throws<ArgumentNullException>(() => new InvokableCall(r, null));
            // A method of another shape is refused by the runtime's delegate binding.
            Assert.Catch<Exception>(() => new InvokableCall(r, typeof(Receiver).GetMethod("TakeInt")));
            Assert.Throws<NullReferenceException>(() => new InvokableCall((EventAction)null).Invoke(new object[0]));
        }

        [Test]
        public void AThrowingListenerEndsTheRaiseAndLeavesTheEventUsable()
        {
            Receiver r = new Receiver();
            IntEvent e = new IntEvent();
            e.AddHandler(v => { throw new InvalidOperationException("listener failed"); });
            e.AddHandler(r.TakeInt);
            Assert.Throws<InvalidOperationException>(() => e.Raise(1));
            Assert.AreEqual(0, r.log.Count);
            e.RemoveHandler(r.TakeInt);
            e.ClearRuntimeListeners();
            e.AddHandler(r.TakeInt);
            e.Raise(2);
            CollectionAssert.AreEqual(new[] { "int 2" }, r.log);
        }

        [Test]
        public void ARaiseFromInsideAListenerKeepsTheOuterArguments()
        {
            Receiver r = new Receiver();
            IntEvent e = new IntEvent();
            e.AddHandler(v =>
            {
                if (v == 1)
                    e.Raise(2);
            });
            e.AddHandler(r.TakeInt);
            e.Raise(1);
            CollectionAssert.AreEqual(new[] { "int 2", "int 1" }, r.log);
        }
    }
}
