// Scripts for the script field serialization tests: one of every field shape
// a script may store and of the shapes it may not, embedded classes and
// structs, arrays and lists, a chain of embedded classes deeper than the
// embedding limit, and the serialization callbacks. Fill sets recognisable
// values and Describe prints every stored field, so a copy made through the
// stored form can be compared with its source as text.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using NuvraEngine;

namespace NuvraFieldTests
{
    public enum ByteEnum : byte { A, B, C }
    public enum IntEnum { X, Y, Z = 7 }
    public enum LongEnum : long { P, Q }

    [Serializable]
    public class Inner
    {
        public int value;
        public string label;
        public Inner()
        {
            label = "made";
        }
    }

    [Serializable]
    public struct Pair
    {
        public int a;
        public float b;
    }

    // Not marked serializable: never embedded.
    public class Unmarked
    {
        public int value;
    }

    [Serializable]
    public class Empty
    {
    }

    public static class Text
    {
        public static string Of(float value) { return value.ToString("R", CultureInfo.InvariantCulture); }
        public static string Of(double value) { return value.ToString("R", CultureInfo.InvariantCulture); }
        public static string Of(string value) { return value == null ? "null" : "'" + value + "'"; }
        public static string Of(NuvraEngine.Object value) { return value == null ? "null" : value.GetInstanceID().ToString(); }
        public static string Of(Inner value) { return value == null ? "null" : "{" + value.value + "," + Of(value.label) + "}"; }
        public static string Of(Pair value) { return "(" + value.a + "," + Of(value.b) + ")"; }

        public static string List<T>(IList<T> items, Func<T, string> each)
        {
            if (items == null)
                return "null";
            var text = new StringBuilder("[");
            for (int i = 0; i < items.Count; ++i)
                text.Append(i == 0 ? "" : ",").Append(each(items[i]));
            return text.Append("]").ToString();
        }
    }

    public class AllShapes : MonoBehaviour
    {
        public bool flag;
        public byte small;
        public int number;
        public float ratio;
        public double precise;
        public string text;
        public Vector2 v2;
        public Vector3 position;
        public Vector4 v4;
        public Quaternion rotation;
        public Matrix4x4 matrix;
        public Color tint;
        public Color32 packed;
        public IntEnum intEnum;
        public ByteEnum byteEnum;
        [SerializeField] private int hidden;
        public Inner inner;
        public Pair pair;
        public AllShapes self;
        public GameObject target;
        public int[] ints;
        public List<int> intList;
        public bool[] bools;
        public string[] strings;
        public List<string> stringList;
        public Inner[] inners;
        public List<Pair> pairs;
        public GameObject[] objects;
        public List<Transform> transforms;

        // Never stored.
        private int unmarked;
        [NonSerialized] public int notSerialized;
        public static int staticField;
        public readonly int readOnly;
        public const int Constant = 3;
        public long big;
        public short shortValue;
        public uint unsignedValue;
        public LongEnum longEnum;
        public Dictionary<int, int> map;
        public int[][] jagged;
        public Unmarked unmarkedClass;
        public Action callback;
        public object anything;

        public void Fill()
        {
            flag = true;
            small = 200;
            number = -12345;
            ratio = 0.25f;
            precise = 1.0 / 3.0;
            text = "h\u00e9llo";
            v2 = new Vector2(1, 2);
            position = new Vector3(3, 4, 5);
            v4 = new Vector4(6, 7, 8, 9);
            rotation = new Quaternion(0.5f, 0.5f, 0.5f, 0.5f);
            matrix = new Matrix4x4();
            matrix.m00 = 1; matrix.m01 = 2; matrix.m02 = 3; matrix.m03 = 4; matrix.m10 = 5; matrix.m33 = 16;
            tint = new Color(0.1f, 0.2f, 0.3f, 0.4f);
            packed = new Color32(1, 2, 3, 4);
            intEnum = IntEnum.Z;
            byteEnum = ByteEnum.C;
            hidden = 77;
            inner = new Inner();
            inner.value = 9;
            inner.label = "in";
            pair.a = 11;
            pair.b = 1.5f;
            self = this;
            target = gameObject;
            ints = new int[] { 1, 2, 3 };
            intList = new List<int>(8);
            intList.Add(4);
            intList.Add(5);
            bools = new bool[] { true, false, true, true, false };
            strings = new string[] { "a", null, "ccc" };
            stringList = new List<string>();
            stringList.Add("x");
            inners = new Inner[] { new Inner(), null };
            inners[0].value = 21;
            pairs = new List<Pair>();
            pairs.Add(new Pair { a = 31, b = 3.5f });
            objects = new GameObject[] { gameObject, null, gameObject };
            transforms = new List<Transform>();
            transforms.Add(transform);
            unmarked = 5;
            notSerialized = 6;
            big = 7;
            shortValue = 8;
            unsignedValue = 9;
            longEnum = LongEnum.Q;
            unmarkedClass = new Unmarked();
        }

