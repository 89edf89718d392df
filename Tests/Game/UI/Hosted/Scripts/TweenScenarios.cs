// Tween scenarios run by the real player, frame by frame: each builds its
// objects, starts tweens through the game's entry points and checks, as the
// frames pass, what the objects and a recording receiver saw. Every line goes
// to the engine log with the prefix "tween "; a failed check logs
// "tween check failed: ..." and the run ends with a summary line.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

namespace TweenTest
{
    // Receives the tween callbacks and notes them with the time and the
    // object's position at that moment.
    public class TweenRecorder : MonoBehaviour
    {
        public readonly List<string> events = new List<string>();
        public readonly List<float> values = new List<float>();
        public readonly List<Vector3> positions = new List<Vector3>();
        public readonly List<float> times = new List<float>();

        private void Note(string what, object arg)
        {
            events.Add(what);
            times.Add(Time.time);
            positions.Add(transform.position);
            if (arg is float) values.Add((float)arg);
        }

        // A message without an argument reaches only a method without one.
        public void OnBegin() { Note("begin", null); }
        public void OnStep() { Note("step", null); }
        public void OnValue(float v) { Note("step", v); }
        public void OnDone() { Note("done", null); }

        public int Count(string what) { return events.FindAll(e => e == what).Count; }

        // The events without consecutive repeats: "begin step done" for one
        // pass however many steps it took.
        public string Shape()
        {
            List<string> shape = new List<string>();
            foreach (string e in events)
                if (shape.Count == 0 || shape[shape.Count - 1] != e) shape.Add(e);
            return string.Join(" ", shape.ToArray());
        }
    }

    public class TweenScenarios : MonoBehaviour
    {
        private int checks;
        private int failures;

        private static void Say(string text) { Debug.Log("tween " + text); }

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failures++;
            Say("check failed: " + what);
        }

        private static bool Near(Vector3 a, Vector3 b, float tolerance) { return Vector3.Distance(a, b) <= tolerance; }

        private static TweenRecorder Subject(string name, Vector3 at)
        {
            GameObject o = new GameObject(name);
            o.transform.position = at;
            return o.AddComponent<TweenRecorder>();
        }

        private static Hashtable Callbacks(params object[] pairs)
        {
            Hashtable t = MotionTween.MakeArgs(pairs);
            t["onbegin"] = "OnBegin";
            if (!t.ContainsKey("onstep")) t["onstep"] = "OnStep";
            t["ondone"] = "OnDone";
            return t;
        }

        private static IEnumerator Frames(int n)
        {
            for (int i = 0; i < n; i++) yield return null;
        }

        private static IEnumerator Seconds(float s)
        {
            float end = Time.time + s;
            while (Time.time < end) yield return null;
        }

        private IEnumerator Start()
        {
            // Sixty frames a second of game time, whatever the clock does.
            Time.captureFramerate = 60;
            yield return null;
            Say("frame time " + Time.deltaTime + " s");
            yield return StartCoroutine(MovesFrameByFrame());
            yield return StartCoroutine(ValuesEndExactly());
            yield return StartCoroutine(SpanZeroAndWait());
            yield return StartCoroutine(LoopsAndTheirCallbackOrder());
            yield return StartCoroutine(PausingInAndAfterTheWait());
            yield return StartCoroutine(Conflicts());
            yield return StartCoroutine(TheRegistryFollowsEachTween());
            yield return StartCoroutine(LocalMovesOnATurnedObject());
            yield return StartCoroutine(TurnsShakesAndPunches());
            yield return StartCoroutine(TintsSoundsAndControls());
            yield return StartCoroutine(NumberTweensRollFrameByFrame());
            yield return StartCoroutine(UnscaledTime());
            yield return StartCoroutine(RigidBodiesMoveInTheFixedStep());
            yield return StartCoroutine(ReturnsRoutesAndFollowing());
            yield return StartCoroutine(NamedPaths());
            Say("scenarios done: " + checks + " checks, " + failures + " failed");
            Application.Quit();
        }

