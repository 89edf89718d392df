// Plays one battle report twice in the battle scene, on the virtual clock at
// 32 frames a second with the random generator seeded, and writes what the
// board does as a log: one line an event, with the frame it came in counted
// from the battle's start. Both plays must write the same log, and it must
// be the log kept beside this driver (NUVRA_REPLAY_EXPECTED names it); a
// play that differs leaves its log in the run's home for a look.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text;
using NuvraEngine;

public class BattleReplayScenarioDriver : ActivityPageDriver
{
    // The engine's delayed calls, waits and clips keep their times as
    // single floats of the running clock. At 30 frames a second a frame's
    // time is no binary fraction, so a wait of a whole number of frames
    // (0.4 s is 12) ends a frame early or late by where the clock stood
    // when the battle began, and two plays of one report part by a frame.
    // At 32 a second every frame's time is exact within a power of two of
    // seconds: each play begins in [64, 128) s (the clock is run up to 64 s
    // for the first and to 96 s for the second, then goes at its own pace
    // while the report comes and the scene loads), and the log is the same
    // whenever the play begins.
    public const int CaptureRate = 32;
    public const float FirstStart = 64f, SecondStart = 96f, LastEnd = 128f;
    public const int Seed = 20270101;

    private static BattleSceneController Scene() { return BattleSceneController.get_Instance(); }

    // The game's log lines, handed on to the log as before and to the
    // recorder while it listens.
    private class LineTee : TextWriter
    {
        private readonly TextWriter inner;
        public Action<string> listener;
        public LineTee(TextWriter inner) { this.inner = inner; }
        public override Encoding Encoding { get { return inner.Encoding; } }
        public override void Write(char value) { inner.Write(value); }
        public override void WriteLine(string value)
        {
            inner.WriteLine(value);
            if (listener != null && value != null) listener(value);
        }
    }

    // The events of one battle, as the log lines they make.
    private class Recorder
    {
        public readonly List<string> lines = new List<string>();
        private readonly BattleSceneController board;
        private readonly int startFrame;
        private readonly Dictionary<int, string> units = new Dictionary<int, string>();
        private readonly Dictionary<Component, string> effects = new Dictionary<Component, string>();
        private readonly Dictionary<string, int> shots = new Dictionary<string, int>();
        private int counterState = int.MinValue;
        private string lastGauges = "";

        public Recorder(BattleSceneController board)
        {
            this.board = board;
            startFrame = Time.frameCount;
        }

        // Frames kept on the first play, each a few frames after the event
        // that names it: the second shot of the ranged triple shot in
        // flight with the hit counter up, and a2's three numbers over its
        // emptied bar once the last has risen into view, and the name of the
        // first new round at the middle of the board once it has popped up.
        public bool keepFrames;
        private static readonly object[][] KeptAt =
        {
            new object[] { "projectile launched #2", 0, "battlereplay-shot.png" },
            new object[] { "card 12 hp 0 state 2 buffs []", 3, "battlereplay-numbers.png" },
            new object[] { "effect spawned UiTextEffect EffectUiText", 8, "battlereplay-round.png" },
        };
        private readonly HashSet<string> keptNames = new HashSet<string>();
        private readonly List<KeyValuePair<int, string>> dueFrames = new List<KeyValuePair<int, string>>();

        private void Add(string text)
        {
            lines.Add((Time.frameCount - startFrame).ToString("D4") + " " + text);
            if (!keepFrames) return;
            foreach (object[] k in KeptAt)
                if (text == (string)k[0] && keptNames.Add((string)k[2])) dueFrames.Add(new KeyValuePair<int, string>(Time.frameCount + (int)k[1], (string)k[2]));
            KeepDueFrames();
        }

        private void KeepDueFrames()
        {
            for (int i = dueFrames.Count - 1; i >= 0; i--)
            {
                if (dueFrames[i].Key != Time.frameCount) continue;
                KeptFrames.Capture(dueFrames[i].Value);
                dueFrames.RemoveAt(i);
            }
        }

