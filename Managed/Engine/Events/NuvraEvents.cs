// The events of zero to four arguments. Games and the UI derive their event
// classes from the generic ones with concrete argument types.
using System;
using System.Reflection;

namespace NuvraEngine.Events
{
    [Serializable]
    public class NuvraEvent : NuvraEventBase
    {
        private readonly object[] m_InvokeArray = new object[0];

        public NuvraEvent()
        {
        }

        public void AddHandler(EventAction call)
        {
            AddRuntimeCall(CreateCall(call));
        }

        // Every listener bound to the delegate's target and method goes.
        public void RemoveHandler(EventAction call)
        {
            RemoveListenerByMethod(call.Target, call.Method);
        }

        protected override MethodInfo FindEventMethod(string name, object target)
        {
            return FindMatchingMethod(target, name, new Type[0]);
        }

        public override BaseInvokableCall CreateCall(object target, MethodInfo method)
        {
            return new InvokableCall(target, method);
        }

        public static BaseInvokableCall CreateCall(EventAction action)
        {
            return new InvokableCall(action);
        }

        public void Raise()
        {
            object[] args = BeginRaise(m_InvokeArray);
            InvokeAll(args);
        }
    }

    [Serializable]
    public class NuvraEvent<T0> : NuvraEventBase
    {
        private readonly object[] m_InvokeArray = new object[1];

        public NuvraEvent()
        {
        }

        public void AddHandler(EventAction<T0> call)
        {
            AddRuntimeCall(CreateCall(call));
        }

        // Every listener bound to the delegate's target and method goes.
        public void RemoveHandler(EventAction<T0> call)
        {
            RemoveListenerByMethod(call.Target, call.Method);
        }

        protected override MethodInfo FindEventMethod(string name, object target)
        {
            return FindMatchingMethod(target, name, new Type[] { typeof(T0) });
        }

        public override BaseInvokableCall CreateCall(object target, MethodInfo method)
        {
            return new InvokableCall<T0>(target, method);
        }

        public static BaseInvokableCall CreateCall(EventAction<T0> action)
        {
            return new InvokableCall<T0>(action);
        }

        public void Raise(T0 arg0)
        {
            object[] args = BeginRaise(m_InvokeArray);
            args[0] = arg0;
            InvokeAll(args);
        }
    }

    [Serializable]
    public class NuvraEvent<T0, T1> : NuvraEventBase
    {
        private readonly object[] m_InvokeArray = new object[2];

        public NuvraEvent()
        {
        }

        public void AddHandler(EventAction<T0, T1> call)
        {
            AddRuntimeCall(CreateCall(call));
        }

        // Every listener bound to the delegate's target and method goes.
        public void RemoveHandler(EventAction<T0, T1> call)
        {
            RemoveListenerByMethod(call.Target, call.Method);
        }

        protected override MethodInfo FindEventMethod(string name, object target)
        {
            return FindMatchingMethod(target, name, new Type[] { typeof(T0), typeof(T1) });
        }

        public override BaseInvokableCall CreateCall(object target, MethodInfo method)
        {
            return new InvokableCall<T0, T1>(target, method);
        }

        public static BaseInvokableCall CreateCall(EventAction<T0, T1> action)
        {
            return new InvokableCall<T0, T1>(action);
        }

        public void Raise(T0 arg0, T1 arg1)
        {
            object[] args = BeginRaise(m_InvokeArray);
            args[0] = arg0;
            args[1] = arg1;
            InvokeAll(args);
        }
    }

    [Serializable]
    public class NuvraEvent<T0, T1, T2> : NuvraEventBase
    {
        private readonly object[] m_InvokeArray = new object[3];

        public NuvraEvent()
        {
        }

        public void AddHandler(EventAction<T0, T1, T2> call)
        {
            AddRuntimeCall(CreateCall(call));
        }

        // Every listener bound to the delegate's target and method goes.
        public void RemoveHandler(EventAction<T0, T1, T2> call)
        {
            RemoveListenerByMethod(call.Target, call.Method);
        }

        protected override MethodInfo FindEventMethod(string name, object target)
        {
            return FindMatchingMethod(target, name, new Type[] { typeof(T0), typeof(T1), typeof(T2) });
        }

        public override BaseInvokableCall CreateCall(object target, MethodInfo method)
        {
            return new InvokableCall<T0, T1, T2>(target, method);
        }

        public static BaseInvokableCall CreateCall(EventAction<T0, T1, T2> action)
        {
            return new InvokableCall<T0, T1, T2>(action);
        }

        public void Raise(T0 arg0, T1 arg1, T2 arg2)
        {
            object[] args = BeginRaise(m_InvokeArray);
            args[0] = arg0;
            args[1] = arg1;
            args[2] = arg2;
            InvokeAll(args);
        }
    }

    [Serializable]
    public class NuvraEvent<T0, T1, T2, T3> : NuvraEventBase
    {
        private readonly object[] m_InvokeArray = new object[4];

        public NuvraEvent()
        {
        }

        public void AddHandler(EventAction<T0, T1, T2, T3> call)
        {
            AddRuntimeCall(CreateCall(call));
        }

        // Every listener bound to the delegate's target and method goes.
        public void RemoveHandler(EventAction<T0, T1, T2, T3> call)
        {
            RemoveListenerByMethod(call.Target, call.Method);
        }

        protected override MethodInfo FindEventMethod(string name, object target)
        {
            return FindMatchingMethod(target, name, new Type[] { typeof(T0), typeof(T1), typeof(T2), typeof(T3) });
        }

        public override BaseInvokableCall CreateCall(object target, MethodInfo method)
        {
            return new InvokableCall<T0, T1, T2, T3>(target, method);
        }

        public static BaseInvokableCall CreateCall(EventAction<T0, T1, T2, T3> action)
        {
            return new InvokableCall<T0, T1, T2, T3>(action);
        }

        public void Raise(T0 arg0, T1 arg1, T2 arg2, T3 arg3)
        {
            object[] args = BeginRaise(m_InvokeArray);
            args[0] = arg0;
            args[1] = arg1;
            args[2] = arg2;
            args[3] = arg3;
            InvokeAll(args);
        }
    }
}