        public string Describe()
        {
            var parts = new List<string>
            {
                flag.ToString(), small.ToString(), number.ToString(), Text.Of(ratio), Text.Of(precise), Text.Of(text),
                Text.Of(v2.x) + "," + Text.Of(v2.y), Text.Of(position.x) + "," + Text.Of(position.y) + "," + Text.Of(position.z),
                Text.Of(v4.x) + "," + Text.Of(v4.w), Text.Of(rotation.x) + "," + Text.Of(rotation.w),
                Text.Of(matrix.m00) + "," + Text.Of(matrix.m01) + "," + Text.Of(matrix.m10) + "," + Text.Of(matrix.m33),
                Text.Of(tint.r) + "," + Text.Of(tint.a), packed.r + "," + packed.a, intEnum.ToString(), byteEnum.ToString(),
                hidden.ToString(), Text.Of(inner), Text.Of(pair), Text.Of(self), Text.Of(target),
                Text.List(ints, x => x.ToString()), Text.List(intList, x => x.ToString()), Text.List(bools, x => x.ToString()),
                Text.List(strings, Text.Of), Text.List(stringList, Text.Of), Text.List(inners, Text.Of), Text.List(pairs, Text.Of),
                Text.List(objects, Text.Of), Text.List(transforms, Text.Of),
                unmarked + "," + notSerialized + "," + big + "," + shortValue + "," + unsignedValue + "," + longEnum,
                unmarkedClass == null ? "null" : "set",
            };
            return string.Join("|", parts.ToArray());
        }
    }

    // Stored bytes that tests compare with hand-made ones.
    public class Golden : MonoBehaviour
    {
        public bool flag;
        public int number;
        public Matrix4x4 matrix;
        public Color32 packed;
        public string text;

        public void Fill()
        {
            flag = true;
            number = 0x01020304;
            matrix.m00 = 0; matrix.m10 = 1; matrix.m20 = 2; matrix.m30 = 3;
            matrix.m01 = 4; matrix.m11 = 5; matrix.m21 = 6; matrix.m31 = 7;
            matrix.m02 = 8; matrix.m12 = 9; matrix.m22 = 10; matrix.m32 = 11;
            matrix.m03 = 12; matrix.m13 = 13; matrix.m23 = 14; matrix.m33 = 15;
            packed = new Color32(1, 2, 3, 4);
            text = "ab";
        }
    }

    public class Lists : MonoBehaviour
    {
        public int[] ints;
        public List<int> intList;
        public Inner[] inners;
        public Empty[] empties;
        public GameObject[] objects;
        public List<GameObject> objectList;
        public Transform single;
    }

    // The engine structs stored as plain values.
    public class EngineStructs : MonoBehaviour
    {
        public Rect area;
        public Bounds box;
        public LayerMask mask;
        public Rect[] areas;

        public void Fill()
        {
            area = new Rect(1, 2, 3, 4);
            // Centre (1, 2, 3), size (2, 4, 6): extents (1, 2, 3).
            box = new Bounds(new Vector3(1, 2, 3), new Vector3(2, 4, 6));
            mask = 0x55;
            areas = new Rect[] { new Rect(5, 6, 7, 8) };
        }
    }

    // The engine value wrappers, alone and in arrays and lists.
    public class EngineValues : MonoBehaviour
    {
        public AnimationCurve curve;
        public Gradient gradient;
        public RectOffset offset;
        public GUIStyle style;
        public AnimationCurve[] curves;
        public List<Gradient> gradients;
        public RectOffset[] offsets;
        public List<GUIStyle> styles;

        public void Fill()
        {
            curve = new AnimationCurve(new Keyframe(0, 1, 0.5f, 0.25f), new Keyframe(2, 3));
            curve.preWrapMode = WrapMode.Loop;
            gradient = MakeGradient(0.25f);
            offset = new RectOffset(1, 2, 3, 4);
            style = MakeStyle("knob", 5);
            curves = new AnimationCurve[] { new AnimationCurve(new Keyframe(1, 2)), null };
            gradients = new List<Gradient> { MakeGradient(0.5f), MakeGradient(0.75f) };
            offsets = new RectOffset[] { new RectOffset(5, 6, 7, 8) };
            styles = new List<GUIStyle> { MakeStyle("a", 1), MakeStyle("b", 2) };
        }

        public static Gradient MakeGradient(float at)
        {
            Gradient g = new Gradient();
            g.SetKeys(new GradientColorKey[] { new GradientColorKey(Color.red, 0), new GradientColorKey(Color.blue, at) },
                new GradientAlphaKey[] { new GradientAlphaKey(1, 0), new GradientAlphaKey(0.5f, 1) });
            return g;
        }

        public static GUIStyle MakeStyle(string name, int size)
        {
            GUIStyle s = new GUIStyle();
            s.name = name;
            s.fontSize = size;
            s.wordWrap = true;
            s.normal.textColor = new Color(0.5f, 0.25f, 1, 1);
            s.border = new RectOffset(size, 0, 0, size);
            return s;
        }