        // The game's own lines about the board: commands, casts and falls,
        // the flow's callbacks and the shots; a shot goes by the order it
        // was launched in, never by its object's id.
        public void OnLogLine(string line)
        {
            if (line.StartsWith(FlyingEffect.LaunchLine) || line.StartsWith(FlyingEffect.ArriveLine))
            {
                bool launched = line.StartsWith(FlyingEffect.LaunchLine);
                string rest = line.Substring((launched ? FlyingEffect.LaunchLine : FlyingEffect.ArriveLine).Length);
                int space = rest.IndexOf(' ');
                string id = space < 0 ? rest : rest.Substring(0, space);
                int n;
                if (!shots.TryGetValue(id, out n)) shots[id] = n = shots.Count + 1;
                Add((launched ? "projectile launched #" : "projectile arrived #") + n + (space < 0 ? "" : rest.Substring(space)));
                return;
            }
            if (line.StartsWith("battle actor: ") || line.StartsWith("battle action: ") || line.StartsWith("battle: ")
                || line.StartsWith("battle buff: "))
                Add(line);
        }

        private static string Buffs(BattleCardActor a)
        {
            List<string> all = new List<string>();
            foreach (BattleBuff b in a.buffs) all.Add("kind " + b.Kind + " state " + b.playState + " key " + b.triggerKey);
            return string.Join(", ", all.ToArray());
        }

        // The toolkit's animators run on the wall clock unless told not to
        // (a window animates at its pace whatever the game's speed): an
        // effect one of them times (the hit's flash, whose end brings the
        // window's award glint) comes and goes by the machine's speed, and
        // is left out of the log.
        private static bool OnWallClock(Component e)
        {
            foreach (UIPropertyAnimator a in e.GetComponentsInChildren<UIPropertyAnimator>(true)) if (a.useRealTime) return true;
            return false;
        }

        // The numbers that lay where the window layer's camera does not
        // draw: the board's cameras drew them first, under all the window
        // layer then drew over them.
        public readonly List<string> numbersOutOfView = new List<string>();
        private readonly HashSet<Component> outOfView = new HashSet<Component>();
        private static bool InWindowCameraView(Transform t)
        {
            Camera ui = WindowManager.get_Instance().uiCamera;
            if (ui == null) return false;
            float depth = Vector3.Dot(t.position - ui.transform.position, ui.transform.forward);
            return depth > ui.nearClipPlane && depth < ui.farClipPlane;
        }

        // What the board shows at the end of a frame: each card's state,
        // hit points and buffs, the effects come and gone (a number with
        // its text), the sides' gauges and the hit counter's state.
        public void Poll()
        {
            KeepDueFrames();
            if (board == null || board.units == null) return;
            foreach (BattleUnit u in board.units)
            {
                BattleCardActor a = BattleCardActor.Of(u);
                string now = "hp " + u.currentHp + (a == null ? "" : " state " + a.state + " buffs [" + Buffs(a) + "]");
                string was;
                if (units.TryGetValue(u.unitId, out was) && was == now) continue;
                units[u.unitId] = now;
                Add("card " + u.unitId + " " + now);
            }
            EffectManager manager = EffectManager.GetInstance();
            HashSet<Component> live = new HashSet<Component>();
            foreach (Component e in manager.effects)
            {
                if (e == null || OnWallClock(e)) continue;
                live.Add(e);
                if (e is AttributeChangeLabel && !InWindowCameraView(e.transform) && outOfView.Add(e))
                    numbersOutOfView.Add(e.gameObject.name + " at " + e.transform.position);
                if (effects.ContainsKey(e)) continue;
                string name = e.GetType().Name + " " + e.gameObject.name.Replace("(Clone)", "");
                effects[e] = name;
                AttributeChangeLabel number = e as AttributeChangeLabel;
                BattleCardActor owner = number == null ? null : number.owner as BattleCardActor;
                if (number != null && number.valueLabel != null)
                    Add("number " + (owner == null || owner.unit == null ? "-" : owner.unit.unitId.ToString()) + " " + number.valueLabel.text);
                else Add("effect spawned " + name);
            }
            List<Component> gone = new List<Component>();
            foreach (KeyValuePair<Component, string> e in effects) if (!live.Contains(e.Key) || e.Key == null) gone.Add(e.Key);
            foreach (Component e in gone)
            {
                Add("effect released " + effects[e]);
                effects.Remove(e);
            }
            BattleWindow window = WindowManager.get_Instance().FindWindow<BattleWindow>();
            string gauges = window == null ? "" : window.ownGauge.ToString("0.##") + " " + window.otherGauge.ToString("0.##");
            if (gauges != lastGauges)
            {
                lastGauges = gauges;
                if (gauges != "") Add("gauges " + gauges);
            }
            HitCounterLabel counter = (HitCounterLabel)NuvraEngine.Object.FindObjectOfType(typeof(HitCounterLabel));
            int state = counter == null ? HitCounterLabel.Hidden : counter.state;
            if (state != counterState)
            {
                counterState = state;
                Add("hit counter " + state + (counter == null || counter.label == null ? "" : " " + counter.label.text));
            }
        }
    }

