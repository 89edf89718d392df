// Script components for the component and object searches and for the script
// messages and timed calls: a small class hierarchy, receivers that record
// their calls in one shared log, and a receiver that destroys a GameObject.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

namespace NuvraTests
{
    public interface IQueryMarker
    {
    }

    public class QueryA : MonoBehaviour
    {
    }

    public class QueryB : QueryA, IQueryMarker
    {
    }

    public class QueryC : MonoBehaviour
    {
    }

    // Only the object search test makes these, so no other object is found.
    public class FindTarget : MonoBehaviour
    {
    }

    public static class QueryLists
    {
        public static List<QueryA> WithCapacity(int capacity) { return new List<QueryA>(capacity); }
        public static List<QueryA> Filled(int count)
        {
            List<QueryA> list = new List<QueryA>();
            for (int i = 0; i < count; ++i)
                list.Add(null);
            return list;
        }
        public static int Capacity(List<QueryA> list) { return list.Capacity; }
        public static int Count(List<QueryA> list) { return list.Count; }
        public static QueryA At(List<QueryA> list, int index) { return list[index]; }
        public static object Nothing() { return new object(); }
    }

    public class MessageLog : MonoBehaviour
    {
        public static string s_Log = "";
        public static Object s_Victim;
        public static void Clear() { s_Log = ""; s_Victim = null; }
        public static string Text() { return s_Log; }
        public static void Add(string what) { s_Log += what; }
    }

    // Records its mark with the argument, when one is given.
    public class Receiver : MessageLog
    {
        public string mark = "r";
        public void Ping() { Add(mark + " "); }
        public void Take(int value) { Add(mark + value + " "); }
        public IEnumerator Steps() { Add(mark + "1 "); yield return null; Add(mark + "2 "); }
    }

    // Destroys s_Victim at once when pinged.
    public class Destroyer : MessageLog
    {
        public void Ping() { Add("x "); Object.DestroyImmediate(s_Victim); }
    }

    // Destroys s_Victim at once, then throws.
    public class ThrowingDestroyer : MessageLog
    {
        public void Ping() { Add("y "); Object.DestroyImmediate(s_Victim); throw new System.InvalidOperationException("receiver failed after destroying"); }
    }

    public class InvokeTarget : MessageLog
    {
        public void Tick() { Add("t"); }
        public static void StaticTick() { Add("s"); }
        public void Take(int value) { Add("p"); }
        public void Fails() { Add("f"); throw new System.InvalidOperationException("timed call failed on purpose"); }
    }
}
