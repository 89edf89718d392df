// Events that scripts and the UI keep in their serialized fields. Raising
// one calls its stored calls, in their stored order, and then the listeners
// that code added, in the order they were added; listeners added or removed
// during a raise count from the next raise. The stored calls are bound to
// methods again on the first raise after they were read or switched.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace NuvraEngine.Events
{
    public class InvokableCallCollection
    {
        private readonly List<BaseInvokableCall> m_PersistentCalls = new List<BaseInvokableCall>();
        private readonly List<BaseInvokableCall> m_RuntimeCalls = new List<BaseInvokableCall>();
        private readonly List<BaseInvokableCall> m_ExecutingCalls = new List<BaseInvokableCall>();

        public int Count { get { return m_PersistentCalls.Count + m_RuntimeCalls.Count; } }

        public void AddPersistent(BaseInvokableCall call)
        {
            m_PersistentCalls.Add(call);
        }

        public void AddRuntime(BaseInvokableCall call)
        {
            m_RuntimeCalls.Add(call);
        }

        public void RemoveRuntime(object targetObj, MethodInfo method)
        {
            m_RuntimeCalls.RemoveAll(call => call.Matches(targetObj, method));
        }

        public void ClearRuntime()
        {
            m_RuntimeCalls.Clear();
        }

        public void ClearPersistent()
        {
            m_PersistentCalls.Clear();
        }

        // A call that throws ends the raise; the exception reaches the raiser.
        // A raise from inside a listener works on a list of its own, so the
        // outer raise still makes all of its calls.
        public void InvokeAll(object[] args)
        {
            List<BaseInvokableCall> calls = m_ExecutingCalls.Count == 0 ? m_ExecutingCalls : new List<BaseInvokableCall>();
            calls.AddRange(m_PersistentCalls);
            calls.AddRange(m_RuntimeCalls);
            try
            {
                for (int i = 0; i < calls.Count; i++)
                    calls[i].Invoke(args);
            }
            finally
            {
                calls.Clear();
            }
        }
    }

    [Serializable]
    public abstract class NuvraEventBase : ISerializationCallbackReceiver
    {
        private InvokableCallCollection m_Calls;
        [SerializeField] private PersistentCallCollection m_PersistentCalls;
        // Stored with the event for the data tools; the player only writes it.
#pragma warning disable 414
        [SerializeField] private string m_TypeName;
#pragma warning restore 414
        private bool m_CallsDirty = true;
        // Raises in progress: a nested raise takes arguments of its own.
        private int m_RaiseDepth;

        protected NuvraEventBase()
        {
            m_CallsDirty = true;
            m_Calls = new InvokableCallCollection();
            m_PersistentCalls = new PersistentCallCollection();
            m_TypeName = GetType().AssemblyQualifiedName;
        }

        public void OnBeforeSerialize()
        {
        }

        public void OnAfterDeserialize()
        {
            MarkPersistentCallsDirty();
            m_TypeName = GetType().AssemblyQualifiedName;
        }

        public abstract BaseInvokableCall CreateCall(object target, MethodInfo method);

        protected abstract MethodInfo FindEventMethod(string name, object target);

        public MethodInfo ResolveMethod(PersistentCall call)
        {
            return ResolveMethod(call.methodName, call.target, call.mode, call.arguments.ArgumentType());
        }

        public MethodInfo ResolveMethod(string name, object listener, CallArgumentMode mode, Type argumentType)
        {
            switch (mode)
            {
                case CallArgumentMode.FromEvent: return FindEventMethod(name, listener);
                case CallArgumentMode.None: return FindMatchingMethod(listener, name, new Type[0]);
                case CallArgumentMode.Object: return FindMatchingMethod(listener, name, new Type[] { argumentType ?? typeof(Object) });
                case CallArgumentMode.Int: return FindMatchingMethod(listener, name, new Type[] { typeof(int) });
                case CallArgumentMode.Float: return FindMatchingMethod(listener, name, new Type[] { typeof(float) });
                case CallArgumentMode.String: return FindMatchingMethod(listener, name, new Type[] { typeof(string) });
                case CallArgumentMode.Bool: return FindMatchingMethod(listener, name, new Type[] { typeof(bool) });
                default: return null;
            }
        }

        public int PersistentCallCount
        {
            get { return m_PersistentCalls.Count; }
        }

        public Object GetPersistentCallTarget(int index)
        {
            PersistentCall call = m_PersistentCalls.GetCall(index);
            return call != null ? call.target : null;
        }

        public string GetPersistentCallMethodName(int index)
        {
            PersistentCall call = m_PersistentCalls.GetCall(index);
            return call != null ? call.methodName : string.Empty;
        }

        public void SetPersistentCallState(int index, PersistentCallState state)
        {
            PersistentCall call = m_PersistentCalls.GetCall(index);
            if (call != null)
                call.callState = state;
            MarkPersistentCallsDirty();
        }

        public void MarkPersistentCallsDirty()
        {
            m_Calls.ClearPersistent();
            m_CallsDirty = true;
        }

        public void RebuildPersistentCallsIfDirty()
        {
            if (m_CallsDirty)
            {
                m_PersistentCalls.BuildRuntimeCalls(m_Calls, this);
                m_CallsDirty = false;
            }
        }

        public void AddRuntimeCall(BaseInvokableCall call)
        {
            m_Calls.AddRuntime(call);
        }

        protected void AddListenerByMethod(object targetObj, MethodInfo method)
        {
            m_Calls.AddRuntime(CreateCall(targetObj, method));
        }

        protected void RemoveListenerByMethod(object targetObj, MethodInfo method)
        {
            m_Calls.RemoveRuntime(targetObj, method);
        }

        public void ClearRuntimeListeners()
        {
            m_Calls.ClearRuntime();
        }

        // The argument array to fill for a raise: the event's own one, or a
        // fresh one for a raise from inside a listener of this event.
        protected object[] BeginRaise(object[] shared)
        {
            m_RaiseDepth++;
            return m_RaiseDepth == 1 ? shared : new object[shared.Length];
        }

        protected void InvokeAll(object[] parameters)
        {
            try
            {
                RebuildPersistentCallsIfDirty();
                m_Calls.InvokeAll(parameters);
            }
            finally
            {
                m_RaiseDepth--;
            }
        }

        public override string ToString()
        {
            return base.ToString() + " " + GetType().FullName;
        }

        // The instance method of that name in the target's class chain (the
        // class nearest the target first) whose parameters agree with the
        // given types in being primitive or not; static methods never count.
        public static MethodInfo FindMatchingMethod(object obj, string functionName, Type[] argumentTypes)
        {
            Type type = obj.GetType();
            while (type != null && type != typeof(object))
            {
                MethodInfo method = type.GetMethod(functionName, BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic,
                    null, argumentTypes, null);
                if (method != null)
                {
                    ParameterInfo[] parameters = method.GetParameters();
                    bool agree = true;
                    for (int i = 0; i < parameters.Length && agree; i++)
                        agree = argumentTypes[i].IsPrimitive == parameters[i].ParameterType.IsPrimitive;
                    if (agree)
                        return method;
                }
                type = type.BaseType;
            }
            return null;
        }
    }
}
