// One callback of a toolkit component: either a delegate built by code, or
// a behaviour and the name of one of its methods (stored data), looked up by
// name on first use and fed its arguments from other objects. The static
// helpers run, test, set, add to and remove from lists of them.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Text;
using NuvraEngine;

public delegate void UIVoidCallback();

[Serializable]
public class UIEventCallback
{
    [SerializeField] private MonoBehaviour mTarget;
    [SerializeField] private string mMethodName;
    [SerializeField] private UIEventCallbackArgument[] mParameters;

    [NonSerialized] private UIVoidCallback mCachedCallback;
    [NonSerialized] private MethodInfo mMethod;
    [NonSerialized] private object[] mArgs;

    public bool isOneShot;
    [NonSerialized] private bool mRawDelegate;
    [NonSerialized] private bool mResolved;

    private static readonly int sharedHash = "UIEventCallback".GetHashCode();

    public UIEventCallback() { }
    public UIEventCallback(UIVoidCallback call) { Bind(call); }
    public UIEventCallback(MonoBehaviour target, string methodName) { Bind(target, methodName); }

    public MonoBehaviour targetBehaviour
    {
        get { return mTarget; }
        set { mTarget = value; ClearBinding(); }
    }

    public string handlerName
    {
        get { return mMethodName; }
        set { mMethodName = value; ClearBinding(); }
    }

    public UIEventCallbackArgument[] argumentSources
    {
        get
        {
            if (!mResolved) Resolve();
            return mParameters;
        }
        set { mParameters = value; }
    }

    public UIVoidCallback boundCallback { get { return mCachedCallback; } }
    public MethodInfo handlerMethod { get { return mMethod; } }
    public bool isPlainDelegate { get { return mRawDelegate; } }
    public bool isResolved { get { return mResolved; } }

    private void ClearBinding()
    {
        mCachedCallback = null;
        mRawDelegate = false;
        mResolved = false;
        mMethod = null;
        mParameters = null;
    }

    public bool isUsable
    {
        get
        {
            if (!mResolved) Resolve();
            return (mRawDelegate && mCachedCallback != null) || (mTarget != null && !string.IsNullOrEmpty(mMethodName));
        }
    }

    public bool isTargetEnabled
    {
        get
        {
            if (!mResolved) Resolve();
            if (mRawDelegate && mCachedCallback != null) return true;
            if (mTarget == null) return false;
            return mTarget.enabled;
        }
    }

    public void Reset()
    {
        mTarget = null;
        mMethodName = null;
        mParameters = null;
        mCachedCallback = null;
        mMethod = null;
        mArgs = null;
        mRawDelegate = false;
        mResolved = false;
    }

    public void Bind(UIVoidCallback call)
    {
        Reset();
        if (!IsBindable(call)) return;
        mTarget = call.Target as MonoBehaviour;
        if (mTarget == null)
        {
            mRawDelegate = true;
            mCachedCallback = call;
            mMethodName = null;
        }
        else
        {
            mMethodName = call.Method.Name;
            mRawDelegate = false;
        }
    }

    public void Bind(MonoBehaviour target, string methodName)
    {
        Reset();
        mTarget = target;
        mMethodName = methodName;
    }

    // Finds the handler by name. The search climbs the target's classes but
    // stops below the engine's behaviour classes, so names from data reach
    // only the game's own methods.
    public void Resolve()
    {
        mResolved = true;
        if (mRawDelegate) return;
        if (mCachedCallback != null && ReferenceEquals(mCachedCallback.Target as MonoBehaviour, mTarget) &&
            mTarget != null && string.Equals(mCachedCallback.Method.Name, mMethodName, StringComparison.Ordinal))
            return;
        if (mTarget == null || string.IsNullOrEmpty(mMethodName)) return;

        mMethod = null;
        Type type = mTarget.GetType();
        const BindingFlags flags = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;
        for (; type != null && type != typeof(MonoBehaviour); type = type.BaseType)
        {
            try
            {
                mMethod = type.GetMethod(mMethodName, flags);
            }
            catch (Exception e)
            {
                EngineLog.LogError("Callback lookup failed: " + type + "." + mMethodName + ": " + e.Message);
                mMethod = null;
                return;
            }
            if (mMethod != null) break;
        }

        if (mMethod == null)
        {
            EngineLog.LogError("Could not find method '" + mMethodName + "' on " + mTarget.GetType());
            return;
        }
        if (mMethod.ReturnType != typeof(void))
        {
            EngineLog.LogError(mTarget.GetType() + "." + mMethodName + " must return nothing to be a callback");
            return;
        }

        ParameterInfo[] info = mMethod.GetParameters();
        if (info.Length == 0)
        {
            mCachedCallback = (UIVoidCallback)Delegate.CreateDelegate(typeof(UIVoidCallback), mTarget, mMethod);
            mArgs = null;
            mParameters = null;
            return;
        }
        mCachedCallback = null;
        if (mParameters == null || mParameters.Length != info.Length)
        {
            mParameters = new UIEventCallbackArgument[info.Length];
            for (int i = 0; i < info.Length; ++i) mParameters[i] = new UIEventCallbackArgument();
        }
        for (int i = 0; i < info.Length; ++i) mParameters[i].expectedType = info[i].ParameterType;
    }

