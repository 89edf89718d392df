// Managed callers of the Transform API, so native tests reach the bound
// internal calls and the managed conveniences the way scripts do. Each
// method does one operation on the transforms it is given and returns what
// a script would see.
using System.Collections;
using NuvraEngine;

namespace NuvraTests
{
    public static class TransformCalls
    {
        // ---- pose ----

        public static Vector3 GetPosition(Transform t) { return t.position; }
        public static void SetPosition(Transform t, Vector3 value) { t.position = value; }
        public static Vector3 GetLocalPosition(Transform t) { return t.localPosition; }
        public static void SetLocalPosition(Transform t, Vector3 value) { t.localPosition = value; }
        public static Quaternion GetRotation(Transform t) { return t.rotation; }
        public static void SetRotation(Transform t, Quaternion value) { t.rotation = value; }
        public static Quaternion GetLocalRotation(Transform t) { return t.localRotation; }
        public static void SetLocalRotation(Transform t, Quaternion value) { t.localRotation = value; }
        public static Vector3 GetLocalScale(Transform t) { return t.localScale; }
        public static void SetLocalScale(Transform t, Vector3 value) { t.localScale = value; }
        public static Vector3 GetLossyScale(Transform t) { return t.lossyScale; }
        public static Vector3 GetEulerAngles(Transform t) { return t.eulerAngles; }
        public static void SetEulerAngles(Transform t, Vector3 value) { t.eulerAngles = value; }
        public static Vector3 GetLocalEulerAngles(Transform t) { return t.localEulerAngles; }
        public static void SetLocalEulerAngles(Transform t, Vector3 value) { t.localEulerAngles = value; }
        public static Matrix4x4 GetLocalToWorld(Transform t) { return t.localToWorldMatrix; }
        public static Matrix4x4 GetWorldToLocal(Transform t) { return t.worldToLocalMatrix; }

        // The three direction properties: 0 right, 1 up, 2 forward.
        public static Vector3 GetDirection(Transform t, int which)
        {
            return which == 0 ? t.right : which == 1 ? t.up : t.forward;
        }

        public static void SetDirection(Transform t, int which, Vector3 value)
        {
            if (which == 0)
                t.right = value;
            else if (which == 1)
                t.up = value;
            else
                t.forward = value;
        }

        // ---- movement ----

        public static void Translate(Transform t, Vector3 v) { t.Translate(v); }
        public static void TranslateIn(Transform t, Vector3 v, int space) { t.Translate(v, (Space)space); }
        public static void TranslateXYZ(Transform t, float x, float y, float z, int space) { t.Translate(x, y, z, (Space)space); }
        public static void TranslateRelativeTo(Transform t, Vector3 v, Transform relativeTo) { t.Translate(v, relativeTo); }
        public static void RotateEuler(Transform t, Vector3 euler, int space) { t.Rotate(euler, (Space)space); }
        public static void RotateAxis(Transform t, Vector3 axis, float angle, int space) { t.Rotate(axis, angle, (Space)space); }
        public static void RotateAround(Transform t, Vector3 point, Vector3 axis, float angle) { t.RotateAround(point, axis, angle); }
        public static void RotateAroundLocal(Transform t, Vector3 axis, float radians) { t.RotateAroundLocal(axis, radians); }
        public static void LookAtPoint(Transform t, Vector3 point) { t.LookAt(point); }
        public static void LookAtPointUp(Transform t, Vector3 point, Vector3 up) { t.LookAt(point, up); }
        public static void LookAtTarget(Transform t, Transform target) { t.LookAt(target); }

        // ---- conversions: 0 point, 1 direction, 2 vector; inverse when asked ----

        public static Vector3 Convert(Transform t, int kind, bool inverse, Vector3 v)
        {
            switch (kind)
            {
            case 0: return inverse ? t.InverseTransformPoint(v) : t.TransformPoint(v);
            case 1: return inverse ? t.InverseTransformDirection(v) : t.TransformDirection(v);
            default: return inverse ? t.InverseTransformVector(v) : t.TransformVector(v);
            }
        }

        // The x, y, z overloads agree with the vector ones.
        public static bool ConvertOverloadsAgree(Transform t, Vector3 v)
        {
            return t.TransformPoint(v.x, v.y, v.z) == t.TransformPoint(v)
                && t.InverseTransformPoint(v.x, v.y, v.z) == t.InverseTransformPoint(v)
                && t.TransformDirection(v.x, v.y, v.z) == t.TransformDirection(v)
                && t.InverseTransformDirection(v.x, v.y, v.z) == t.InverseTransformDirection(v)
                && t.TransformVector(v.x, v.y, v.z) == t.TransformVector(v)
                && t.InverseTransformVector(v.x, v.y, v.z) == t.InverseTransformVector(v);
        }

