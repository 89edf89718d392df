// The toolkit's object and hierarchy helpers: making children, walking up
// the tree, activity tests and activation, destruction, layers, and sending
// messages or calling methods by name.
using System;
using System.Reflection;
using NuvraEngine;
using Object = NuvraEngine.Object;

public static partial class UIToolkitUtil
{
    // The UI layer's name is also the prefix that short type names drop.
    public const string UILayerName = "UI";
    private const string EnginePrefix = "NuvraEngine.";
    private const string NullName = "(none)";
    private const char PathSeparator = '/';

    private static readonly Vector3[] scratchPoints = new Vector3[4];

    public static GameObject AddChild(GameObject parent)
    {
        return AddChild(parent, true);
    }

    // The flag has no effect.
    public static GameObject AddChild(GameObject parent, bool undo)
    {
        GameObject go = new GameObject();
        if (parent != null) Adopt(parent, go);
        return go;
    }

    public static GameObject AddChild(GameObject parent, GameObject prefab)
    {
        GameObject go = Object.Instantiate(prefab) as GameObject;
        if (go != null && parent != null) Adopt(parent, go);
        return go;
    }

    private static void Adopt(GameObject parent, GameObject child)
    {
        Transform t = child.transform;
        t.parent = parent.transform;
        t.localPosition = Vector3.zero;
        t.localRotation = Quaternion.identity;
        t.localScale = Vector3.one;
        child.layer = parent.layer;
    }

    public static T AddChild<T>(GameObject parent) where T : Component
    {
        return AddChild<T>(parent, true);
    }

    public static T AddChild<T>(GameObject parent, bool undo) where T : Component
    {
        GameObject go = AddChild(parent, undo);
        go.name = GetShortTypeName<T>();
        return go.AddComponent<T>();
    }

    public static T GetOrAddComponent<T>(GameObject go) where T : Component
    {
        T comp = go.GetComponent<T>();
        if (comp == null) comp = go.AddComponent<T>();
        return comp;
    }

    public static string GetShortTypeName<T>()
    {
        return ShortName(typeof(T).ToString());
    }

    public static string GetShortTypeName(Object obj)
    {
        if (obj == null) return NullName;
        return ShortName(obj.GetType().ToString());
    }

    private static string ShortName(string s)
    {
        if (s.StartsWith(UILayerName, StringComparison.Ordinal)) return s.Substring(UILayerName.Length);
        if (s.StartsWith(EnginePrefix, StringComparison.Ordinal)) return s.Substring(EnginePrefix.Length);
        return s;
    }

    public static T[] FindAllOfType<T>() where T : Object
    {
        return Object.FindObjectsOfType<T>();
    }

    // The active components of that type in the scene.
    public static T[] FindActiveComponents<T>() where T : Component
    {
        T[] all = Object.FindObjectsOfType<T>();
        int n = 0;
        for (int i = 0; i < all.Length; ++i)
            if (IsActiveObject(all[i].gameObject)) all[n++] = all[i];
        if (n == all.Length) return all;
        T[] active = new T[n];
        Array.Copy(all, active, n);
        return active;
    }

    public static GameObject GetTopObject(GameObject go)
    {
        Transform t = go.transform;
        while (t.parent != null) t = t.parent;
        return t.gameObject;
    }

    public static T FindUpwards<T>(GameObject go) where T : Component
    {
        if (go == null) return null;
        return FindUpwards<T>(go.transform);
    }

    public static T FindUpwards<T>(Transform t) where T : Component
    {
        if (t == null) return null;
        T comp = t.GetComponent<T>();
        while (comp == null)
        {
            t = t.parent;
            if (t == null) break;
            comp = t.GetComponent<T>();
        }
        return comp;
    }

    public static bool IsDescendant(Transform parent, Transform child)
    {
        if (parent == null || child == null) return false;
        for (Transform t = child; t != null; t = t.parent)
            if (t == parent) return true;
        return false;
    }

    public static string GetHierarchyPath(GameObject go)
    {
        if (go == null) return "";
        string path = go.name;
        for (Transform t = go.transform.parent; t != null; t = t.parent) path = t.name + PathSeparator + path;
        return path;
    }

    public static bool IsActiveBehaviour(Behaviour b)
    {
        return b != null && b.enabled && b.gameObject.activeInHierarchy;
    }

    public static bool IsActiveObject(GameObject go)
    {
        return go != null && go.activeInHierarchy;
    }

    public static void SetSelfActive(GameObject go, bool state)
    {
        go.SetActive(state);
    }

    public static void ActivateHierarchy(Transform t)
    {
        ActivateHierarchy(t, false);
    }

    // In compatibility mode a subtree whose children were all switched off
    // one by one comes back on as a whole.
    public static void ActivateHierarchy(Transform t, bool compatibility)
    {
        SetSelfActive(t.gameObject, true);
        if (!compatibility) return;
        int n = t.childCount;
        for (int i = 0; i < n; ++i)
            if (t.GetChild(i).gameObject.activeSelf) return;
        for (int i = 0; i < n; ++i) ActivateHierarchy(t.GetChild(i), true);
    }

