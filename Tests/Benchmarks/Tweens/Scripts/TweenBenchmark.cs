// Frame time with many moving objects: each moved by its own running
// translate tween, against the same number of plain script components that
// set the same positions in their Update. One line per size:
//   "tween bench <n> objects: tween <ms> ms, update <ms> ms, ratio <r>"
using System.Collections;
using System.Collections.Generic;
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
        private const int Frames = 120;
        private const float Span = 1000f;

        private static IEnumerator Frame(int n)
        {
            for (int i = 0; i < n; i++) yield return null;
        }

        private IEnumerator Measure(List<GameObject> objects, float[] result)
        {
            yield return StartCoroutine(Frame(10));
            // Wall time: under the virtual clock the engine's real time steps
            // with the frames and would not show their cost.
            System.Diagnostics.Stopwatch watch = System.Diagnostics.Stopwatch.StartNew();
            yield return StartCoroutine(Frame(Frames));
            result[0] = (float)(watch.Elapsed.TotalMilliseconds / Frames);
            foreach (GameObject o in objects) Destroy(o);
            yield return StartCoroutine(Frame(5));
        }

        private IEnumerator Start()
        {
            Time.captureFramerate = 60;
            foreach (int n in new[] { 100, 1000, 10000 })
            {
                float[] empty = new float[1], tween = new float[1], plain = new float[1];
                yield return StartCoroutine(Measure(new List<GameObject>(), empty));
                List<GameObject> objects = new List<GameObject>();
                for (int i = 0; i < n; i++)
                {
                    GameObject o = new GameObject("Tweened");
                    MotionTween.TweenToTransform(o, MotionTween.MakeArgs("location", new Vector3(10, 0, 0), "span", Span, "curve", "linear"));
                    objects.Add(o);
                }
                yield return StartCoroutine(Measure(objects, tween));
                objects = new List<GameObject>();
                for (int i = 0; i < n; i++)
                {
                    GameObject o = new GameObject("Moved");
                    PlainMover m = o.AddComponent<PlainMover>();
                    m.startedAt = Time.time;
                    m.span = Span;
                    objects.Add(o);
                }
                yield return StartCoroutine(Measure(objects, plain));
                float t = tween[0] - empty[0], u = plain[0] - empty[0];
                Debug.Log("tween bench " + n + " objects: tween " + tween[0].ToString("F3") + " ms, update " + plain[0].ToString("F3")
                    + " ms, empty " + empty[0].ToString("F3") + " ms, ratio " + (u > 0f ? (t / u).ToString("F2") : "-"));
            }
            Application.Quit();
        }
    }
}
