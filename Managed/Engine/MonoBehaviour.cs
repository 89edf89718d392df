// Base class of script components: the engine calls their Awake, Start and
// Update methods from the player loop, calls their methods by name after a
// delay (Invoke) and runs their coroutines. Script components are made by the
// engine (adding a component, loading a scene); one made with new stays
// unbound and every engine call on it raises NullReferenceException.
using System.Collections;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class MonoBehaviour : Behaviour
    {
        // Does nothing: a behaviour made with new stays unbound. Managed, so
        // game code that makes behaviours outside the engine (plain managed
        // tests) can still construct them.
        public MonoBehaviour()
        {
        }

        // Calls the named method after time seconds (at the next delayed-call
        // pass for 0), whether or not the behaviour is enabled.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Invoke(string methodName, float time);

        // The same, then every repeatRate seconds; a rate of 0 calls once. A
        // negative rate, or one in (0, 0.00001], raises NuvraException.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void InvokeRepeating(string methodName, float time, float repeatRate);

        // Cancels every invoke of this behaviour.
        public void CancelInvoke()
        {
            Internal_CancelInvokeAll();
        }

        // Cancels the invokes of that exact (case-sensitive) name.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CancelInvoke(string methodName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_CancelInvokeAll();

        public bool IsInvoking()
        {
            return Internal_IsInvokingAll();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool IsInvoking(string methodName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern bool Internal_IsInvokingAll();

        // Starts a coroutine; it runs up to its first yield at once. The
        // handle is null when it finished in that first step.
        public Coroutine StartCoroutine(IEnumerator routine)
        {
            return StartCoroutine_Auto(routine);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Coroutine StartCoroutine_Auto(IEnumerator routine);

        // Starts the named method of this script as a coroutine, with an
        // optional argument; only such a coroutine can be stopped by name.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Coroutine StartCoroutine(string methodName, object value);

        public Coroutine StartCoroutine(string methodName)
        {
            return StartCoroutine(methodName, null);
        }

        // Stops the first running coroutine started from that method name.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void StopCoroutine(string methodName);

        public void StopCoroutine(IEnumerator routine)
        {
            StopCoroutineViaEnumerator_Auto(routine);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void StopCoroutineViaEnumerator_Auto(IEnumerator routine);

        public void StopCoroutine(Coroutine routine)
        {
            StopCoroutine_Auto(routine);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void StopCoroutine_Auto(Coroutine routine);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void StopAllCoroutines();

        // Writes the message's text as a plain engine log line.
        public static void PrintMessage(object message)
        {
            Debug.Log(message);
        }

        // Whether the behaviour's GUI method lays out with GUILayout (true
        // for a new behaviour).
        public extern bool useGUILayout
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
