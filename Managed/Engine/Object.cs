// Base of every engine object seen from scripts. The native side binds this
// managed object to its engine object: it writes the instance id and the
// cached native pointer and keeps the managed object alive through a pinned
// handle. Scripts only pass references around; an object whose engine object
// was destroyed compares equal to null.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public partial class Object
    {
        // Written only by the script host when it binds or unbinds this object;
        // no managed code assigns them. The native side finds both by name.
#pragma warning disable 0649
        private int m_InstanceID;
        private IntPtr m_CachedPtr;
        // Set by the script host when it loads this assembly. Without it (the
        // assembly used by plain managed tests, where nothing is ever bound)
        // engine objects compare as ordinary references.
        private static bool s_HostedByEngine;
#pragma warning restore 0649

        // Does nothing: the object stays unbound (instance id 0) until the
        // engine binds it.
        public Object()
        {
        }

        public int GetInstanceID()
        {
            return m_InstanceID;
        }

        internal IntPtr cachedPtr
        {
            get { return m_CachedPtr; }
        }

        public override int GetHashCode()
        {
            return m_InstanceID;
        }

        public override bool Equals(object other)
        {
            return CompareBaseObjects(this, other as Object);
        }

        public static implicit operator bool(Object exists)
        {
            return !CompareBaseObjects(exists, null);
        }

        public static bool operator ==(Object x, Object y)
        {
            return CompareBaseObjects(x, y);
        }

        public static bool operator !=(Object x, Object y)
        {
            return !CompareBaseObjects(x, y);
        }

        // The engine's equality: a null reference, an unbound object and one
        // whose engine object is gone all count as null. The cases that need
        // no engine answer are settled here, so objects that were never bound
        // can be compared without the engine (plain managed tests); only a
        // side with an instance id but no cached pointer (destroyed, or an
        // asset that may be loaded again) asks the engine.
        private static bool CompareBaseObjects(Object lhs, Object rhs)
        {
            if (!s_HostedByEngine)
                return ReferenceEquals(lhs, rhs);
            bool lhsKnown = IsSettledWithoutEngine(lhs);
            bool rhsKnown = IsSettledWithoutEngine(rhs);
            if (!lhsKnown || !rhsKnown)
                return AskEngine(lhs, rhs);
            bool lhsNull = IsNullOrUnbound(lhs);
            bool rhsNull = IsNullOrUnbound(rhs);
            if (lhsNull || rhsNull)
                return lhsNull == rhsNull;
            return lhs.m_InstanceID == rhs.m_InstanceID;
        }

        // Null references, unbound objects (id 0) and bound objects (cached
        // pointer set, hence alive) need no engine look-up.
        private static bool IsSettledWithoutEngine(Object o)
        {
            return ReferenceEquals(o, null) || o.m_InstanceID == 0 || o.m_CachedPtr != IntPtr.Zero;
        }

        private static bool IsNullOrUnbound(Object o)
        {
            return ReferenceEquals(o, null) || o.m_CachedPtr == IntPtr.Zero;
        }

        // Kept out of line so the internal call is bound only when it is
        // first needed, not when the comparison itself is compiled.
        [MethodImpl(MethodImplOptions.NoInlining)]
        private static bool AskEngine(Object lhs, Object rhs)
        {
            return CompareBaseObjectsInternal(lhs, rhs);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool CompareBaseObjectsInternal(Object lhs, Object rhs);

        // Whether the script host loaded this assembly (see s_HostedByEngine).
        internal static bool hostedByEngine
        {
            get { return s_HostedByEngine; }
        }

        // The object's name: a component's is its game object's.
        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Only the low four bits are kept.
        public extern HideFlags hideFlags
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // "name (class)", or "null" once the engine object is gone.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public override extern string ToString();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Object Internal_CloneSingle(Object data);

        private static Object Internal_InstantiateSingle(Object data, Vector3 pos, Quaternion rot)
        {
            return INTERNAL_CALL_Internal_InstantiateSingle(data, ref pos, ref rot);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Object INTERNAL_CALL_Internal_InstantiateSingle(Object data, ref Vector3 pos, ref Quaternion rot);

        // A copy of original (with its whole game object when it is a game
        // object or a component), placed at position and rotation.
        public static Object Instantiate(Object original, Vector3 position, Quaternion rotation)
        {
            CheckNullArgument(original, "The prefab you want to instantiate is null.");
            return Internal_InstantiateSingle(original, position, rotation);
        }

        public static Object Instantiate(Object original)
        {
            CheckNullArgument(original, "The thing you want to instantiate is null.");
            return Internal_CloneSingle(original);
        }

        // A plain reference test: an engine object that was destroyed is
        // still a reference here and is left to the engine's own check.
        private static void CheckNullArgument(object arg, string message)
        {
            if (arg == null)
                throw new ArgumentException(message);
        }

        // Loaded scene objects of the type, in ascending instance id; objects of
        // inactive game objects and assets are left out.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfType(Type type);

        public static T[] FindObjectsOfType<T>() where T : Object
        {
            return Resources.CastObjects<T>(FindObjectsOfType(typeof(T)));
        }

        public static Object FindObjectOfType(Type type)
        {
            Object[] found = FindObjectsOfType(type);
            return found.Length > 0 ? found[0] : null;
        }

        public static T FindObjectOfType<T>() where T : Object
        {
            return (T)FindObjectOfType(typeof(T));
        }

        // The object survives the loading of another level.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DontDestroyOnLoad(Object target);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindSceneObjectsOfType(Type type);

        // Every loaded object of the type, assets and inactive ones included.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfTypeIncludingAssets(Type type);

        // Every loaded object of the type, hidden objects included.
        public static Object[] FindObjectsOfTypeAll(Type type)
        {
            return Resources.FindObjectsOfTypeAll(type);
        }

        // Ends the object's life after t seconds (at the next delayed-call pass
        // for 0). Without delay a behaviour, or the behaviours of a game object
        // and of its direct children, are disabled at once.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Destroy(Object obj, float t);

        public static void Destroy(Object obj)
        {
            Destroy(obj, 0.0f);
        }

        // The older name of Destroy.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyObject(Object obj, float t);

        public static void DestroyObject(Object obj)
        {
            DestroyObject(obj, 0.0f);
        }

        // Destroys the object at once, refusing components others depend on.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyImmediate(Object obj, bool allowDestroyingAssets);

        public static void DestroyImmediate(Object obj)
        {
            DestroyImmediate(obj, false);
        }
    }
}
