// Placing a child under a parent with its local transform reset, and
// clearing a transform's children.
using NuvraEngine;

public static class TransformUtil
{
    public const string LogPrefix = "> ";

    public static void Attach(GameObject child, GameObject parent) { Attach(child.transform, parent.transform, true); }
    public static void Attach(GameObject child, Transform parent) { Attach(child.transform, parent, true); }
    public static void Attach(Transform child, GameObject parent) { Attach(child, parent.transform, true); }
    public static void Attach(Transform child, Transform parent) { Attach(child, parent, true); }

    private static void Attach(Transform child, Transform parent, bool reset)
    {
        child.parent = parent;
        if (!reset) return;
        child.localPosition = Vector3.zero;
        child.localScale = Vector3.one;
        child.localRotation = Quaternion.identity;
    }

    public static void AttachAt(Transform child, Transform parent, Vector3 position, bool local, bool resetScale)
    {
        child.parent = parent;
        if (local) child.localPosition = position;
        else child.position = position;
        if (resetScale) child.localScale = Vector3.one;
        child.localRotation = Quaternion.identity;
    }

    public static void DestroyChildren(GameObject parent) { DestroyChildren(parent.transform); }

    // From the last child to the first, at once.
    public static void DestroyChildren(Transform parent)
    {
        for (int i = parent.childCount - 1; i >= 0; i--) Object.DestroyImmediate(parent.GetChild(i).gameObject);
    }

    public static void LogAll(System.Collections.IEnumerable items)
    {
        if (items == null) return;
        foreach (object item in items) Log.Debug(LogPrefix + item);
    }
}