    public bool Run()
    {
        if (!mResolved) Resolve();
        if (mCachedCallback != null)
        {
            mCachedCallback();
            return true;
        }
        if (mMethod == null) return false;

        int n = mParameters != null ? mParameters.Length : 0;
        if (n == 0)
        {
            mMethod.Invoke(mTarget, null);
            return true;
        }
        if (mArgs == null || mArgs.Length != n) mArgs = new object[n];
        for (int i = 0; i < n; ++i) mArgs[i] = mParameters[i].GetValue();
        try
        {
            mMethod.Invoke(mTarget, mArgs);
        }
        catch (Exception e)
        {
            EngineLog.LogError(DescribeFailure(e));
        }
        for (int i = 0; i < mArgs.Length; ++i) mArgs[i] = null;
        return true;
    }

    private string DescribeFailure(Exception e)
    {
        StringBuilder sb = new StringBuilder("Callback failed: ");
        if (mTarget != null) sb.Append(mTarget.GetType()).Append('.');
        sb.Append(mMethod.Name).Append(": ");
        Exception inner = e is TargetInvocationException && e.InnerException != null ? e.InnerException : e;
        sb.Append(inner.Message);
        sb.Append("\n  expected: ");
        ParameterInfo[] info = mMethod.GetParameters();
        if (info.Length == 0) sb.Append("<none>");
        for (int i = 0; i < info.Length; ++i)
        {
            if (i > 0) sb.Append(", ");
            sb.Append(info[i].ParameterType);
        }
        sb.Append("\n  received: ");
        if (mParameters.Length == 0) sb.Append("<none>");
        for (int i = 0; i < mParameters.Length; ++i)
        {
            if (i > 0) sb.Append(", ");
            sb.Append(mParameters[i].GetSourceType());
        }
        sb.Append('\n');
        return sb.ToString();
    }

    public override string ToString()
    {
        if (mTarget != null)
        {
            string typeName = mTarget.GetType().ToString();
            int dot = typeName.LastIndexOf('.');
            if (dot > 0) typeName = typeName.Substring(dot + 1);
            if (!string.IsNullOrEmpty(mMethodName)) return typeName + "/" + mMethodName;
            return typeName + "/[delegate]";
        }
        return mRawDelegate ? "[delegate]" : null;
    }

    public override int GetHashCode() { return sharedHash; }

    public override bool Equals(object obj)
    {
        if (obj == null) return !isUsable;
        UIVoidCallback call = obj as UIVoidCallback;
        if (call != null)
        {
            if (call.Equals(mCachedCallback)) return true;
            MonoBehaviour mb = call.Target as MonoBehaviour;
            return mTarget == mb && string.Equals(mMethodName, call.Method.Name, StringComparison.Ordinal);
        }
        UIEventCallback other = obj as UIEventCallback;
        if (other != null)
            return mTarget == other.mTarget && string.Equals(mMethodName, other.mMethodName, StringComparison.Ordinal);
        return false;
    }

    public static string HandlerNameOf(UIVoidCallback call) { return call != null ? call.Method.Name : null; }

    public static bool IsBindable(UIVoidCallback call) { return call != null && call.Method != null; }

    // Whether an entry is the same callback as one already run: the same
    // object, the same delegate, or the same behaviour and handler name.
    private static bool SameCallback(UIEventCallback a, UIEventCallback b)
    {
        if (ReferenceEquals(a, b)) return true;
        if (a.mRawDelegate || b.mRawDelegate)
            return a.mRawDelegate && b.mRawDelegate && a.mCachedCallback != null && a.mCachedCallback.Equals(b.mCachedCallback);
        return a.Equals(b);
    }

    private static bool AlreadyRan(List<UIEventCallback> ran, UIEventCallback entry)
    {
        for (int k = 0; k < ran.Count; ++k)
            if (SameCallback(ran[k], entry)) return true;
        return false;
    }

    // Runs every entry in order; handlers may change the list while it runs.
    // An entry that stands for a callback already run in this pass is
    // skipped, so a handler that puts itself (or its partner) back into the
    // list ends the pass instead of running for ever.
    public static void Execute(List<UIEventCallback> list)
    {
        if (list == null) return;
        List<UIEventCallback> ran = null;
        for (int i = 0; i < list.Count;)
        {
            UIEventCallback del = list[i];
            if (del == null) { ++i; continue; }
            if (ran != null && AlreadyRan(ran, del))
            {
                if (del.isOneShot) list.RemoveAt(i);
                else ++i;
                continue;
            }
            if (ran == null) ran = new List<UIEventCallback>();
            ran.Add(del);
            del.Run();
            if (i >= list.Count) return;
            if (!ReferenceEquals(list[i], del)) continue;
            if (del.isOneShot) list.RemoveAt(i);
            else ++i;
        }
    }