    public static void DeactivateObject(Transform t)
    {
        SetSelfActive(t.gameObject, false);
    }

    public static void SetObjectActive(GameObject go, bool state)
    {
        SetObjectActive(go, state, true);
    }

    public static void SetObjectActive(GameObject go, bool state, bool compatibility)
    {
        if (go == null) return;
        if (state)
        {
            ActivateHierarchy(go.transform, compatibility);
            AttachWidgetsToPanels(go.transform);
        }
        else DeactivateObject(go.transform);
    }

    public static void SetChildrenActive(GameObject go, bool state)
    {
        Transform t = go.transform;
        for (int i = 0, n = t.childCount; i < n; ++i)
        {
            if (state) ActivateHierarchy(t.GetChild(i));
            else DeactivateObject(t.GetChild(i));
        }
    }

    public static void AttachWidgetsToPanels(Transform t)
    {
        UIWidget w = t.GetComponent<UIWidget>();
        if (w != null) w.CreatePanel();
        for (int i = 0, n = t.childCount; i < n; ++i) AttachWidgetsToPanels(t.GetChild(i));
    }

    // Widgets and panels below a moved subtree find their parents again.
    public static void NotifyParentChanged(GameObject go)
    {
        UIElementBase[] elements = go.GetComponentsInChildren<UIElementBase>();
        GameObject last = null;
        for (int i = 0; i < elements.Length; ++i)
        {
            GameObject owner = elements[i].gameObject;
            if (owner == last) continue;
            last = owner;
            owner.SendMessage("OnTransformParentChanged", null, SendMessageOptions.DontRequireReceiver);
        }
    }

    public static void Destroy(Object obj)
    {
        if (obj == null) return;
        if (Application.isEditor) Object.DestroyImmediate(obj);
        else Object.Destroy(obj);
    }

    public static void DestroyAndDetach(Object obj)
    {
        if (obj == null) return;
        if (Application.isPlaying)
        {
            GameObject go = obj as GameObject;
            if (go != null) go.transform.parent = null;
            Object.Destroy(obj);
        }
        else Object.DestroyImmediate(obj);
    }

    public static void SetLayerRecursive(GameObject go, int layer)
    {
        go.layer = layer;
        Transform t = go.transform;
        for (int i = 0, n = t.childCount; i < n; ++i) SetLayerRecursive(t.GetChild(i).gameObject, layer);
    }

    public static void SetLayerBelow(Transform t, int layer)
    {
        for (int i = 0, n = t.childCount; i < n; ++i)
        {
            Transform child = t.GetChild(i);
            child.gameObject.layer = layer;
            SetLayerBelow(child, layer);
        }
    }

    public static void SendToAllObjects(string message)
    {
        GameObject[] all = Object.FindObjectsOfType<GameObject>();
        for (int i = 0; i < all.Length; ++i) all[i].SendMessage(message, SendMessageOptions.DontRequireReceiver);
    }

    public static void SendToAllObjects(string message, object argument)
    {
        GameObject[] all = Object.FindObjectsOfType<GameObject>();
        for (int i = 0; i < all.Length; ++i) all[i].SendMessage(message, argument, SendMessageOptions.DontRequireReceiver);
    }

    public static void InvokeByName<T>(GameObject go, string methodName) where T : Component
    {
        T[] comps = go.GetComponents<T>();
        for (int i = 0; i < comps.Length; ++i)
        {
            MethodInfo method = comps[i].GetType().GetMethod(methodName,
                BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic, null, Type.EmptyTypes, null);
            if (method != null) method.Invoke(comps[i], null);
        }
    }

    public static void InvokeByNameRecursive<T>(GameObject root, string methodName) where T : Component
    {
        InvokeByName<T>(root, methodName);
        Transform t = root.transform;
        for (int i = 0, n = t.childCount; i < n; ++i) InvokeByNameRecursive<T>(t.GetChild(i).gameObject, methodName);
    }

    // Runs the widgets' and panels' start and frame steps at once, so that
    // the panels below root build their batches now.
    public static void BuildBatchesNow(GameObject root)
    {
        InvokeByNameRecursive<UIWidget>(root, "Start");
        InvokeByNameRecursive<UIPanel>(root, "Start");
        InvokeByNameRecursive<UIWidget>(root, "Update");
        InvokeByNameRecursive<UIPanel>(root, "Update");
        InvokeByNameRecursive<UIPanel>(root, "LateUpdate");
    }

    public static string DescribeMethod(object obj, string methodName)
    {
        if (obj == null) return NullName;
        string type = obj.GetType().ToString();
        int slash = type.LastIndexOf('/');
        if (slash > 0) type = type.Substring(slash + 1);
        return string.IsNullOrEmpty(methodName) ? type : type + PathSeparator + methodName;
    }

    // Red, green and blue multiplied by alpha unless alpha is exactly 1.
    public static Color PremultiplyColor(Color c)
    {
        if (c.a != 1f)
        {
            c.r *= c.a;
            c.g *= c.a;
            c.b *= c.a;
        }
        return c;
    }
}
