// Script-side callers of AnimationCurve and Keyframe for the native binding
// tests; each returns what it saw as text.
using System;
using System.Runtime.InteropServices;
using NuvraEngine;

namespace NuvraTests
{
    public static class AnimationCurveCalls
    {
        private static string Keys(AnimationCurve curve)
        {
            string text = "";
            foreach (Keyframe k in curve.keys)
                text += "(" + k.time + "," + k.value + "," + k.inSlope + "," + k.outSlope + ")";
            return text;
        }

        private static string Raises(Func<object> call)
        {
            try
            {
                call();
                return "none";
            }
            catch (IndexOutOfRangeException e)
            {
                return "index:" + e.Message;
            }
        }

        public static string Empty()
        {
            AnimationCurve curve = new AnimationCurve();
            return curve.length + "|" + (curve.keys != null ? curve.keys.Length.ToString() : "null") + "|" + curve.Evaluate(3.5f)
                + "|" + Marshal.SizeOf(typeof(Keyframe));
        }

        public static string Factories()
        {
            AnimationCurve linear = AnimationCurve.Linear(0, 0, 2, 4);
            AnimationCurve steep = AnimationCurve.Linear(1, 0, 1, 5);
            AnimationCurve ease = AnimationCurve.EaseInOut(0, 0, 1, 1);
            return Keys(linear) + "|" + float.IsPositiveInfinity(steep[0].outSlope) + "|" + Keys(ease) + "|" + ease.Evaluate(0.5f)
                + "|" + linear.Evaluate(1.0f) + "|" + linear.Evaluate(5.0f);
        }

        public static string KeysAndIndices()
        {
            Keyframe made = new Keyframe(3, 7);
            made.slopeMode = 5;
            AnimationCurve curve = new AnimationCurve();
            curve.keys = new Keyframe[] { new Keyframe(2, 20), new Keyframe(1, 10), new Keyframe(0, 0) };
            string sorted = Keys(curve);
            int duplicate = curve.AddKey(new Keyframe(1, 0, 0, 0));
            int added = curve.AddKey(new Keyframe(1.5f, 15));
            string before = Raises(() => curve[-1]);
            string after = Raises(() => curve[curve.length]);
            string move = Raises(() => curve.MoveKey(9, made));
            string remove = Raises(() => { curve.RemoveKey(-1); return null; });
            curve.RemoveKey(0);
            return made.inSlope + "," + made.outSlope + "," + made.slopeMode + "|" + sorted + "|" + duplicate + "|" + added + "|"
                + before + "|" + after + "|" + move + "|" + remove + "|" + curve.length + "," + curve[0].time;
        }

        // AddKey (time, value) smooths the key before, the new key and the
        // key after; one key has nothing to smooth against; a key moved
        // onto the last key's time stays where it was.
        public static string Smoothing()
        {
            AnimationCurve two = new AnimationCurve();
            two.AddKey(0, 0);
            two.AddKey(1, 1);
            AnimationCurve one = new AnimationCurve(new Keyframe(0, 0, 3, 3));
            one.SmoothTangents(0, 0);
            AnimationCurve three = new AnimationCurve(new Keyframe(0, 0), new Keyframe(1, 10), new Keyframe(2, 20));
            int moved = three.MoveKey(1, new Keyframe(2, 5));
            return two.Evaluate(0.5f) + "|" + Keys(two) + "|" + one[0].inSlope + "," + one[0].outSlope + "|" + moved + "," + three[1].time + "," + three[1].value;
        }

        public static string WrapModes()
        {
            AnimationCurve curve = new AnimationCurve(new Keyframe(0, 0, 1, 1), new Keyframe(1, 1, 1, 1));
            string fresh = (int)curve.preWrapMode + "," + (int)curve.postWrapMode;
            curve.preWrapMode = (WrapMode)1;
            curve.postWrapMode = WrapMode.PingPong;
            string set = (int)curve.preWrapMode + "," + (int)curve.postWrapMode;
            curve.postWrapMode = WrapMode.Loop;
            return fresh + "|" + set + "|" + (int)curve.postWrapMode + "|" + curve.Evaluate(1.25f) + "|" + curve.Evaluate(0.25f);
        }
    }
}
