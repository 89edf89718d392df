// Stored calls of an event: kept with the scene or prefab as a target engine
// object, a method name, an argument mode and one stored argument, and turned
// into callable objects by reflection when a dirty event is raised. Only
// instance methods of the target's class chain whose parameters match the
// mode's types are ever bound.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace NuvraEngine.Events
{
    public enum CallArgumentMode
    {
        FromEvent = 0,
        None = 1,
        Object = 2,
        Int = 3,
        Float = 4,
        String = 5,
        Bool = 6,
    }

    // Only Off stops a call from being built.
    public enum PersistentCallState
    {
        Off = 0,
        On = 1,
        OnDefault = 2,
    }

    [Serializable]
    public class PersistentCallArguments
    {
        [SerializeField] private Object m_ObjectArgument;
        [SerializeField] private string m_ObjectArgumentAssemblyTypeName;
        [SerializeField] private int m_IntArgument;
        [SerializeField] private float m_FloatArgument;
        [SerializeField] private string m_StringArgument;
        [SerializeField] private bool m_BoolArgument;

        // Also records the type the argument is to have: the value's own
        // type, or none for a null (or destroyed) object.
        public Object objectValue
        {
            get { return m_ObjectArgument; }
            set
            {
                m_ObjectArgument = value;
                m_ObjectArgumentAssemblyTypeName = value != null ? value.GetType().AssemblyQualifiedName : string.Empty;
            }
        }

        public string objectTypeName { get { return m_ObjectArgumentAssemblyTypeName; } }
        public int intValue { get { return m_IntArgument; } set { m_IntArgument = value; } }
        public float floatValue { get { return m_FloatArgument; } set { m_FloatArgument = value; } }
        public string stringValue { get { return m_StringArgument; } set { m_StringArgument = value; } }
        public bool boolValue { get { return m_BoolArgument; } set { m_BoolArgument = value; } }

        // The stored type name's type; Object when it is empty or names no
        // loadable type.
        internal Type ArgumentType()
        {
            if (string.IsNullOrEmpty(m_ObjectArgumentAssemblyTypeName))
                return typeof(Object);
            return Type.GetType(m_ObjectArgumentAssemblyTypeName, false) ?? typeof(Object);
        }
    }

    [Serializable]
    public class PersistentCall
    {
        [SerializeField] private Object m_Target;
        [SerializeField] private string m_MethodName;
        [SerializeField] private CallArgumentMode m_Mode = CallArgumentMode.FromEvent;
        [SerializeField] private PersistentCallArguments m_Arguments = new PersistentCallArguments();
        [SerializeField] private PersistentCallState m_CallState = PersistentCallState.OnDefault;

        public Object target { get { return m_Target; } }
        public string methodName { get { return m_MethodName; } }
        public PersistentCallArguments arguments { get { return m_Arguments; } }
        public CallArgumentMode mode { get { return m_Mode; } set { m_Mode = value; } }
        public PersistentCallState callState { get { return m_CallState; } set { m_CallState = value; } }

        public bool IsValid()
        {
            return target != null && !string.IsNullOrEmpty(methodName);
        }

        // Null when the call is off, has no owner or names no method that
        // takes the mode's arguments.
        public BaseInvokableCall CreateRuntimeCall(NuvraEventBase theEvent)
        {
            if (m_CallState == PersistentCallState.Off || theEvent == null)
                return null;
            MethodInfo method = theEvent.ResolveMethod(this);
            if (method == null)
                return null;
            switch (m_Mode)
            {
                case CallArgumentMode.FromEvent: return theEvent.CreateCall(target, method);
                case CallArgumentMode.None: return new InvokableCall(target, method);
                case CallArgumentMode.Object: return CreateObjectArgumentCall(target, method, m_Arguments);
                case CallArgumentMode.Int: return new ArgumentBoundCall<int>(target, method, m_Arguments.intValue);
                case CallArgumentMode.Float: return new ArgumentBoundCall<float>(target, method, m_Arguments.floatValue);
                case CallArgumentMode.String: return new ArgumentBoundCall<string>(target, method, m_Arguments.stringValue);
                case CallArgumentMode.Bool: return new ArgumentBoundCall<bool>(target, method, m_Arguments.boolValue);
                default: return null;
            }
        }

        // A stored object of another type than the recorded one is passed
        // as null.
        public static BaseInvokableCall CreateObjectArgumentCall(Object target, MethodInfo method, PersistentCallArguments arguments)
        {
            Type argumentType = arguments.ArgumentType();
            Type callType = typeof(ArgumentBoundCall<>).MakeGenericType(argumentType);
            ConstructorInfo constructor = callType.GetConstructor(new Type[] { typeof(Object), typeof(MethodInfo), argumentType });
            Object argument = arguments.objectValue;
            if (argument != null && !argumentType.IsAssignableFrom(argument.GetType()))
                argument = null;
            return constructor.Invoke(new object[] { target, method, argument }) as BaseInvokableCall;
        }

        public void Assign(Object target, string methodName)
        {
            m_Target = target;
            m_MethodName = methodName;
        }

        public void Unassign()
        {
            m_MethodName = string.Empty;
            m_Target = null;
        }
    }

    [Serializable]
    public class PersistentCallCollection
    {
        [SerializeField] private List<PersistentCall> m_Calls = new List<PersistentCall>();

        public int Count { get { return m_Calls.Count; } }
        public IEnumerable<PersistentCall> Calls { get { return m_Calls; } }

        public PersistentCall GetCall(int index)
        {
            return m_Calls[index];
        }

        public void AddNew()
        {
            m_Calls.Add(new PersistentCall());
        }

        public void Add(PersistentCall call)
        {
            m_Calls.Add(call);
        }

        public void RemoveAt(int index)
        {
            m_Calls.RemoveAt(index);
        }

        public void Clear()
        {
            m_Calls.Clear();
        }

        private PersistentCall Assign(int index, Object target, string methodName, CallArgumentMode mode)
        {
            PersistentCall call = m_Calls[index];
            call.Assign(target, methodName);
            call.mode = mode;
            return call;
        }

        public void AssignEventCall(int index, Object target, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.FromEvent);
        }

        public void AssignNoArgumentCall(int index, Object target, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.None);
        }

        public void AssignObjectCall(int index, Object target, Object argument, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.Object).arguments.objectValue = argument;
        }

        public void AssignIntCall(int index, Object target, int argument, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.Int).arguments.intValue = argument;
        }

        public void AssignFloatCall(int index, Object target, float argument, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.Float).arguments.floatValue = argument;
        }

        public void AssignStringCall(int index, Object target, string argument, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.String).arguments.stringValue = argument;
        }

        public void AssignBoolCall(int index, Object target, bool argument, string methodName)
        {
            Assign(index, target, methodName, CallArgumentMode.Bool).arguments.boolValue = argument;
        }

        public void UnassignCall(int index)
        {
            m_Calls[index].Unassign();
        }

        public void RemoveCalls(Object target, string methodName)
        {
            m_Calls.RemoveAll(call => call != null && call.target == target && call.methodName == methodName);
        }

        public void BuildRuntimeCalls(InvokableCallCollection calls, NuvraEventBase theEvent)
        {
            foreach (PersistentCall call in m_Calls)
            {
                if (call == null || !call.IsValid())
                    continue;
                BaseInvokableCall runtimeCall = call.CreateRuntimeCall(theEvent);
                if (runtimeCall != null)
                    calls.AddPersistent(runtimeCall);
            }
        }
    }
}