    public static bool IsValid(List<UIEventCallback> list)
    {
        if (list == null) return false;
        for (int i = 0; i < list.Count; ++i)
        {
            UIEventCallback del = list[i];
            if (del != null && del.isUsable) return true;
        }
        return false;
    }

    public static UIEventCallback Set(List<UIEventCallback> list, UIVoidCallback callback)
    {
        if (list == null) return null;
        UIEventCallback del = new UIEventCallback(callback);
        list.Clear();
        list.Add(del);
        return del;
    }

    public static void Set(List<UIEventCallback> list, UIEventCallback del)
    {
        if (list == null) return;
        list.Clear();
        list.Add(del);
    }

    public static UIEventCallback Add(List<UIEventCallback> list, UIVoidCallback callback)
    {
        return AddWithOneShot(list, callback, false);
    }

    public static UIEventCallback AddWithOneShot(List<UIEventCallback> list, UIVoidCallback callback, bool oneShot)
    {
        if (list == null)
        {
            EngineLog.LogWarning("Attempting to add a callback to a list that's null");
            return null;
        }
        for (int i = 0, imax = list.Count; i < imax; ++i)
        {
            UIEventCallback del = list[i];
            if (del != null && del.Equals(callback)) return del;
        }
        UIEventCallback added = new UIEventCallback(callback);
        added.isOneShot = oneShot;
        list.Add(added);
        return added;
    }

    public static void AddEntry(List<UIEventCallback> list, UIEventCallback ev)
    {
        AddEntry(list, ev, ev.isOneShot);
    }

    public static void AddEntry(List<UIEventCallback> list, UIEventCallback ev, bool oneShot)
    {
        if (ev.mRawDelegate || ev.mTarget == null || string.IsNullOrEmpty(ev.mMethodName))
        {
            AddWithOneShot(list, ev.mCachedCallback, oneShot);
            return;
        }
        if (list == null)
        {
            EngineLog.LogWarning("Attempting to add a callback to a list that's null");
            return;
        }
        for (int i = 0, imax = list.Count; i < imax; ++i)
        {
            UIEventCallback del = list[i];
            if (del != null && del.Equals(ev)) return;
        }
        UIEventCallback copy = new UIEventCallback(ev.mTarget, ev.mMethodName);
        copy.isOneShot = oneShot;
        if (ev.mParameters != null && ev.mParameters.Length > 0)
        {
            copy.mParameters = new UIEventCallbackArgument[ev.mParameters.Length];
            for (int i = 0; i < ev.mParameters.Length; ++i) copy.mParameters[i] = ev.mParameters[i];
        }
        list.Add(copy);
    }

    public static bool Remove(List<UIEventCallback> list, UIVoidCallback callback)
    {
        if (list == null) return false;
        for (int i = 0, imax = list.Count; i < imax; ++i)
        {
            UIEventCallback del = list[i];
            if (del != null && del.Equals(callback))
            {
                list.RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    public static bool Remove(List<UIEventCallback> list, UIEventCallback ev)
    {
        if (list == null) return false;
        for (int i = 0, imax = list.Count; i < imax; ++i)
        {
            UIEventCallback del = list[i];
            if (del != null && del.Equals(ev))
            {
                list.RemoveAt(i);
                return true;
            }
        }
        return false;
    }
}

// Where one argument of a named handler comes from: a member of an object,
// or the object itself.
[Serializable]
public class UIEventCallbackArgument
{
    public NuvraEngine.Object sourceObject;
    public string memberName;
    [NonSerialized] public Type expectedType = typeof(void);

    [NonSerialized] private PropertyInfo mProperty;
    [NonSerialized] private FieldInfo mField;
    [NonSerialized] private bool mLookedUp;

    public UIEventCallbackArgument() { }

    public UIEventCallbackArgument(NuvraEngine.Object obj, string field)
    {
        sourceObject = obj;
        memberName = field;
    }

    public object GetValue()
    {
        if (!mLookedUp)
        {
            mLookedUp = true;
            mProperty = null;
            mField = null;
            if (sourceObject != null && !string.IsNullOrEmpty(memberName))
            {
                Type type = sourceObject.GetType();
                const BindingFlags flags = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static;
                mProperty = type.GetProperty(memberName, flags);
                if (mProperty == null) mField = type.GetField(memberName, flags);
            }
        }
        if (mProperty != null) return mProperty.GetValue(sourceObject, null);
        if (mField != null) return mField.GetValue(sourceObject);
        return sourceObject;
    }

    public Type GetSourceType()
    {
        return sourceObject != null ? sourceObject.GetType() : typeof(void);
    }
}
