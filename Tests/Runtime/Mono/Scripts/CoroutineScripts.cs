// Script components that run coroutines: each step appends a mark to a shared
// log so tests can see in which pass of the frame a coroutine resumed.
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using NuvraEngine;

namespace NuvraTests
{
    public class CoroutineLog : MonoBehaviour
    {
        public static string s_Log = "";
        public static void Clear() { s_Log = ""; }
        public static string Text() { return s_Log; }
        public static void Add(string what) { s_Log += what; }
    }

    public class YieldKinds : CoroutineLog
    {
        IEnumerator Start()
        {
            Add("A");
            yield return null;
            Add("B");
            yield return new WaitForSeconds(0);
            Add("C");
            yield return new WaitForFixedUpdate();
            Add("D");
            yield return new WaitForEndOfFrame();
            Add("E");
        }
    }

    public class Nesting : CoroutineLog
    {
        public IEnumerator Inner() { Add("i"); yield return null; Add("j"); }
        IEnumerator Nothing() { Add("N"); yield break; }

        void Start()
        {
            Add(StartCoroutine(Nothing()) == null ? "null " : "set ");
            StartCoroutine(Outer());
            StartCoroutine(LateWaiter());
        }

        IEnumerator Outer()
        {
            Add("O");
            yield return StartCoroutine(Inner());
            Add("P");
        }

        // Yields a coroutine that has already finished: continues in the same step.
        IEnumerator LateWaiter()
        {
            Coroutine finished = StartCoroutine(Inner());
            yield return null;
            yield return null;
            yield return null;
            Add("<");
            yield return finished;
            Add(">");
        }
    }

    public class SharedWait : CoroutineLog
    {
        void Start()
        {
            Coroutine shared = StartCoroutine(Slow());
            StartCoroutine(Waiter(shared, "1"));
            StartCoroutine(Waiter(shared, "2"));
        }

        IEnumerator Slow() { yield return null; yield return null; Add("S"); }
        IEnumerator Waiter(Coroutine other, string name) { yield return other; Add(name); }
    }

    public class PauseRoutine : CoroutineLog
    {
        IEnumerator OnApplicationPause(bool paused) { Add(paused ? "p" : "-"); yield return null; Add("q"); }
    }

    public class Timed : CoroutineLog
    {
        public IEnumerator Wait(float seconds) { Add("T"); yield return new WaitForSeconds(seconds); Add("U"); }
        public IEnumerator Forever() { while (true) { Add("."); yield return null; } }
        public void Plain(int value) { Add("plain" + value); }
        public void StopWait() { StopCoroutine("Wait"); }
        public IEnumerator Throws() { Add("t"); yield return null; throw new System.InvalidOperationException("coroutine failed on purpose"); }

        // One-second timers whose Coroutine handles nobody keeps: collected
        // and finalized before the test stops them again.
        List<IEnumerator> m_Timers = new List<IEnumerator>();

        public void StartTimersAndDropTheirHandles(int count, bool byName)
        {
            StartTimers(count, byName);
            for (int i = 0; i < 2; ++i)
            {
                System.GC.Collect();
                System.GC.WaitForPendingFinalizers();
            }
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        void StartTimers(int count, bool byName)
        {
            for (int i = 0; i < count; ++i)
            {
                if (byName)
                    StartCoroutine("Wait", 1.0f);
                else
                {
                    IEnumerator timer = Wait(1.0f);
                    m_Timers.Add(timer);
                    StartCoroutine(timer);
                }
            }
        }

        public void StopTimers(int count, bool byName)
        {
            for (int i = 0; i < count; ++i)
            {
                if (byName)
                    StopCoroutine("Wait");
                else
                    StopCoroutine(m_Timers[i]);
            }
            m_Timers.Clear();
        }
    }

    // Runs across an assembly reload: an Update and a coroutine that never ends.
    public class ReloadedTicker : CoroutineLog
    {
        void Start() { StartCoroutine(Ticks()); }
        void Update() { Add("U"); }
        IEnumerator Ticks() { while (true) { Add("t"); yield return null; } }
    }

    // Waits for an engine operation handed in by the test.
    public class OperationWaiter : CoroutineLog
    {
        public IEnumerator WaitOn(AsyncOperation operation, string name) { Add(name); yield return operation; Add(name.ToUpper()); }
    }
}

namespace NuvraTests
{
    // One two-step routine behind enumerators of several shapes: "a" in the
    // first step, "b" in the second.
    public class EnumeratorShapes : CoroutineLog
    {
        public IEnumerator Iterator() { Add("a"); yield return null; Add("b"); }
        public IEnumerator Boxed() { return new StructSteps(); }
        public IEnumerator FromGenericClass() { return GenericSteps<int>.Steps(); }
        public IEnumerator Explicit() { return new ExplicitSteps(); }
    }

    public struct StructSteps : IEnumerator
    {
        int m_Step;
        public bool MoveNext() { m_Step++; CoroutineLog.Add(m_Step == 1 ? "a" : m_Step == 2 ? "b" : "!"); return m_Step == 1; }
        public object Current { get { return null; } }
        public void Reset() { m_Step = 0; }
    }

    public static class GenericSteps<T>
    {
        public static IEnumerator Steps() { CoroutineLog.Add("a"); yield return null; CoroutineLog.Add("b"); }
    }

    public class ExplicitSteps : IEnumerator
    {
        int m_Step;
        bool IEnumerator.MoveNext() { m_Step++; CoroutineLog.Add(m_Step == 1 ? "a" : m_Step == 2 ? "b" : "!"); return m_Step == 1; }
        object IEnumerator.Current { get { return null; } }
        void IEnumerator.Reset() { m_Step = 0; }
    }
}
