// Frame time with many moving objects: each moved by its own running
// translate tween, against the same number of plain script components that
// set the same positions in their Update, and against frames with neither.
// The three sides take turns (the order rotating from turn to turn), each
// turn a block of frames after a few settling frames with only that side's
// objects active. The turns come in rounds: each round gives each side the
// median of its turns, and each side's figure is the median of its rounds'
// medians, so that one slow stretch of a loaded machine moves neither; the
// line also gives the lowest and highest of the rounds' own ratios. Over the
// tween turns the collector's counters give the bytes the frames allocated
// and the collections they ran, beside the same counters over the empty
// turns. One line per size:
//   "tween bench <n> objects: tween <ms> ms, update <ms> ms, empty <ms> ms,
//    ratio <r> (above the empty frame; ...; rounds' ratios <lo> to <hi>);
//    allocated a frame: tween <b> B, empty <b> B; collections: tween <c>,
//    empty <c>"
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

namespace TweenBench
{
    // Sets its object's position as a linear move from the origin to
    // (10, 0, 0) over the same span as the tweens.
    public class PlainMover : MonoBehaviour
    {
        public float startedAt;
        public float span;

        void Update()
        {
            float t = (Time.time - startedAt) / span;
            transform.position = new Vector3(10f * Mathf.Clamp01(t), 0f, 0f);
        }
    }

    public class TweenBenchmark : MonoBehaviour
    {
        private const int Settle = 6;
        private const int FramesPerTurn = 40;
        private const int Turns = 7;
        private const int Rounds = 5;
        private const float Span = 100000f;

        private static System.Func<long> allocatedBytes;

        private static IEnumerator Frame(int n)
        {
            for (int i = 0; i < n; i++) yield return null;
        }

        private static string F(double v, string format) { return v.ToString(format, CultureInfo.InvariantCulture); }

        private static double Median(List<double> values)
        {
            values.Sort();
            int n = values.Count;
            return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]));
        }

        private static void SetActive(List<GameObject> objects, bool on)
        {
            foreach (GameObject o in objects) o.SetActive(on);
        }

        private IEnumerator Size(int n)
        {
            List<GameObject> tweened = new List<GameObject>(), moved = new List<GameObject>();
            for (int i = 0; i < n; i++)
            {
                GameObject o = new GameObject("Tweened");
                MotionTween.TweenToTransform(o, MotionTween.MakeArgs("location", new Vector3(10, 0, 0), "span", Span, "curve", "linear"));
                tweened.Add(o);
            }
            for (int i = 0; i < n; i++)
            {
                GameObject o = new GameObject("Moved");
                PlainMover m = o.AddComponent<PlainMover>();
                m.startedAt = Time.time;
                m.span = Span;
                moved.Add(o);
            }
            // The tweens wake, start and begin their runs.
            yield return StartCoroutine(Frame(Settle));
            SetActive(moved, false);
            SetActive(tweened, false);

            const int Empty = 0, Tween = 1, Plain = 2;
            List<double>[] roundMedians = { new List<double>(), new List<double>(), new List<double>() };
            List<double> roundRatios = new List<double>();
            long[] bytes = new long[3];
            int[] collections = new int[3];
            for (int round = 0; round < Rounds; round++)
            {
                List<double>[] samples = { new List<double>(), new List<double>(), new List<double>() };
                for (int turn = 0; turn < Turns; turn++)
                {
                    for (int k = 0; k < 3; k++)
                    {
                        int side = (turn + k) % 3;
                        SetActive(tweened, side == Tween);
                        SetActive(moved, side == Plain);
                        for (int i = 0; i < Settle; i++) yield return null;
                        long bytesBefore = allocatedBytes != null ? allocatedBytes() : 0;
                        int collectionsBefore = System.GC.CollectionCount(0);
                        // Wall time: under the virtual clock the engine's real time
                        // steps with the frames and would not show their cost.
                        System.Diagnostics.Stopwatch watch = System.Diagnostics.Stopwatch.StartNew();
                        for (int i = 0; i < FramesPerTurn; i++) yield return null;
                        samples[side].Add(watch.Elapsed.TotalMilliseconds / FramesPerTurn);
                        bytes[side] += (allocatedBytes != null ? allocatedBytes() : 0) - bytesBefore;
                        collections[side] += System.GC.CollectionCount(0) - collectionsBefore;
                        SetActive(tweened, false);
                        SetActive(moved, false);
                    }
                }
                double e = Median(samples[Empty]), tw = Median(samples[Tween]), pl = Median(samples[Plain]);
                roundMedians[Empty].Add(e);
                roundMedians[Tween].Add(tw);
                roundMedians[Plain].Add(pl);
                if (pl > e) roundRatios.Add((tw - e) / (pl - e));
            }
            foreach (GameObject o in tweened) Destroy(o);
            foreach (GameObject o in moved) Destroy(o);
            yield return StartCoroutine(Frame(Settle));

            double empty = Median(roundMedians[Empty]), tween = Median(roundMedians[Tween]), plain = Median(roundMedians[Plain]);
            double t = tween - empty, u = plain - empty;
            double frames = Rounds * Turns * FramesPerTurn;
            roundRatios.Sort();
            string spread = roundRatios.Count == 0 ? "-" : F(roundRatios[0], "F2") + " to " + F(roundRatios[roundRatios.Count - 1], "F2");
            Debug.Log("tween bench " + n + " objects: tween " + F(tween, "F3") + " ms, update " + F(plain, "F3") + " ms, empty " +
                      F(empty, "F3") + " ms, ratio " + (u > 0 ? F(t / u, "F2") : "-") + " (above the empty frame; " + Rounds +
                      " rounds of " + Turns + " turns of " + FramesPerTurn + " frames, medians of the rounds' medians; rounds' ratios " +
                      spread + "); allocated a frame: tween " +
                      (allocatedBytes != null ? F(bytes[Tween] / frames, "F0") + " B, empty " + F(bytes[Empty] / frames, "F0") + " B"
                                              : "unknown (no allocation counter)") +
                      "; collections: tween " + collections[Tween] + ", empty " + collections[Empty]);
        }

        private IEnumerator Start()
        {
            Time.captureFramerate = 60;
            // The runtime's per-thread allocation counter, where it has one.
            System.Reflection.MethodInfo counter = typeof(System.GC).GetMethod("GetAllocatedBytesForCurrentThread");
            if (counter != null) allocatedBytes = (System.Func<long>)System.Delegate.CreateDelegate(typeof(System.Func<long>), counter);
            foreach (int n in new[] { 100, 1000, 10000 })
                yield return StartCoroutine(Size(n));
            Application.Quit();
        }
    }
}
