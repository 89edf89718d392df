// Managed callers of the ComputeShader and ComputeBuffer API for the native
// tests.
using System;
using System.Runtime.InteropServices;
using NuvraEngine;

namespace NuvraTests
{
    public static class ComputeCalls
    {
        [StructLayout(LayoutKind.Sequential, Pack = 1)]
        public struct SixBytes
        {
            public short a, b, c;
        }

        public static ComputeBuffer Create(int count, int stride, int type)
        {
            return new ComputeBuffer(count, stride, (ComputeBufferType)type);
        }

        public static string CreateOutcome(int count, int stride)
        {
            return ApiOutcome.Of(() => new ComputeBuffer(count, stride).count);
        }

        public static string Sizes(ComputeBuffer b) { return b.count + "," + b.stride; }

        // "<count after dispose>|<second dispose>|<SetData after dispose>".
        public static string DisposeTwice(ComputeBuffer b)
        {
            b.Dispose();
            string count = ApiOutcome.Of(() => b.count);
            string again = ApiOutcome.Of(() => b.Dispose());
            string set = ApiOutcome.Of(() => b.SetData(new int[1]));
            return count + "|" + again + "|" + set;
        }

        public static void SetInts(ComputeBuffer b, int n) { b.SetData(new int[n]); }
        public static string SetSixes(ComputeBuffer b, int n) { return ApiOutcome.Of(() => b.SetData(new SixBytes[n])); }
        public static void SetBools(ComputeBuffer b, int n) { b.SetData(new bool[n]); }
        public static void SetChars(ComputeBuffer b, int n) { b.SetData(new char[n]); }
        public static void GetBools(ComputeBuffer b, int n) { b.GetData(new bool[n]); }
        public static void GetInts(ComputeBuffer b, int n) { b.GetData(new int[n]); }
        public static void CopyCount(ComputeBuffer a, ComputeBuffer b, int offset) { ComputeBuffer.CopyCount(a, b, offset); }

        // Makes buffers, drops them and lets the collector finalize them.
        public static void Abandon(int count)
        {
            MakeGarbage(count);
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }

        static void MakeGarbage(int count)
        {
            for (int i = 0; i < count; ++i)
            {
                ComputeBuffer buffer = new ComputeBuffer(4, 4);
                buffer.SetData(new int[4]);
            }
        }

        public static int FindKernel(ComputeShader s, string name) { return s.FindKernel(name); }

        public static void SetValues(ComputeShader s, string name, float value, int count)
        {
            if (count < 0)
                s.SetFloat(name, value);
            else
                s.SetFloats(name, new float[count]);
        }

        public static void SetVector(ComputeShader s, string name, float x) { s.SetVector(name, new Vector4(x, 2, 3, 4)); }

        public static string SetBuffer(ComputeShader s, ComputeBuffer b)
        {
            return ApiOutcome.Of(() => s.SetBuffer(0, "Result", b));
        }

        public static void Dispatch(ComputeShader s, int kernel) { s.Dispatch(kernel, 1, 2, 3); }
    }
}