        // A move to a target, logged every frame: frame one shows the start,
        // the last step lands exactly on the target.
        private IEnumerator MovesFrameByFrame()
        {
            TweenRecorder r = Subject("Mover", Vector3.zero);
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(10, 0, 0), "span", 0.25f, "curve", "Linear"));
            Check(MotionTween.CountTweens(r.gameObject) == 1, "the tween component was added at once");
            for (int i = 0; i < 40 && r.Count("done") == 0; i++)
            {
                yield return null;
                Say("move frame " + i + " t=" + Time.time.ToString("F4") + " x=" + r.transform.position.x.ToString("F4"));
            }
            Check(r.Shape() == "begin step done", "one pass: " + r.Shape());
            Check(r.positions.Count > 3 && r.positions[1] == Vector3.zero, "the first step shows the start");
            bool rising = true;
            for (int i = 2; i < r.positions.Count; i++) rising &= r.positions[i].x >= r.positions[i - 1].x;
            Check(rising, "the object moves forward every frame");
            Check(r.transform.position == new Vector3(10, 0, 0) && r.transform.position.x == 10f, "ends exactly on the target: " + r.transform.position);
            int steps = r.Count("step");
            float expected = 0.25f / Time.deltaTime;
            Check(steps >= expected - 1 && steps <= expected + 1, steps + " steps for 0.25 s");
            yield return null;
            Check(MotionTween.CountTweens(r.gameObject) == 0, "the finished tween removed itself");
            Say("move took " + steps + " steps");
            Destroy(r.gameObject);
        }

        private IEnumerator ValuesEndExactly()
        {
            TweenRecorder r = Subject("Value", Vector3.zero);
            MotionTween.TweenValue(r.gameObject, Callbacks("onstep", "OnValue", "origin", 0, "target", 10, "span", 0.2f, "curve", MotionTween.EaseKind.BackOut));
            while (r.Count("done") == 0) yield return null;
            Check(System.Math.Abs(r.values[0]) < 1e-5f, "the first value is the origin: " + r.values[0]);
            Check(r.values[r.values.Count - 1] == 10f, "the last step carries exactly the target");
            bool over = false;
            foreach (float v in r.values) over |= v > 10f;
            Check(over, "back-out goes beyond the target before the end");
            Check(r.events[r.events.Count - 1] == "done" && r.events[r.events.Count - 2] == "step", "the extra step comes before done");
            Destroy(r.gameObject);
        }

        private IEnumerator SpanZeroAndWait()
        {
            TweenRecorder r = Subject("Instant", Vector3.zero);
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(0, 5, 0), "span", 0f));
            yield return null;
            Check(r.Shape() == "begin step" && r.Count("step") == 1 && r.positions[1] == Vector3.zero, "span 0: the first update shows the start: " + r.Shape());
            yield return null;
            Check(r.Shape() == "begin step done" && r.transform.position == new Vector3(0, 5, 0), "span 0: the next update ends on the target");
            Destroy(r.gameObject);

            TweenRecorder w = Subject("Waiting", Vector3.zero);
            float started = Time.time;
            MotionTween.TweenToTransform(w.gameObject, Callbacks("location", new Vector3(1, 0, 0), "span", 0.1f, "wait", 0.5f));
            while (w.Count("begin") == 0 && Time.time < started + 2f) yield return null;
            Check(w.events.Count > 0 && w.events[0] == "begin", "nothing happens before the wait is over");
            Check(w.times.Count > 0 && w.times[0] - started >= 0.5f - 1e-4f && w.times[0] - started < 0.5f + 2 * Time.deltaTime,
                "the run begins half a second later: " + (w.times.Count > 0 ? (w.times[0] - started).ToString() : "never"));
            while (w.Count("done") == 0) yield return null;
            Destroy(w.gameObject);
        }

        private IEnumerator LoopsAndTheirCallbackOrder()
        {
            // Restart with a wait: done, the wait, begin; the object jumps back.
            TweenRecorder r = Subject("Restarting", Vector3.zero);
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(4, 0, 0), "span", 0.1f, "wait", 0.2f, "repeat", "restart", "curve", "linear"));
            while (r.Count("done") < 2) yield return null;
            MotionTween.StopTweens(r.gameObject);
            Check(r.Shape() == "begin step done begin step done", "restart with a wait: " + r.Shape());
            int firstDone = r.events.IndexOf("done");
            Check(r.positions[firstDone] == Vector3.zero, "after a pass the object is back at the start before done");
            Check(r.times[firstDone + 1] - r.times[firstDone] >= 0.2f - 1e-4f, "the wait comes between the passes");
            Destroy(r.gameObject);

            // Back and forth without a wait: the next pass begins inside the
            // conclusion, so its begin comes before this pass's done.
            TweenRecorder b = Subject("Swinging", Vector3.zero);
            MotionTween.TweenValue(b.gameObject, Callbacks("onstep", "OnValue", "origin", 0f, "target", 10f, "span", 0.1f, "repeat", MotionTween.LoopKind.BackAndForth));
            while (b.Count("done") < 2) yield return null;
            MotionTween.StopTweens(b.gameObject);
            Check(b.Shape().StartsWith("begin step begin done step begin done"), "back and forth: " + b.Shape());
            int turn = b.events.IndexOf("done");
            Check(b.values[0] == 0f && b.values.Contains(10f), "forward from the origin to the target");
            Check(b.values[b.values.Count - 1] == 0f, "and back to the origin: " + b.values[b.values.Count - 1]);
            Say("back and forth turned after event " + turn);
            Destroy(b.gameObject);
        }

        private IEnumerator PausingInAndAfterTheWait()
        {
            TweenRecorder r = Subject("PausedWaiting", Vector3.zero);
            float started = Time.time;
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(1, 0, 0), "span", 0.1f, "wait", 0.5f));
            yield return StartCoroutine(Seconds(0.2f));
            MotionTween.PauseTweens(r.gameObject);
            float paused = Time.time;
            yield return StartCoroutine(Seconds(0.6f));
            Check(r.events.Count == 0, "a paused wait begins nothing");
            float resumed = Time.time;
            MotionTween.ResumeTweens(r.gameObject);
            while (r.Count("begin") == 0 && Time.time < resumed + 2f) yield return null;
            float rest = 0.5f - (paused - started);
            Check(r.times.Count > 0 && r.times[0] - resumed >= rest - Time.deltaTime - 1e-4f && r.times[0] - resumed <= rest + 2 * Time.deltaTime,
                "the rest of the wait elapses after the resume: " + (r.times.Count > 0 ? (r.times[0] - resumed).ToString() : "never") + " for " + rest);
            while (r.Count("done") == 0 && Time.time < resumed + 3f) yield return null;
            Check(r.Count("begin") == 1 && r.Count("done") == 1, "one run after the resume: " + r.Shape());
            Destroy(r.gameObject);

            // Pausing everything reaches an object once per tween it has;
            // its waits are still lowered only once.
            TweenRecorder two = Subject("PausedTwice", Vector3.zero);
            started = Time.time;
            MotionTween.TweenToTransform(two.gameObject, Callbacks("location", new Vector3(1, 0, 0), "span", 0.1f, "wait", 0.5f));
            MotionTween.SizeToward(two.gameObject, MotionTween.MakeArgs("size", new Vector3(2, 2, 2), "span", 0.1f, "wait", 0.5f));
            yield return StartCoroutine(Seconds(0.2f));
            MotionTween.PauseAllTweens();
            paused = Time.time;
            yield return StartCoroutine(Seconds(0.3f));
            resumed = Time.time;
            MotionTween.ResumeAllTweens();
            while (two.Count("begin") == 0 && Time.time < resumed + 2f) yield return null;
            rest = 0.5f - (paused - started);
            Check(two.times.Count > 0 && two.times[0] - resumed >= rest - Time.deltaTime - 1e-4f,
                "a second pause of the same tween shortens nothing: began " + (two.times.Count > 0 ? (two.times[0] - resumed).ToString() : "never") + " after the resume, for " + rest);
            while (two.Count("done") == 0) yield return null;
            Destroy(two.gameObject);

            TweenRecorder m = Subject("PausedMoving", Vector3.zero);
            MotionTween.TweenToTransform(m.gameObject, Callbacks("location", new Vector3(10, 0, 0), "span", 0.3f, "curve", "linear"));
            yield return StartCoroutine(Frames(5));
            MotionTween.PauseTweens(m.gameObject);
            Vector3 held = m.transform.position;
            yield return StartCoroutine(Frames(10));
            Check(m.transform.position == held && held.x > 0f, "a paused run holds still at " + held);
            MotionTween.ResumeTweens(m.gameObject);
            yield return null;
            yield return null;
            Check(m.transform.position.x > held.x, "and goes on from there after the resume");
            while (m.Count("done") == 0) yield return null;
            Check(m.transform.position == new Vector3(10, 0, 0), "and still ends on the target");
            Destroy(m.gameObject);
        }

        private IEnumerator Conflicts()
        {
            // A newer move of the same kind and method replaces the running one.
            TweenRecorder r = Subject("Replaced", Vector3.zero);
            MotionTween.TweenToTransform(r.gameObject, MotionTween.MakeArgs("location", new Vector3(5, 0, 0), "span", 0.3f, "label", "first"));
            yield return StartCoroutine(Frames(3));
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(0, 5, 0), "span", 0.2f));
            yield return StartCoroutine(Frames(2));
            Check(MotionTween.CountTweens(r.gameObject) == 1, "the newer move replaced the running one: " + MotionTween.CountTweens(r.gameObject));
            while (r.Count("done") == 0) yield return null;
            Check(r.transform.position == new Vector3(0, 5, 0), "the newer move ends on its own target: " + r.transform.position);
            Destroy(r.gameObject);

            // An exact duplicate (ids aside) gives way to the running one.
            TweenRecorder d = Subject("Duplicated", Vector3.zero);
            MotionTween.TweenToTransform(d.gameObject, Callbacks("location", new Vector3(3, 0, 0), "span", 0.3f, "uid", "one"));
            yield return StartCoroutine(Frames(3));
            MotionTween.TweenToTransform(d.gameObject, Callbacks("location", new Vector3(3, 0, 0), "span", 0.3f, "uid", "two"));
            yield return StartCoroutine(Frames(2));
            Check(d.Count("begin") == 2 && MotionTween.CountTweens(d.gameObject) == 1, "the duplicate began and gave way");
            while (d.Count("done") == 0) yield return null;
            Check(d.Count("done") == 1, "one move finished");
            Destroy(d.gameObject);

            // A value tween never conflicts; a move of another method stops the check.
            TweenRecorder v = Subject("Mixed", Vector3.zero);
            MotionTween.TweenValue(v.gameObject, Callbacks("onstep", "OnValue", "origin", 0f, "target", 1f, "span", 0.3f));
            MotionTween.TweenToTransform(v.gameObject, MotionTween.MakeArgs("location", new Vector3(1, 0, 0), "span", 0.3f));
            MotionTween.TranslateAdditive(v.gameObject, MotionTween.MakeArgs("quantity", new Vector3(0, 1, 0), "span", 0.3f));
            yield return StartCoroutine(Frames(3));
            Check(MotionTween.CountTweens(v.gameObject) == 3, "a value tween and two moves of different methods all run");
            Check(MotionTween.CountTweens(v.gameObject, "translate") == 2 && MotionTween.CountTweens(v.gameObject, "TRANSLATEadditive") == 1, "counted by kind");
            Check(MotionTween.CountTweens("feed") >= 1, "counted across objects by kind");
            MotionTween.StopTweens(v.gameObject, "translate");
            yield return null;
            Check(MotionTween.CountTweens(v.gameObject) == 1, "stopping by kind left the value tween");
            MotionTween.StopTweens(v.gameObject);
            Destroy(v.gameObject);
        }

        // Each tween's registry entry leaves with it, also when two tables
        // carry one caller-given uid: the other object's entry stays, so the
        // operations over every object still reach it.
        private IEnumerator TheRegistryFollowsEachTween()
        {
            int before = MotionTween.CountTweens();
            List<GameObject> many = new List<GameObject>();
            for (int i = 0; i < 500; i++)
            {
                GameObject o = new GameObject("Many" + i);
                MotionTween.TweenToTransform(o, MotionTween.MakeArgs("location", new Vector3(1, 0, 0), "span", 10f));
                many.Add(o);
            }
            Check(MotionTween.CountTweens() == before + 500, "500 started tweens are registered: " + MotionTween.CountTweens());
            yield return null;
            for (int i = 0; i < many.Count; i += 2) MotionTween.StopTweens(many[i]);
            Check(MotionTween.CountTweens() == before + 250, "stopping every other one leaves 250: " + MotionTween.CountTweens());
            foreach (GameObject o in many) { MotionTween.StopTweens(o); Destroy(o); }
            Check(MotionTween.CountTweens() == before, "stopping the rest empties what they added: " + MotionTween.CountTweens());

            TweenRecorder first = Subject("SharedUidFirst", Vector3.zero);
            TweenRecorder second = Subject("SharedUidSecond", Vector3.zero);
            MotionTween.TweenToTransform(first.gameObject, MotionTween.MakeArgs("location", new Vector3(5, 0, 0), "span", 10f, "uid", "shared"));
            MotionTween.TweenToTransform(second.gameObject, MotionTween.MakeArgs("location", new Vector3(5, 0, 0), "span", 10f, "uid", "shared"));
            yield return StartCoroutine(Frames(2));
            MotionTween.StopTweens(first.gameObject);
            MotionTween.PauseAllTweens();
            yield return null;
            Vector3 held = second.transform.position;
            yield return StartCoroutine(Frames(3));
            Check(held.x > 0f && second.transform.position == held, "pausing everything reaches the tween that shares a stopped one's uid: " + held + " -> " + second.transform.position);
            MotionTween.StopAllTweens();
            Destroy(first.gameObject);
            Destroy(second.gameObject);
        }

        private IEnumerator LocalMovesOnATurnedObject()
        {
            TweenRecorder r = Subject("Turned", Vector3.zero);
            r.transform.eulerAngles = new Vector3(0, 90, 0);
            MotionTween.TranslateRelative(r.gameObject, Callbacks("quantity", new Vector3(10, 0, 0), "span", 0.2f));
            while (r.Count("done") == 0) yield return null;
            // Offset moves have no end snap: the default curve (exponential
            // out) stops 1/1024 short of the full amount.
            float reach = 10f * 1023f / 1024f;
            Check(Near(r.transform.position, new Vector3(0, 0, -reach), 1e-3f), "a relative move follows the object's own x axis: " + r.transform.position.z);
            r.transform.position = Vector3.zero;
            MotionTween.TranslateRelative(r.gameObject, Callbacks("quantity", new Vector3(10, 0, 0), "span", 0.2f, "movespace", Space.World));
            while (r.Count("done") < 2) yield return null;
            Check(Near(r.transform.position, new Vector3(reach, 0, 0), 1e-3f), "in world space it follows the world's: " + r.transform.position.x);
            Destroy(r.gameObject);

            GameObject parent = new GameObject("Parent");
            parent.transform.position = new Vector3(10, 0, 0);
            TweenRecorder child = Subject("Child", Vector3.zero);
            child.transform.parent = parent.transform;
            child.transform.localPosition = new Vector3(1, 0, 0);
            MotionTween.TweenToTransform(child.gameObject, Callbacks("location", new Vector3(1, 3, 0), "span", 0.1f, "uselocal", true));
            while (child.Count("done") == 0) yield return null;
            Check(child.transform.localPosition == new Vector3(1, 3, 0) && child.transform.position == new Vector3(11, 3, 0), "uselocal moves the local position");
            Destroy(parent);
        }

        private IEnumerator TurnsShakesAndPunches()
        {
            TweenRecorder r = Subject("Turner", Vector3.zero);
            r.transform.eulerAngles = new Vector3(0, 10, 0);
            MotionTween.TurnToward(r.gameObject, Callbacks("orientation", new Vector3(0, 350, 0), "span", 0.2f, "curve", "linear"));
            bool shortWay = true;
            while (r.Count("done") == 0)
            {
                yield return null;
                float y = r.transform.eulerAngles.y;
                shortWay &= y <= 10.01f || y >= 349.99f;
            }
            Check(shortWay, "10 to 350 turns 20 degrees through 0");
            Check(System.Math.Abs(Mathf.DeltaAngle(r.transform.eulerAngles.y, 350f)) < 0.01f, "and ends at 350");
            Destroy(r.gameObject);

            TweenRecorder s = Subject("Shaken", new Vector3(2, 3, 4));
            MotionTween.JitterLocation(s.gameObject, Callbacks("quantity", new Vector3(1, 0, 0), "span", 0.2f));
            bool axis = true, bounded = true;
            while (s.Count("done") == 0)
            {
                yield return null;
                Vector3 p = s.transform.position;
                axis &= p.y == 3f && p.z == 4f;
                bounded &= System.Math.Abs(p.x - 2f) <= 1f;
            }
            Check(axis && bounded, "a shake along x stays on x within its amount");
            Check(s.transform.position == new Vector3(2, 3, 4), "and rests exactly on the start");
            Destroy(s.gameObject);

            TweenRecorder j = Subject("Punched", Vector3.zero);
            MotionTween.JoltSize(j.gameObject, Callbacks("quantity", Vector3.one, "span", 0.3f, "curve", "BackOut"));
            float largest = 1f;
            while (j.Count("done") == 0)
            {
                yield return null;
                largest = System.Math.Max(largest, j.transform.localScale.x);
            }
            Check(largest > 1.3f && largest < 1.7f, "the punch swells the scale: " + largest);
            Check(j.transform.localScale == Vector3.one, "and springs back exactly");
            MotionTween.SizeToward(j.gameObject, Callbacks("ypart", 4f, "span", 0.1f));
            while (j.Count("done") < 2) yield return null;
            Check(j.transform.localScale == new Vector3(1, 4, 1), "a size tween by one part: " + j.transform.localScale);
            Destroy(j.gameObject);
        }

        private static UITextLabel Label(string name, string text)
        {
            UITextLabel label = new GameObject(name).AddComponent<UITextLabel>();
            label.text = text;
            return label;
        }

        // A label rolled from 100 to 200 over half a second of game time at
        // sixty frames a second: halfway at frame 15 (its start takes one step
        // of its own, so 16 steps have run), the target and disabled by frame 30
        // (one frame of float slack); a duration of 0 lands at once; a curve
        // that overshoots shows no number past the target.
        private IEnumerator NumberTweensRollFrameByFrame()
        {
            UITextLabel label = Label("Number", "100");
            NumberTween tween = NumberTween.Begin(label.gameObject, 0.5f, 200);
            tween.useRealTime = false;
            Check(label.text == "100" && tween.enabled, "frame 0 shows the start, got " + label.text);
            yield return StartCoroutine(Frames(15));
            int half = int.Parse(label.text);
            Say("number tween at frame 15: " + half);
            Check(half >= 152 && half <= 154, "frame 15 shows the middle and the step its start made, got " + half);
            yield return StartCoroutine(Frames(15));
            if (tween.enabled) yield return null;
            Say("number tween at frame 30: " + label.text);
            Check(label.text == "200" && !tween.enabled, "frame 30 shows the end and stops, got " + label.text);

            UITextLabel empty = Label("Instant", "");
            NumberTween instant = NumberTween.Begin(empty.gameObject, 0f, 42);
            Check(empty.text == "42" && !instant.enabled, "a duration of 0 shows the end at once and is disabled");
            yield return null;
            Check(empty.text == "42" && !instant.enabled, "and stays so");

            UITextLabel over = Label("Overshoot", "0");
            NumberTween overshoot = NumberTween.Begin(over.gameObject, 0.5f, 100);
            overshoot.curve = new AnimationCurve(new Keyframe(0f, 0f, 2f, 2f), new Keyframe(1f, 2f, 2f, 2f));
            overshoot.useRealTime = false;
            yield return StartCoroutine(Frames(20));
            Check(over.text == "100", "an eased factor past 1 is held at 1, got " + over.text);

            UIProgressMeter meter = new GameObject("Meter").AddComponent<UIProgressMeter>();
            meter.value = 0f;
            FloatTween fill = FloatTween.Begin(meter.gameObject, 0.5f, 1f);
            fill.useRealTime = false;
            yield return StartCoroutine(Frames(15));
            Check(meter.value > 0.45f && meter.value < 0.55f, "a meter fills frame by frame, got " + meter.value);
            yield return StartCoroutine(Frames(16));
            Check(meter.value == 1f && !fill.enabled, "the meter ends full and stops");
        }

        private IEnumerator TintsSoundsAndControls()
        {
            // Tinting a parent tints its children, each by its own tween; only
            // the parent's sends callbacks.
            TweenRecorder parent = Subject("Tinted", Vector3.zero);
            TweenRecorder a = Subject("TintedA", Vector3.zero), b = Subject("TintedB", Vector3.zero);
            a.transform.parent = parent.transform;
            b.transform.parent = parent.transform;
            int before = MotionTween.CountTweens();
            MotionTween.FadeToward(parent.gameObject, Callbacks("fade", 0f, "span", 0.1f));
            Check(MotionTween.CountTweens() == before + 3 && MotionTween.CountTweens("tint") >= 3, "three tint tweens");
            while (parent.Count("done") == 0) yield return null;
            yield return null;
            Check(a.events.Count == 0 && b.events.Count == 0, "the children's tweens send nothing");
            Check(MotionTween.CountTweens(a.gameObject) == 0 && MotionTween.CountTweens(parent.gameObject) == 0, "all three ran to their end");

            // Stopping with children reaches the whole hierarchy.
            MotionTween.SizeToward(parent.gameObject, new Vector3(2, 2, 2), 5f);
            MotionTween.SizeToward(b.gameObject, new Vector3(2, 2, 2), 5f);
            yield return null;
            MotionTween.StopTweens(parent.gameObject, true);
            yield return null;
            Check(MotionTween.CountTweens(parent.gameObject) == 0 && MotionTween.CountTweens(b.gameObject) == 0, "stopped with its children");
            Check(MotionTween.CountTweens() == before, "and unregistered");
            Destroy(parent.gameObject);

            // A renderer with three materials: each is tinted by its own row
            // under the colour property; a light has its colour tinted.
            const string shaderText = "Shader \"Tint/Plain\" { Properties { _Color (\"Main\", Color) = (1,1,1,1) } " +
                "SubShader { Pass { Color [_Color] } } }";
            TweenRecorder painted = Subject("Painted", Vector3.zero);
            MeshRenderer paint = painted.gameObject.AddComponent<MeshRenderer>();
            Material[] three = new Material[3];
            for (int i = 0; i < 3; i++)
            {
                three[i] = new Material(shaderText);
                three[i].color = new Color(0.1f * (i + 1), 0f, 0f, 1f);
            }
            paint.sharedMaterials = three;
            MotionTween.TintToward(painted.gameObject, Callbacks("green", 1f, "span", 0.1f));
            while (painted.Count("done") == 0) yield return null;
            Material[] tinted = paint.sharedMaterials;
            bool eachRow = tinted.Length == 3;
            for (int i = 0; eachRow && i < 3; i++)
                eachRow = Mathf.Abs(tinted[i].color.r - 0.1f * (i + 1)) < 1e-4f && Mathf.Abs(tinted[i].color.g - 1f) < 1e-4f;
            Check(eachRow, "a tint reaches each of the renderer's three materials with its own red kept");
            Destroy(painted.gameObject);
            TweenRecorder lamp = Subject("Lamp", Vector3.zero);
            Light bulb = lamp.gameObject.AddComponent<Light>();
            bulb.color = Color.white;
            MotionTween.TintToward(lamp.gameObject, Callbacks("tint", new Color(1f, 0.5f, 0f, 1f), "span", 0.1f));
            while (lamp.Count("done") == 0) yield return null;
            Check(Mathf.Abs(bulb.color.g - 0.5f) < 1e-4f && Mathf.Abs(bulb.color.b) < 1e-4f, "a tint reaches a light's colour: " + bulb.color);
            Destroy(lamp.gameObject);

            // A sound tween without an audio source logs and retires.
            TweenRecorder quiet = Subject("Quiet", Vector3.zero);
            MotionTween.SoundToward(quiet.gameObject, Callbacks("loudness", 0f, "span", 0.1f));
            yield return null;
            yield return null;
            Check(MotionTween.CountTweens(quiet.gameObject) == 0 && quiet.Count("step") == 0, "no source: the sound tween never steps");

            // With an audio source it eases the source's volume and pitch.
            TweenRecorder loud = Subject("Loud", Vector3.zero);
            AudioSource speaker = loud.gameObject.AddComponent<AudioSource>();
            MotionTween.SoundToward(loud.gameObject, Callbacks("loudness", 0.25f, "tone", 2f, "span", 0.1f));
            while (loud.Count("done") == 0) yield return null;
            Check(Mathf.Abs(speaker.volume - 0.25f) < 1e-4f && Mathf.Abs(speaker.pitch - 2f) < 1e-4f, "the sound tween reaches the source's volume and pitch");
            Destroy(loud.gameObject);

            // The screen-fade object exists once.
            Texture2D curtainPicture = new Texture2D(4, 4);
            GameObject curtain = MotionTween.CreateScreenFade(curtainPicture);
            Check(curtain != null && MotionTween.CreateScreenFade(new Texture2D(4, 4)) == null, "one screen-fade object");
            Check(curtain.guiTexture != null && curtain.guiTexture.texture == curtainPicture, "the curtain is a GUI texture showing the picture");
            Color start = curtain.guiTexture.color;
            MotionTween.ScreenFadeToward(1f, 0.1f);
            yield return null;
            Check(MotionTween.CountTweens(curtain) == 1, "a screen fade tints the curtain");
            while (MotionTween.CountTweens(curtain) > 0) yield return null;
            Color end = curtain.guiTexture.color;
            Check(Mathf.Abs(end.a - 1f) < 1e-4f && Mathf.Abs(end.r - start.r) < 1e-4f, "the fade brings the curtain's alpha to 1, its colour kept: " + start + " -> " + end);
            MotionTween.StopAllTweens();
            Check(MotionTween.CountTweens() == 0, "stopping everything empties the registry");
            MotionTween.RemoveScreenFade();
            yield return null;
            Check(MotionTween.fadeCurtain == null, "the curtain is gone");
            Destroy(quiet.gameObject);
        }

        // Named paths: the first enabled path of a name (any case) owns it,
        // disabling any path of the name removes it, and a look-up is
        // case-insensitive, in order or reversed.
        private IEnumerator NamedPaths()
        {
            MotionTweenPath fresh = new GameObject("FreshPath").AddComponent<MotionTweenPath>();
            Check(fresh.nodes.Count == 2 && fresh.nodes[0] == Vector3.zero && fresh.nodes[1] == Vector3.zero, "a new path has two nodes at the origin");
            Destroy(fresh.gameObject);
            GameObject firstHolder = new GameObject("RouteA");
            firstHolder.SetActive(false);
            MotionTweenPath first = firstHolder.AddComponent<MotionTweenPath>();
            first.pathName = "Route";
            first.nodes = new List<Vector3> { new Vector3(1, 0, 0), new Vector3(2, 0, 0), new Vector3(3, 0, 0) };
            GameObject secondHolder = new GameObject("RouteB");
            secondHolder.SetActive(false);
            MotionTweenPath second = secondHolder.AddComponent<MotionTweenPath>();
            second.pathName = "route";
            second.nodes = new List<Vector3> { new Vector3(9, 9, 9), new Vector3(8, 8, 8) };
            firstHolder.SetActive(true);
            secondHolder.SetActive(true);
            yield return null;
            Vector3[] found = MotionTweenPath.GetPathNodes("ROUTE");
            Check(found != null && found.Length == 3 && found[0] == new Vector3(1, 0, 0), "the first path of the name owns it, found in any case");
            Vector3[] reversed = MotionTweenPath.GetPathNodesReversed("route");
            Check(reversed != null && reversed[0] == new Vector3(3, 0, 0) && first.nodes[0] == new Vector3(1, 0, 0),
                "reversed from a copy, the path left as it was");
            secondHolder.SetActive(false);
            yield return null;
            Check(MotionTweenPath.GetPathNodes("Route") == null, "disabling the second path of the name removes the first's entry");
            Check(MotionTweenPath.GetPathNodes("nowhere") == null, "an unknown name gives nothing");
            Destroy(firstHolder);
            Destroy(secondHolder);
        }

        private IEnumerator UnscaledTime()
        {
            TweenRecorder r = Subject("Unscaled", Vector3.zero);
            Time.timeScale = 0f;
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(1, 0, 0), "span", 0.1f, "unscaled", true));
            for (int i = 0; i < 5000 && r.Count("done") == 0; i++) yield return null;
            Time.timeScale = 1f;
            Check(r.Count("done") == 1 && r.transform.position == new Vector3(1, 0, 0), "real time moves a tween while game time stands still");
            Destroy(r.gameObject);
        }
            // With a rigid body the tween steps in the fixed step (every 0.02 s
        // here, against frames of 1/60 s) and hands each pose to the body.
        private IEnumerator RigidBodiesMoveInTheFixedStep()
        {
            TweenRecorder r = Subject("Body", Vector3.zero);
            r.gameObject.AddComponent<BoxCollider>();
            Rigidbody body = r.gameObject.AddComponent<Rigidbody>();
            body.useGravity = false;
            body.isKinematic = true;
            float started = Time.time;
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(0, 0, 4), "span", 0.2f, "curve", "linear"));
            while (r.Count("done") == 0 && Time.time < started + 2f) yield return null;
            int steps = r.Count("step");
            Check(steps >= 9 && steps <= 11, "one step per fixed step: " + steps + " steps for 0.2 s");
            bool heldBack = true;
            for (int i = 1; i + 1 < r.positions.Count; i++) heldBack &= r.positions[i].z < 4f;
            Check(heldBack, "the steps leave the Transform to the body");
            yield return StartCoroutine(Frames(4));
            Check(r.GetComponent<MotionTweenStepper>() == null, "the fixed steps' stepper goes with its tween");
            // Where the body then takes the object is the physics module's
            // part; logged, not checked here.
            Say("the body's object ended at " + r.transform.position + " (kinematic " + body.isKinematic + ")");
            Destroy(r.gameObject);
        }
            private IEnumerator ReturnsRoutesAndFollowing()
        {
            // A return form puts the object at the given place at once and
            // brings it back to where it was.
            TweenRecorder r = Subject("Returning", new Vector3(1, 1, 1));
            MotionTween.TranslateReturn(r.gameObject, Callbacks("location", new Vector3(5, 1, 1), "span", 0.1f));
            Check(r.transform.position == new Vector3(5, 1, 1), "the return form moves the object at once");
            while (r.Count("done") == 0) yield return null;
            Check(r.transform.position == new Vector3(1, 1, 1), "and back to where it was");

            // Along a route: through the points, ending on the last.
            Vector3[] route = { new Vector3(1, 1, 1), new Vector3(3, 1, 1), new Vector3(3, 3, 1) };
            MotionTween.TweenToTransform(r.gameObject, Callbacks("route", route, "span", 0.3f, "curve", "linear"));
            bool passed = false;
            while (r.Count("done") < 2)
            {
                yield return null;
                passed |= Near(r.transform.position, route[1], 0.15f);
            }
            Check(passed, "the route passes its middle point");
            Check(Near(r.transform.position, route[2], 1e-4f), "and ends on its last: " + r.transform.position);

            // Steering turns the object towards where it is going.
            r.transform.position = Vector3.zero;
            r.transform.eulerAngles = Vector3.zero;
            MotionTween.TweenToTransform(r.gameObject, Callbacks("location", new Vector3(10, 0, 0), "span", 0.3f, "steer", true));
            while (r.Count("done") < 3) yield return null;
            Vector3 forward = r.transform.forward;
            Check(forward.x > 0.9f, "a steered move faces its target: forward " + forward);
            Destroy(r.gameObject);

            // A follow function covers a fixed share of the distance a frame.
            TweenRecorder f = Subject("Following", Vector3.zero);
            Hashtable follow = MotionTween.MakeArgs("location", new Vector3(10, 0, 0), "span", 1);
            MotionTween.SeekTranslate(f.gameObject, follow);
            float share = f.transform.position.x / 10f;
            Check(System.Math.Abs(share - (1f - 0.85487f)) < 1e-3f, "one follow step at 60 frames a second covers 14.5%: " + share);
            Check(follow["span"] is float, "the caller's table was normalised in place");
            for (int i = 0; i < 120; i++)
            {
                MotionTween.SeekTranslate(f.gameObject, follow);
                yield return null;
            }
            Check(Near(f.transform.position, new Vector3(10, 0, 0), 1e-2f), "and following every frame gets there: " + f.transform.position);
            Destroy(f.gameObject);
        }
    }
}