        public void SetOffsets(int count)
        {
            offsets = new RectOffset[count];
        }

        public void SetGradients(int count)
        {
            Gradient[] held = new Gradient[count];
            for (int i = 0; i < count; i++) held[i] = new Gradient();
            gradientArray = held;
        }

        // Only filled by SetGradients; stored.
        public Gradient[] gradientArray;

        static string Of(AnimationCurve c)
        {
            if (c == null) return "null";
            StringBuilder b = new StringBuilder();
            foreach (Keyframe k in c.keys)
                b.Append(string.Format(CultureInfo.InvariantCulture, "({0},{1},{2},{3})", k.time, k.value, k.inSlope, k.outSlope));
            return b + "/" + c.preWrapMode + "/" + c.postWrapMode;
        }

        static string Of(Gradient g)
        {
            if (g == null) return "null";
            StringBuilder b = new StringBuilder();
            foreach (GradientColorKey k in g.colorKeys)
                b.Append(string.Format(CultureInfo.InvariantCulture, "c{0:0.00}@{1:0.00}", k.color.b, k.time));
            foreach (GradientAlphaKey k in g.alphaKeys)
                b.Append(string.Format(CultureInfo.InvariantCulture, "a{0:0.00}@{1:0.00}", k.alpha, k.time));
            return b.ToString();
        }

        static string Of(RectOffset o) { return o == null ? "null" : o.left + "," + o.right + "," + o.top + "," + o.bottom; }

        static string Of(GUIStyle s)
        {
            if (s == null) return "null";
            return string.Format(CultureInfo.InvariantCulture, "{0}:{1}:{2}:{3:0.00}:{4}", s.name, s.fontSize, s.wordWrap,
                s.normal.textColor.g, Of(s.border));
        }

        static string All<T>(IList<T> items, Func<T, string> of)
        {
            if (items == null) return "none";
            List<string> parts = new List<string>();
            foreach (T item in items) parts.Add(of(item));
            return "[" + string.Join(";", parts.ToArray()) + "]";
        }

        public string Describe()
        {
            return Of(curve) + "|" + Of(gradient) + "|" + Of(offset) + "|" + Of(style) + "|" + All(curves, Of) + "|" +
                All(gradients, Of) + "|" + All(offsets, Of) + "|" + All(styles, Of) + "|" + All(gradientArray, Of);
        }
    }

    // Stored references of another class than the field's.
    public class Typed : MonoBehaviour
    {
        public Transform single;
        public Transform[] many;
    }

    // Counts that the stored bytes cannot hold.
    public class Hostile : MonoBehaviour
    {
        public Empty[] empties;
        public int[] ints;
        public string text;
    }

    // The embedding chain: the script is depth 0, each embedding adds one.
    [Serializable]
    public class ChainA
    {
        public int a;
        public string name;
        public Pair pair;
        public ChainB next;
        public int[] values;
    }

    [Serializable]
    public class ChainB
    {
        public int b;
        public ChainA next;
        public List<int> values;
    }

    // A class that holds its own type: the field is dropped.
    [Serializable]
    public class Cycle
    {
        public int value;
        public Cycle again;
    }

    public class Deep : MonoBehaviour
    {
        public ChainA chain;
        public Cycle cycle;
    }

    public class BaseScript : MonoBehaviour
    {
        public int baseField;
    }

    [SerializePrivateVariables]
    public class MiddleScript : BaseScript
    {
        // Only the field list is looked at, never the value.
#pragma warning disable 169
        private int middlePrivate;
#pragma warning restore 169
    }

    public class DerivedScript : MiddleScript
    {
        public int derivedField;
        // Only the field list is looked at, never the value.
#pragma warning disable 169
        private int derivedPrivate;
#pragma warning restore 169
    }

    public class Callbacks : MonoBehaviour, ISerializationCallbackReceiver
    {
        public int stored;
        public int beforeCount;
        public int afterCount;

        public void OnBeforeSerialize()
        {
            ++beforeCount;
        }

        public void OnAfterDeserialize()
        {
            ++afterCount;
            throw new InvalidOperationException("after");
        }
    }

    // Many references for the collector to move while fields are read.
    public class Stress : MonoBehaviour
    {
        public string[] strings;
        public List<string> stringList;
        public Inner[] inners;
        public List<Inner> innerList;

        public void Fill(int count)
        {
            strings = new string[count];
            stringList = new List<string>();
            inners = new Inner[count];
            innerList = new List<Inner>();
            for (int i = 0; i < count; ++i)
            {
                strings[i] = "s" + i;
                stringList.Add("l" + i);
                inners[i] = new Inner();
                inners[i].value = i;
                inners[i].label = "i" + i;
                innerList.Add(inners[i]);
            }
        }

        public string Describe()
        {
            return Text.List(strings, Text.Of) + Text.List(stringList, Text.Of) + Text.List(inners, Text.Of) + Text.List(innerList, Text.Of);
        }
    }
}