    private Recorder recording;

    void LateUpdate() { if (recording != null) recording.Poll(); }

    // One play of the report: from the battle's start to its result.
    private IEnumerator Play(List<string> log, float startAt, bool keepFrames)
    {
        BattleSceneController old = Scene();
        Time.captureFramerate = CaptureRate;
        while (Time.time < startAt) yield return null;
        Time.captureFramerate = 0;
        NuvraEngine.Random.seed = Seed;
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        // The reply and the scene's load come at the machine's pace; once
        // the battle's scene stands, every frame is one step of the capture
        // rate, so the battle's first frame is too however long the load was.
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null && Scene() != old, 60f))
            yield return step;
        Time.captureFramerate = CaptureRate;
        foreach (object step in UntilInPlace(() => Scene() != null && Scene().started, 60f)) yield return step;
        BattleSceneController c = Scene();
        Check(c != null && c.started && Time.time >= startAt && Time.time < startAt + 20f, "the report's battle starts at " + Time.time + " s");
        if (c == null) yield break;
        NuvraEngine.Random.seed = Seed;
        LineTee tee = Log.output as LineTee;
        if (tee == null) Log.output = tee = new LineTee(Log.output);
        recording = new Recorder(c);
        recording.keepFrames = keepFrames;
        tee.listener = recording.OnLogLine;
        BattleWindow window = null;
        foreach (object step in UntilInPlace(() => Application.loadedLevel != SceneLoader.BattleScene
                                                   || ((window = WindowManager.get_Instance().FindWindow<BattleWindow>()) != null && window.resultShown), 120f))
            yield return step;
        Check(window != null && window.resultShown && Time.time < LastEnd, "the battle plays to its result by " + Time.time + " s");
        tee.listener = null;
        log.AddRange(recording.lines);
        Check(recording.numbersOutOfView.Count == 0, "every number over a card lies in the window camera's view"
            + (recording.numbersOutOfView.Count == 0 ? "" : ": not " + string.Join(", ", recording.numbersOutOfView.ToArray())));
        recording = null;
        foreach (object step in UntilInPlace(() => Application.loadedLevel != SceneLoader.BattleScene && Free(), 60f)) yield return step;
        Check(Application.loadedLevel != SceneLoader.BattleScene && Free(), "the battle goes back with the screen free");
    }

    private static int FirstDifference(List<string> a, List<string> b)
    {
        int n = Math.Min(a.Count, b.Count);
        for (int i = 0; i < n; i++) if (a[i] != b[i]) return i;
        return a.Count == b.Count ? -1 : n;
    }

    private static string At(List<string> l, int i) { return i >= 0 && i < l.Count ? l[i] : "(nothing)"; }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        List<string> first = new List<string>(), second = new List<string>();
        yield return StartCoroutine(Play(first, FirstStart, true));
        yield return StartCoroutine(Play(second, SecondStart, false));
        Time.captureFramerate = 0;
        string home = Application.persistentDataPath;
        File.WriteAllText(Path.Combine(home, "replay-1.log"), string.Join("\n", first.ToArray()) + "\n");
        File.WriteAllText(Path.Combine(home, "replay-2.log"), string.Join("\n", second.ToArray()) + "\n");
        int d = FirstDifference(first, second);
        Check(first.Count > 0 && d < 0, "both plays log the same " + first.Count + " lines"
            + (d < 0 ? "" : "; line " + (d + 1) + " is \"" + At(first, d) + "\" then \"" + At(second, d) + "\""));
        string path = Environment.GetEnvironmentVariable("NUVRA_REPLAY_EXPECTED");
        List<string> kept = new List<string>();
        if (path != null && File.Exists(path))
            foreach (string line in File.ReadAllLines(path)) if (line.Length > 0 && !line.StartsWith("#")) kept.Add(line);
        int k = FirstDifference(kept, first);
        Check(kept.Count > 0 && k < 0, "the play logs the kept replay log (" + kept.Count + " lines)"
            + (k < 0 ? "" : "; line " + (k + 1) + " is \"" + At(first, k) + "\" where the kept log has \"" + At(kept, k) + "\", see "
               + Path.Combine(home, "replay-1.log")));
        Finish();
    }
}
