// Base class of script components: the engine calls their Awake, Start and
// Update methods from the player loop, and runs their coroutines.
using System.Collections;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class MonoBehaviour : Behaviour
    {
        // Writes the message's text as a plain engine log line.
        public static void PrintMessage(object message)
        {
            Debug.Log(message);
        }

        // Starts a coroutine; it first runs up to its first yield at once.
        public Coroutine StartCoroutine(IEnumerator routine)
        {
            return StartCoroutineManaged(routine);
        }

        // Starts the named method of this script as a coroutine, with an
        // optional argument; only such a coroutine can be stopped by name.
        public Coroutine StartCoroutine(string methodName, object value)
        {
            return StartCoroutineByName(methodName, value);
        }

        public Coroutine StartCoroutine(string methodName)
        {
            return StartCoroutineByName(methodName, null);
        }

        public void StopCoroutine(string methodName)
        {
            StopCoroutineByName(methodName);
        }

        public void StopCoroutine(IEnumerator routine)
        {
            StopCoroutineByEnumerator(routine);
        }

        public void StopCoroutine(Coroutine routine)
        {
            StopCoroutineObject(routine);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void StopAllCoroutines();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Coroutine StartCoroutineManaged(IEnumerator routine);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Coroutine StartCoroutineByName(string methodName, object value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void StopCoroutineByName(string methodName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void StopCoroutineByEnumerator(IEnumerator routine);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void StopCoroutineObject(Coroutine routine);
    }
}
