// Object graphs for the managed heap liveness walker: a cycle, a struct
// field, arrays of references, strings and numbers, static fields (one
// thread-static) and a class flagged as holding native asset references.
using System;

namespace NuvraTests
{
    public class LivenessNode
    {
        public string label;
        public int[] numbers;
        public LivenessNode next;
        public LivenessPair pair;
        public object[] items;
    }

    public struct LivenessPair
    {
        public int count;
        public LivenessNode first;
    }

    public class LivenessFlagged
    {
        public IntPtr native;
    }

    // Never used by a test: no walk may load it to look at its statics.
    public static class LivenessNeverUsed
    {
        public static LivenessNode s_Node;
    }

    public static class LivenessGraph
    {
        public static LivenessNode s_Kept;
        [ThreadStatic] public static LivenessNode s_PerThread;

        // a -> b -> a; a.pair.first = d; a.items = [e, "text", 5, flagged];
        // c -> b. The nodes are returned as [a, b, c, d, e, flagged].
        public static object[] Build()
        {
            LivenessNode a = new LivenessNode { label = "a", numbers = new int[] { 1, 2 } };
            LivenessNode b = new LivenessNode { label = "b", next = a };
            a.next = b;
            LivenessNode c = new LivenessNode { label = "c", next = b };
            LivenessNode d = new LivenessNode { label = "d" };
            LivenessNode e = new LivenessNode { label = "e" };
            LivenessFlagged flagged = new LivenessFlagged();
            a.pair.count = 1;
            a.pair.first = d;
            a.items = new object[] { e, "text", 5, flagged };
            return new object[] { a, b, c, d, e, flagged };
        }

        public static LivenessNode[] Many(int count)
        {
            LivenessNode[] nodes = new LivenessNode[count];
            for (int i = 0; i < count; ++i)
                nodes[i] = new LivenessNode();
            return nodes;
        }

        public static void KeepInStatics(LivenessNode kept, LivenessNode perThread)
        {
            s_Kept = kept;
            s_PerThread = perThread;
        }
    }
}
