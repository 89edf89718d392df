// Scenes for the automatic layout and control tests: one OnGUI runs the scene
// selected by name; what it saw goes to a log the test reads.
using System;
using System.Globalization;
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public class LayoutProbe : MonoBehaviour
    {
        public static Action scene;
        // The event's type before the scene could use it.
        public static EventType type;

        void OnGUI()
        {
            type = Event.current.rawType;
            if (scene != null)
                scene();
        }
    }

    public static class GUILayoutCalls
    {
        private static string s_Log = "";
        private static GUIStyle s_Plain;
        private static GUIStyle s_Margin4;
        private static GUIStyle s_Padded;
        private static GUISkin s_Skin;
        private static float s_Value;
        private static Vector2 s_Scroll;
        private static Rect s_WindowRect;

        private static string F(float v) { return v.ToString(CultureInfo.InvariantCulture); }

        private static void Note(string text) { s_Log += text + " "; }

        private static bool Repainting { get { return Event.current.type == EventType.Repaint; } }

        // x:width of a rectangle, on repaint only.
        private static void X(Rect r) { if (Repainting) Note(F(r.x) + ":" + F(r.width)); }

        private static void XY(Rect r)
        {
            if (Repainting)
                Note(F(r.x) + ":" + F(r.width) + ":" + F(r.y) + ":" + F(r.height));
        }

        private static GUIStyle Style(string name, int left, int right, int top, int bottom)
        {
            GUIStyle style = new GUIStyle();
            style.name = name;
            style.stretchWidth = false;
            style.stretchHeight = false;
            style.margin = new RectOffset(left, right, top, bottom);
            return style;
        }

        private static GUIStyle Plain { get { return s_Plain ?? (s_Plain = Style("plain", 0, 0, 0, 0)); } }

        private static GUIStyle Margin4 { get { return s_Margin4 ?? (s_Margin4 = Style("m4", 4, 4, 0, 0)); } }

        private static GUIStyle Padded
        {
            get
            {
                if (s_Padded == null)
                {
                    s_Padded = Style("p2", 0, 0, 0, 0);
                    s_Padded.padding = new RectOffset(2, 2, 0, 0);
                }
                return s_Padded;
            }
        }

        // Widths (min, max), height 10.
        private static Rect R(float min, float max, params GUILayoutOption[] options)
        {
            return GUILayoutUtility.GetRect(min, max, 10f, 10f, Plain, options);
        }

        // The group spacing option, which no public factory makes.
        private static GUILayoutOption Spacing(int pixels)
        {
            Type kind = typeof(GUILayoutOption).GetNestedType("Type", BindingFlags.NonPublic);
            return (GUILayoutOption)Activator.CreateInstance(typeof(GUILayoutOption),
                BindingFlags.NonPublic | BindingFlags.Instance, null,
                new object[] { Enum.ToObject(kind, 13), pixels }, CultureInfo.InvariantCulture);
        }

        public static void Setup()
        {
            new GameObject("layout").AddComponent<LayoutProbe>();
            s_Value = 0f;
            s_Scroll = Vector2.zero;
            s_WindowRect = new Rect(30f, 40f, 120f, 80f);
        }

        public static void Select(string name)
        {
            MethodInfo method = typeof(GUILayoutCalls).GetMethod("Scene" + name, BindingFlags.NonPublic | BindingFlags.Static);
            LayoutProbe.scene = (Action)Delegate.CreateDelegate(typeof(Action), method);
            s_Value = 0f;
            s_Scroll = Vector2.zero;
        }

        public static string TakeLog()
        {
            string text = s_Log.TrimEnd();
            s_Log = "";
            return text;
        }

        // Holds the GUI's repeat clock at a moment, in milliseconds.
        public static void SetClock(int milliseconds)
        {
            FieldInfo field = typeof(SystemClock).GetField("s_FixedTicks", BindingFlags.NonPublic | BindingFlags.Static);
            field.SetValue(null, new DateTime(2026, 1, 1).Ticks + milliseconds * TimeSpan.TicksPerMillisecond);
        }

        public static void ReleaseClock()
        {
            typeof(SystemClock).GetField("s_FixedTicks", BindingFlags.NonPublic | BindingFlags.Static).SetValue(null, 0L);
        }

        // Sizing and placement.
        private static void SceneSplit40()
        {
            GUILayout.BeginHorizontal(GUILayout.Width(40f));
            X(R(10f, 30f));
            X(R(20f, 20f));
            GUILayout.EndHorizontal();
        }

        private static void SceneStretch70()
        {
            GUILayout.BeginHorizontal(GUILayout.Width(70f));
            X(R(10f, 30f, GUILayout.ExpandWidth(true)));
            X(R(20f, 20f, GUILayout.ExpandWidth(false)));
            GUILayout.EndHorizontal();
        }

        private static void SceneCollapsedMargins()
        {
            GUILayout.BeginHorizontal(GUILayout.Width(100f));
            X(GUILayoutUtility.GetRect(10f, 10f, 10f, 10f, Margin4));
            X(GUILayoutUtility.GetRect(10f, 10f, 10f, 10f, Margin4));
            GUILayout.EndHorizontal();
            X(GUILayoutUtility.GetLastRect());
        }

        private static void ScenePaddingAgainstMargin()
        {
            GUILayout.BeginHorizontal(Padded, GUILayout.Width(100f));
            X(GUILayoutUtility.GetRect(10f, 10f, 10f, 10f, Margin4));
            X(GUILayoutUtility.GetRect(10f, 10f, 10f, 10f, Margin4));
            GUILayout.EndHorizontal();
        }

        private static void SceneSpacing5()
        {
            GUILayout.BeginHorizontal(GUILayout.Width(100f), Spacing(5));
            X(R(10f, 10f));
            X(R(10f, 10f));
            X(R(10f, 10f));
            GUILayout.EndHorizontal();
        }

        private static void SceneRoundingAlong()
        {
            GUILayout.BeginHorizontal();
            X(R(12.5f, 12.5f));
            X(R(13.5f, 13.5f));
            X(R(1f, 1f));
            GUILayout.EndHorizontal();
        }

        private static void SceneRoundingAcross()
        {
            GUILayout.BeginVertical(GUILayout.Width(40f));
            XY(GUILayoutUtility.GetRect(12.5f, 12.5f, 12.5f, 12.5f, Plain));
            XY(GUILayoutUtility.GetRect(12.5f, 12.5f, 13.5f, 13.5f, Plain));
            GUILayout.EndVertical();
        }

        private static GUIStyle Bar(string name, float fixedWidth, float fixedHeight)
        {
            GUIStyle style = Style(name, 0, 0, 0, 0);
            style.fixedWidth = fixedWidth;
            style.fixedHeight = fixedHeight;
            return style;
        }

        private static void SceneScroll300In200()
        {
            GUILayout.BeginScrollView(Vector2.zero, false, false, Bar("hbar", 0f, 10f), Bar("vbar", 10f, 0f),
                GUIStyle.none, GUILayout.Width(100f), GUILayout.Height(200f));
            XY(GUILayoutUtility.GetRect(50f, 500f, 300f, 300f, Plain, GUILayout.ExpandWidth(true)));
            GUILayout.EndScrollView();
            XY(GUILayoutUtility.GetLastRect());
        }

        private static void SceneScrollMinimum()
        {
            GUILayout.BeginHorizontal();
            GUILayout.BeginScrollView(Vector2.zero, GUIStyle.none, GUIStyle.none);
            R(80f, 80f);
            GUILayout.EndScrollView();
            X(GUILayoutUtility.GetLastRect());
            GUILayout.BeginScrollView(Vector2.zero, GUIStyle.none, GUIStyle.none, GUILayout.MinWidth(60f));
            R(80f, 80f);
            GUILayout.EndScrollView();
            X(GUILayoutUtility.GetLastRect());
            X(R(1000f, 1000f));
            GUILayout.EndHorizontal();
        }

        // The protocol between events.
        private static void SceneEveryEvent()
        {
            Rect first = R(10f, 10f);
            Rect second = R(20f, 20f);
            Note((int)Event.current.rawType + "=" + F(first.x) + "," + F(first.y) + "," + F(first.width) + "," +
                F(first.height) + "/" + F(second.y) + "," + F(second.width));
        }

        private static void SceneUsedEvent()
        {
            bool down = Event.current.type == EventType.MouseDown;
            Rect first = R(10f, 10f);
            if (Event.current.type == EventType.MouseDown)
                Event.current.Use();
            Rect second = R(20f, 20f);
            GUILayout.BeginVertical();
            Rect inner = R(30f, 30f);
            GUILayout.EndVertical();
            Rect third = R(40f, 40f);
            if (down)
                Note("down " + F(first.width) + " " + F(second.width) + " " + F(inner.width) + " " + F(third.width));
        }

        private static void SceneWideRoot()
        {
            X(R(10f, 5000f, GUILayout.ExpandWidth(true)));
        }

        private static void SceneFixedArea()
        {
            GUILayout.BeginArea(new Rect(10f, 20f, 100f, 50f));
            XY(R(10f, 500f, GUILayout.ExpandWidth(true)));
            GUILayout.EndArea();
            X(R(30f, 30f));
        }

        private static void SceneLayoutWindow()
        {
            s_WindowRect = GUILayout.Window(1, s_WindowRect, WindowBody, "", Plain);
            XY(s_WindowRect);
        }

        private static void WindowBody(int id)
        {
            XY(R(10f, 500f, GUILayout.ExpandWidth(true)));
        }

        private static bool s_Swap;

        public static void Swap(bool swap) { s_Swap = swap; }

        // A button in the layout event where a later event opens a group, or
        // the other way round.
        private static void SceneMismatch()
        {
            bool group = (Event.current.type == EventType.Layout) == s_Swap;
            try
            {
                if (group)
                {
                    GUILayout.BeginVertical();
                    R(30f, 30f);
                    GUILayout.EndVertical();
                }
                else
                {
                    X(R(10f, 10f));
                }
            }
            catch (ArgumentException)
            {
                Note("ArgumentException");
            }
        }

        // Options and sizers.
        private static void SceneOptions()
        {
            X(R(0f, 0f, GUILayout.MaxWidth(50f), GUILayout.MinWidth(80f)));
            X(R(0f, 0f, GUILayout.MinWidth(80f), GUILayout.MaxWidth(50f)));
            X(R(0f, 0f, GUILayout.MinWidth(30f)));
            GUIStyle fixedStretch = Style("fixed", 0, 0, 0, 0);
            fixedStretch.fixedWidth = 20f;
            fixedStretch.stretchWidth = true;
            X(GUILayoutUtility.GetRect(20f, 20f, 10f, 10f, fixedStretch));
            X(GUILayoutUtility.GetRect(20f, 20f, 10f, 10f, fixedStretch, GUILayout.ExpandWidth(true)));
        }

        private static void SceneGrid()
        {
            GUIStyle button = Style("cell", 4, 2, 0, 0);
            button.fixedWidth = 30f;
            button.fixedHeight = 10f;
            GUILayout.SelectionGrid(0, new[] { "a", "b", "c", "d", "e" }, 2, button);
            XY(GUILayoutUtility.GetLastRect());
            GUILayout.SelectionGrid(0, new[] { "a", "b" }, -1, button);
            XY(GUILayoutUtility.GetLastRect());
        }

        private static void SceneSpaces()
        {
            GUILayout.Space(20f);
            XY(GUILayoutUtility.GetLastRect());
            GUILayout.BeginHorizontal(GUILayout.Width(100f));
            GUILayout.Space(20f);
            XY(GUILayoutUtility.GetLastRect());
            GUILayout.FlexibleSpace();
            X(GUILayoutUtility.GetLastRect());
            X(R(10f, 10f));
            GUILayout.EndHorizontal();
        }

        // Controls with explicit rectangles.
        private static GUISkin SegmentSkin()
        {
            if (s_Skin != null)
                return s_Skin;
            s_Skin = ScriptableObject.CreateInstance<GUISkin>();
            s_Skin.customStyles = new[] {
                Style("segleft", 0, 2, 0, 0), Style("segmid", 6, 1, 0, 0), Style("segright", 3, 0, 0, 0),
                Style("troughthumb", 0, 0, 0, 0), Style("troughleftbutton", 0, 0, 0, 0),
                Style("troughrightbutton", 0, 0, 0, 0),
            };
            return s_Skin;
        }

        private static void SceneToolbar()
        {
            GUI.skin = SegmentSkin();
            GUI.Toolbar(new Rect(0f, 0f, 100f, 20f), 0, new[] { "a", "b", "c" }, Style("seg", 0, 0, 0, 0));
        }

        private static void SceneGridRelease()
        {
            int chosen = GUI.SelectionGrid(new Rect(0f, 0f, 100f, 40f), 0, new[] { "a", "b", "c", "d" }, 2, Plain);
            if (LayoutProbe.type == EventType.MouseUp)
                Note(chosen + (GUI.changed ? "+" : ""));
        }

        private static GUIStyle s_Trough;
        private static GUIStyle s_Thumb;

        private static void ScrollbarStyles()
        {
            if (s_Trough != null)
                return;
            s_Trough = Style("trough", 0, 0, 0, 0);
            s_Thumb = Style("thumb", 0, 0, 0, 0);
        }

        private static void NoteValue()
        {
            if (LayoutProbe.type != EventType.Layout)
                Note((int)LayoutProbe.type + "=" + F(s_Value));
        }

        // A scrollbar of 100 over 0..100 with a thumb of 10: one value a pixel.
        private static void ScenePagedScrollbar()
        {
            ScrollbarStyles();
            GUI.skin = SegmentSkin();
            s_Value = GUI.HorizontalScrollbar(new Rect(0f, 0f, 100f, 10f), s_Value, 10f, 0f, 100f, s_Trough);
            NoteValue();
        }

        private static void SceneSlider()
        {
            ScrollbarStyles();
            s_Value = GUI.HorizontalSlider(new Rect(0f, 0f, 100f, 10f), s_Value, 0f, 100f, s_Trough, s_Thumb);
            NoteValue();
        }

        private static void SceneEmptySlider()
        {
            ScrollbarStyles();
            s_Value = GUI.HorizontalSlider(new Rect(10f, 0f, 100f, 10f), 5f, 5f, 5f, s_Trough, s_Thumb);
            if (LayoutProbe.type == EventType.MouseDown)
                Note("hot " + GUIUtility.hotControl);
        }

        private static void SceneRepeatButton()
        {
            bool held = GUI.RepeatButton(new Rect(0f, 0f, 50f, 20f), "r", Plain);
            if (LayoutProbe.type != EventType.Layout)
                Note((int)LayoutProbe.type + "=" + (held ? "1" : "0") + "/" + (GUIUtility.hotControl != 0 ? "hot" : "free"));
        }

        private static int s_ViewCase;

        public static void ViewCase(int index) { s_ViewCase = index; }

        // A 100 x 100 view onto contents of several sizes, with 10-pixel bars.
        private static void SceneBars()
        {
            Rect[] contents = {
                new Rect(0f, 0f, 100f, 100f), new Rect(0f, 0f, 101f, 95f), new Rect(0f, 0f, 101f, 80f),
                new Rect(0f, 0f, 95f, 101f), new Rect(0f, 0f, 80f, 101f),
            };
            s_Scroll = GUI.BeginScrollView(new Rect(0f, 0f, 100f, 100f), new Vector2(5f, 5f), contents[s_ViewCase],
                Bar("hbar", 0f, 10f), Bar("vbar", 10f, 0f));
            GUI.EndScrollView();
            if (Repainting)
                Note(F(s_Scroll.x) + "," + F(s_Scroll.y));
        }

        private static void SceneEndWithoutBegin()
        {
            try
            {
                GUI.EndScrollView();
            }
            catch (InvalidOperationException)
            {
                Note("no scroll view");
            }
            XY(R(10f, 10f));
        }

        private static void SceneWheel()
        {
            s_Scroll = GUI.BeginScrollView(new Rect(0f, 0f, 100f, 100f), s_Scroll, new Rect(0f, 0f, 300f, 300f),
                GUIStyle.none, GUIStyle.none);
            GUI.EndScrollView();
            if (Repainting)
                Note(F(s_Scroll.x) + "," + F(s_Scroll.y));
        }

        // Text fields cut to their maximum length, never inside a surrogate pair.
        private static void SceneTextFields()
        {
            string cut = GUI.TextField(new Rect(0f, 0f, 100f, 20f), "abcdef", 3, Plain);
            string pair = GUI.TextField(new Rect(0f, 20f, 100f, 20f), "ab\ud83d\ude00z", 3, Plain);
            string whole = GUI.TextField(new Rect(0f, 40f, 100f, 20f), "ab\ud83d\ude00z", 4, Plain);
            Note((int)LayoutProbe.type + "=" + cut + "/" + pair.Length + "/" + whole.Length);
        }

        private static bool s_Throw;

        public static void ThrowInWindow(bool value) { s_Throw = value; }

        // Layout groups and the skin around a script's own windows bracket.
        private static void SceneWindowBracket()
        {
            GUI.skin = SegmentSkin();
            GUILayout.BeginHorizontal();
            X(R(10f, 10f));
            GUI.BeginWindows();
            GUILayout.Window(3, new Rect(100f, 100f, 50f, 50f), BracketBody, "", Plain);
            GUI.EndWindows();
            X(R(20f, 20f));
            GUILayout.EndHorizontal();
            if (Repainting)
                Note(GUI.skin == SegmentSkin() ? "skin kept" : "skin leaked");
        }

        private static void BracketBody(int id)
        {
            GUI.skin = null;
            GUILayout.BeginVertical();
            R(5f, 5f);
            if (s_Throw)
                throw new InvalidOperationException("the window failed");
            GUILayout.EndVertical();
        }

        private static void SceneTwoModals()
        {
            Rect first = GUI.ModalWindow(4, new Rect(10f, 10f, 50f, 50f), Empty, "", Plain);
            Rect second = GUI.ModalWindow(5, new Rect(70f, 10f, 50f, 50f), Empty, "", Plain);
            XY(first);
            XY(second);
        }

        private static void Empty(int id)
        {
        }

        // Touch records, the social facade and the reflection helpers.
        public static string TouchArrays()
        {
            iPhoneTouch[] a = iPhoneInput.touches;
            iPhoneTouch[] b = iPhoneInput.touches;
            iPhoneAccelerationEvent[] c = iPhoneInput.accelerationEvents;
            return a.Length + "|" + ReferenceEquals(a, b) + "|" + (c != null) + "|" +
                ReferenceEquals(c, iPhoneInput.accelerationEvents);
        }

        public static string Facade()
        {
            NuvraEngine.SocialPlatforms.SocialFacade.Active = null;
            NuvraEngine.SocialPlatforms.ISocialPlatform first = NuvraEngine.SocialPlatforms.SocialFacade.Active;
            bool same = ReferenceEquals(first, NuvraEngine.SocialPlatforms.SocialFacade.Active);
            NuvraEngine.SocialPlatforms.InMemorySocialPlatform other = new NuvraEngine.SocialPlatforms.InMemorySocialPlatform();
            NuvraEngine.SocialPlatforms.SocialFacade.Active = other;
            bool redirected = ReferenceEquals(NuvraEngine.SocialPlatforms.SocialFacade.localUser, other.localUser);
            NuvraEngine.SocialPlatforms.SocialFacade.Active = null;
            return first.GetType().Name + "|" + same + "|" + redirected;
        }

        public static string Reflection()
        {
            string missing;
            try
            {
                ReflectionHelpers.FindMethod("NoSuchMethod");
                missing = "found";
            }
            catch (InvalidOperationException e)
            {
                missing = e.Message;
            }
            return (ReflectionHelpers.FindType("NuvraEngine.GUI", "NuvraEngine") != null) + "|" +
                (ReflectionHelpers.FindType("NuvraEngine.GUI", "NoSuchAssembly") == null) + "|" +
                ReflectionHelpers.FindMethod("GetLastRect").Name + "|" + missing + "|" +
                ReflectionHelpers.FormatBytes(new byte[7]).Length + "|" +
                ReflectionHelpers.FormatBytes(new byte[] { 1, 2, 3, 4, 5, 6, 0xab, 0xcd, 9 }) + "|" +
                new CountFieldAttribute().value + "," + new CountPairFieldAttribute().second + "|" +
                ReflectionHelpers.Check3(null) + ReflectionHelpers.Check4(null);
        }

        // A layout window of 200 rows of a label and a button, for timing;
        // the managed bytes its repaint allocates go to the log.
        private static long s_Before;
        private static readonly string[] s_Rows = MakeRows();

        private static string[] MakeRows()
        {
            string[] rows = new string[200];
            for (int i = 0; i < rows.Length; i++)
                rows[i] = "row " + i;
            return rows;
        }

        private static void SceneRows200()
        {
            GUILayout.Window(9, new Rect(0f, 0f, 300f, 240f), RowsBody, "", Plain);
        }

        private static long AllocatedBytes()
        {
            MethodInfo counter = typeof(GC).GetMethod("GetAllocatedBytesForCurrentThread");
            return counter != null ? (long)counter.Invoke(null, null) : -1L;
        }

        private static void RowsBody(int id)
        {
            bool repaint = Repainting;
            if (repaint)
                s_Before = AllocatedBytes();
            for (int i = 0; i < s_Rows.Length; i++)
            {
                GUILayout.BeginHorizontal();
                GUILayout.Label(s_Rows[i], Plain);
                GUILayout.Button(s_Rows[i], Plain);
                GUILayout.EndHorizontal();
            }
            if (repaint)
                Note("bytes " + (AllocatedBytes() - s_Before));
        }
    }
}