        // ---- hierarchy ----

        public static Transform GetParent(Transform t) { return t.parent; }
        public static void SetParentProperty(Transform t, Transform parent) { t.parent = parent; }
        public static void SetParent(Transform t, Transform parent, bool worldPositionStays) { t.SetParent(parent, worldPositionStays); }
        public static Transform GetRoot(Transform t) { return t.root; }
        public static int GetChildCount(Transform t) { return t.childCount == t.GetChildCount() ? t.childCount : -1; }
        public static Transform GetChild(Transform t, int index) { return t.GetChild(index); }
        public static void DetachChildren(Transform t) { t.DetachChildren(); }
        public static void SetSiblingIndex(Transform t, int index) { t.SetSiblingIndex(index); }
        public static int GetSiblingIndex(Transform t) { return t.GetSiblingIndex(); }
        public static void SetAsFirstSibling(Transform t) { t.SetAsFirstSibling(); }
        public static void SetAsLastSibling(Transform t) { t.SetAsLastSibling(); }
        public static Transform Find(Transform t, string path) { return t.Find(path); }
        public static Transform FindChild(Transform t, string path) { return t.FindChild(path); }
        public static bool IsChildOf(Transform t, Transform parent) { return t.IsChildOf(parent); }
        public static bool GetHasChanged(Transform t) { return t.hasChanged; }
        public static void SetHasChanged(Transform t, bool value) { t.hasChanged = value; }

        // The children as a foreach over the transform sees them.
        public static Transform[] Children(Transform t)
        {
            ArrayList found = new ArrayList();
            foreach (Transform child in t)
                found.Add(child);
            return (Transform[])found.ToArray(typeof(Transform));
        }

        // Current before the first MoveNext (raises).
        public static object CurrentBeforeMoveNext(Transform t)
        {
            return t.GetEnumerator().Current;
        }

        // Steps once, detaches every child, and reports whether a further
        // step still finds one.
        public static bool MoveNextAfterChildrenLeave(Transform t)
        {
            IEnumerator walk = t.GetEnumerator();
            walk.MoveNext();
            t.DetachChildren();
            return walk.MoveNext();
        }

        // Two walks after a Reset see the same first child.
        public static bool ResetRestarts(Transform t)
        {
            IEnumerator walk = t.GetEnumerator();
            walk.MoveNext();
            object first = walk.Current;
            walk.MoveNext();
            walk.Reset();
            return walk.MoveNext() && ReferenceEquals(walk.Current, first);
        }
    }
}

namespace NuvraTests
{
    // Loops for the scripting benchmarks: count reads or writes of
    // position from managed code in one managed call.
    public static class TransformLoops
    {
        // Through the component's own transform property, as a script
        // usually writes it.
        public static float ReadOwnPosition(Component c, int count)
        {
            float sum = 0.0f;
            for (int i = 0; i < count; ++i)
                sum += c.transform.position.x;
            return sum;
        }

        public static void WriteOwnPosition(Component c, int count)
        {
            Vector3 value = new Vector3(1.0f, 2.0f, 3.0f);
            for (int i = 0; i < count; ++i)
            {
                value.x = i;
                c.transform.position = value;
            }
        }

        public static float ReadPosition(Transform t, int count)
        {
            float sum = 0.0f;
            for (int i = 0; i < count; ++i)
                sum += t.position.x;
            return sum;
        }

        public static void WritePosition(Transform t, int count)
        {
            Vector3 value = new Vector3(1.0f, 2.0f, 3.0f);
            for (int i = 0; i < count; ++i)
            {
                value.x = i;
                t.position = value;
            }
        }
    }
}

namespace NuvraTests
{
    // Re-parents its transform to the root while its parent is being
    // deactivated (the engine refuses that).
    public class ReparentOnDisable : MonoBehaviour
    {
        void OnDisable()
        {
            transform.parent = null;
        }
    }

    // Detaches its parent's children while the parent is being deactivated
    // (the engine refuses every move; the call must still end).
    public class DetachSiblingsOnDisable : MonoBehaviour
    {
        void OnDisable()
        {
            transform.parent.DetachChildren();
        }
    }
}
