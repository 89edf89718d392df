// The callable objects of an event: one per stored call that resolved to a
// method, and one per listener that code added. Each wraps a delegate of the
// event's argument types; a call built from a stored argument always passes
// that argument.
using System;
using System.Reflection;

namespace NuvraEngine.Events
{
    public delegate void EventAction();
    public delegate void EventAction<T0>(T0 arg0);
    public delegate void EventAction<T0, T1>(T0 arg0, T1 arg1);
    public delegate void EventAction<T0, T1, T2>(T0 arg0, T1 arg1, T2 arg2);
    public delegate void EventAction<T0, T1, T2, T3>(T0 arg0, T1 arg1, T2 arg2, T3 arg3);

    public abstract class BaseInvokableCall
    {
        protected BaseInvokableCall()
        {
        }

        protected BaseInvokableCall(object target, MethodInfo function)
        {
            if (target == null)
                throw new ArgumentNullException("target");
            if (function == null)
                throw new ArgumentNullException("function");
        }

        public abstract bool Matches(object targetObj, MethodInfo method);

        public abstract void Invoke(object[] args);

        protected static void CheckArgumentType<T>(object arg)
        {
            if (arg != null && !(arg is T))
                throw new ArgumentException(string.Format("An event argument is of the wrong type. Type: {0} Expected: {1}",
                    arg.GetType(), typeof(T)));
        }

        protected static void CheckArgumentCount(object[] args, int count)
        {
            if (args.Length != count)
                throw new ArgumentException("The event was raised with the wrong number of arguments.");
        }

        // A destroyed engine object is not a null reference, so its
        // delegates are still called.
        protected static bool CanInvoke(Delegate d)
        {
            return d.Method.IsStatic || d.Target != null;
        }

        protected static bool DelegateMatches(Delegate d, object targetObj, MethodInfo method)
        {
            return d != null && ReferenceEquals(d.Target, targetObj) && d.Method == method;
        }
    }

    public class InvokableCall : BaseInvokableCall
    {
        private EventAction handler;

        public InvokableCall(object target, MethodInfo theFunction) : base(target, theFunction)
        {
            handler += (EventAction)System.Delegate.CreateDelegate(typeof(EventAction), target, theFunction);
        }

        public InvokableCall(EventAction action)
        {
            handler += action;
        }

        public override void Invoke(object[] args)
        {
            if (CanInvoke(handler))
                handler();
        }

        public override bool Matches(object targetObj, MethodInfo method)
        {
            return DelegateMatches(handler, targetObj, method);
        }
    }

    public class InvokableCall<T1> : BaseInvokableCall
    {
        protected EventAction<T1> handler;

        public InvokableCall(object target, MethodInfo theFunction) : base(target, theFunction)
        {
            handler += (EventAction<T1>)System.Delegate.CreateDelegate(typeof(EventAction<T1>), target, theFunction);
        }

        public InvokableCall(EventAction<T1> action)
        {
            handler += action;
        }

        public override void Invoke(object[] args)
        {
            CheckArgumentCount(args, 1);
            CheckArgumentType<T1>(args[0]);
            if (CanInvoke(handler))
                handler((T1)args[0]);
        }

        public override bool Matches(object targetObj, MethodInfo method)
        {
            return DelegateMatches(handler, targetObj, method);
        }
    }

    public class InvokableCall<T1, T2> : BaseInvokableCall
    {
        protected EventAction<T1, T2> handler;

        public InvokableCall(object target, MethodInfo theFunction) : base(target, theFunction)
        {
            handler += (EventAction<T1, T2>)System.Delegate.CreateDelegate(typeof(EventAction<T1, T2>), target, theFunction);
        }

        public InvokableCall(EventAction<T1, T2> action)
        {
            handler += action;
        }

        public override void Invoke(object[] args)
        {
            CheckArgumentCount(args, 2);
            CheckArgumentType<T1>(args[0]);
            CheckArgumentType<T2>(args[1]);
            if (CanInvoke(handler))
                handler((T1)args[0], (T2)args[1]);
        }

        public override bool Matches(object targetObj, MethodInfo method)
        {
            return DelegateMatches(handler, targetObj, method);
        }
    }

    public class InvokableCall<T1, T2, T3> : BaseInvokableCall
    {
        protected EventAction<T1, T2, T3> handler;

        public InvokableCall(object target, MethodInfo theFunction) : base(target, theFunction)
        {
            handler += (EventAction<T1, T2, T3>)System.Delegate.CreateDelegate(typeof(EventAction<T1, T2, T3>), target, theFunction);
        }

        public InvokableCall(EventAction<T1, T2, T3> action)
        {
            handler += action;
        }

        public override void Invoke(object[] args)
        {
            CheckArgumentCount(args, 3);
            CheckArgumentType<T1>(args[0]);
            CheckArgumentType<T2>(args[1]);
            CheckArgumentType<T3>(args[2]);
            if (CanInvoke(handler))
                handler((T1)args[0], (T2)args[1], (T3)args[2]);
        }

        public override bool Matches(object targetObj, MethodInfo method)
        {
            return DelegateMatches(handler, targetObj, method);
        }
    }

    public class InvokableCall<T1, T2, T3, T4> : BaseInvokableCall
    {
        protected EventAction<T1, T2, T3, T4> handler;

        public InvokableCall(object target, MethodInfo theFunction) : base(target, theFunction)
        {
            handler += (EventAction<T1, T2, T3, T4>)System.Delegate.CreateDelegate(typeof(EventAction<T1, T2, T3, T4>), target, theFunction);
        }

        public InvokableCall(EventAction<T1, T2, T3, T4> action)
        {
            handler += action;
        }

        public override void Invoke(object[] args)
        {
            CheckArgumentCount(args, 4);
            CheckArgumentType<T1>(args[0]);
            CheckArgumentType<T2>(args[1]);
            CheckArgumentType<T3>(args[2]);
            CheckArgumentType<T4>(args[3]);
            if (CanInvoke(handler))
                handler((T1)args[0], (T2)args[1], (T3)args[2], (T4)args[3]);
        }

        public override bool Matches(object targetObj, MethodInfo method)
        {
            return DelegateMatches(handler, targetObj, method);
        }
    }

    // A stored call with its one stored argument: raising passes that
    // argument, whatever the event was raised with.
    public class ArgumentBoundCall<T> : InvokableCall<T>
    {
        private readonly object[] m_Arg1 = new object[1];

        public ArgumentBoundCall(Object target, MethodInfo theFunction, T argument) : base(target, theFunction)
        {
            m_Arg1[0] = argument;
        }

        public override void Invoke(object[] args)
        {
            base.Invoke(m_Arg1);
        }
    }
}
