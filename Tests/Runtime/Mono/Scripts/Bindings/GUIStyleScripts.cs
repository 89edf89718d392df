// Script-side callers for the GUI style, skin and pass-frame tests.
using System;
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class GUIStyleCalls
    {
        // Wrappers: one per state and offset, assignments copy, copies are
        // independent, and a borrowed state outlives a collection.
        public static string Handles()
        {
            GUIStyle style = new GUIStyle();
            GUIStyleState normal = style.normal;
            bool sameWrapper = ReferenceEquals(normal, style.normal);
            GUIStyleState mine = new GUIStyleState();
            mine.textColor = Color.red;
            style.normal = mine;
            mine.textColor = Color.green;
            bool copied = normal.textColor == Color.red && ReferenceEquals(normal, style.normal);

            style.padding = new RectOffset(1, 2, 3, 4);
            GUIStyle copy = new GUIStyle(style);
            copy.padding.left = 9;
            copy.name = "copy";
            bool independent = style.padding.left == 1 && style.name == "";

            RectOffset border = style.border;
            style = null;
            GC.Collect();
            GC.WaitForPendingFinalizers();
            border.left = 5;
            return sameWrapper + "|" + copied + "|" + independent + "|" + border.left + "|" + new RectOffset(1, 2, 3, 4);
        }

        // RectOffset(1, 2, 3, 4) added to and removed from (10, 10, 100, 100).
        public static string Offsets()
        {
            RectOffset offset = new RectOffset(1, 2, 3, 4);
            Rect r = new Rect(10, 10, 100, 100);
            Rect added = offset.Add(r);
            Rect removed = offset.Remove(r);
            return added.x + "," + added.y + "," + added.width + "," + added.height + "|" + removed.x + "," + removed.y + "," +
                removed.width + "," + removed.height + "|" + offset.horizontal + "," + offset.vertical;
        }

        // Screen sizes, line height and the height rule.
        public static string Sizes()
        {
            GUIStyle style = new GUIStyle();
            style.padding = new RectOffset(2, 3, 0, 0);
            Vector2 free = style.CalcScreenSize(new Vector2(10.2f, 5f));
            style.fixedWidth = 40;
            Vector2 fixedSize = style.CalcScreenSize(new Vector2(100f, 5f));
            GUIStyle wrap = new GUIStyle();
            wrap.wordWrap = true;
            bool depends = wrap.isHeightDependantOnWidth;
            wrap.imagePosition = ImagePosition.ImageOnly;
            bool imageOnly = wrap.isHeightDependantOnWidth;
            wrap.imagePosition = ImagePosition.ImageLeft;
            wrap.fixedHeight = 3;
            bool fixedHeight = wrap.isHeightDependantOnWidth;
            return free.x + "," + free.y + "|" + fixedSize.x + "|" + depends + "," + imageOnly + "," + fixedHeight;
        }

        // Measuring without text: an empty content is one line high, fixed
        // sizes are returned as they are.
        public static string Measure()
        {
            GUIStyle style = new GUIStyle();
            style.padding = new RectOffset(4, 4, 2, 2);
            Vector2 empty = style.CalcSize(GUIContent.none);
            style.fixedWidth = 50;
            style.fixedHeight = 20;
            Vector2 fixedSize = style.CalcSize(new GUIContent("anything"));
            float minW, maxW;
            style.CalcMinMaxWidth(new GUIContent("anything"), out minW, out maxW);
            return (empty.y == style.lineHeight + 4) + "|" + empty.x + "|" + fixedSize.x + "," + fixedSize.y + "|" + minW + "," + maxW;
        }

        // Skin look-ups.
        public static string Skin()
        {
            GUISkin skin = ScriptableObject.CreateInstance<GUISkin>();
            GUIStyle heading = new GUIStyle();
            heading.name = "Heading";
            GUIStyle unnamed = new GUIStyle();
            GUIStyle shadow = new GUIStyle();
            shadow.name = "BUTTON";
            skin.customStyles = new GUIStyle[] { heading, unnamed, null, shadow };
            int count = 0;
            bool allNamed = true;
            foreach (GUIStyle s in new GUIStyle[] { skin.box, skin.button, skin.toggle, skin.label, skin.textField, skin.textArea,
                skin.window, skin.horizontalSlider, skin.horizontalSliderThumb, skin.verticalSlider, skin.verticalSliderThumb,
                skin.horizontalScrollbar, skin.horizontalScrollbarThumb, skin.horizontalScrollbarLeftButton,
                skin.horizontalScrollbarRightButton, skin.verticalScrollbar, skin.verticalScrollbarThumb,
                skin.verticalScrollbarUpButton, skin.verticalScrollbarDownButton, skin.scrollView })
            {
                if (s != null)
                    ++count;
                if (s == null || skin.FindStyle(s.name) != s && s != skin.button)
                    allNamed = false;
            }
            bool caseless = skin.FindStyle("heading") == heading;
            bool empty = skin.FindStyle("") == unnamed;
            bool overwritten = skin.FindStyle("button") == shadow;
            GUIStyle missing1 = skin.GetStyle("nothing");
            GUIStyle missing2 = skin.GetStyle("nothing");
            bool red = ReferenceEquals(missing1, missing2) && missing1.normal.textColor == Color.red;
            NuvraEngine.Object.DestroyImmediate(skin);
            GUIStyle afterDestroy = skin.FindStyle("box");
            return count + "|" + allNamed + "|" + caseless + "|" + empty + "|" + overwritten + "|" + red + "|" + (afterDestroy == null);
        }

        private static object Private(string method, params object[] arguments)
        {
            MethodInfo m = typeof(GUIUtility).GetMethod(method, BindingFlags.NonPublic | BindingFlags.Static);
            return m.Invoke(null, arguments);
        }

        // EndGUIFromException over null, one and two levels of wrapping, and
        // another exception.
        public static string EndFromException()
        {
            Exception exit = new ExitGUIException();
            return Private("EndGUIFromException", new object[] { null }) + "|" +
                Private("EndGUIFromException", exit) + "|" +
                Private("EndGUIFromException", new Exception("outer", exit)) + "|" +
                Private("EndGUIFromException", new Exception("outer", new Exception("middle", exit))) + "|" +
                Private("EndGUIFromException", new InvalidOperationException());
        }

        // Outside a pass: control ids come fresh from the counter, the skin
        // cannot be read, and tooltips read "" and null.
        public static string OutsideAPass()
        {
            int a = GUIUtility.GetControlID(FocusType.Passive);
            int b = GUIUtility.GetControlID(new GUIContent(""), FocusType.Passive);
            int p = GUIUtility.GetPermanentControlID();
            string skin;
            try
            {
                GUISkin s = GUI.skin;
                skin = "read " + (s != null);
            }
            catch (ArgumentException)
            {
                skin = "refused";
            }
            string tooltip = GUI.tooltip;
            string mouse = (string)typeof(GUI).GetProperty("mouseTooltip", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null, null);
            GUI.tooltip = "tip";
            string mouseAfter = (string)typeof(GUI).GetProperty("mouseTooltip", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null, null);
            return (b == a + 1) + "|" + (p == b + 1) + "|" + skin + "|'" + tooltip + "'|" + (mouse == null) + "|" + GUI.tooltip + "|" + mouseAfter;
        }

        // Focus by name: an unknown name leaves nothing focused.
        public static string FocusByName()
        {
            GUI.FocusControl("nobody");
            return "'" + GUI.GetNameOfFocusedControl() + "'|" + GUIUtility.keyboardControl;
        }

        // Rotation and scaling about a pivot compose onto the matrix before them.
        public static string Pivots()
        {
            GUI.matrix = Matrix4x4.identity;
            GUIUtility.ScaleAroundPivot(new Vector2(2f, 2f), new Vector2(10f, 10f));
            Vector3 p = GUI.matrix.TransformPoint(new Vector3(20f, 10f, 0f));
            Rect r = GUIUtility.ScreenToGUIRect(new Rect(30f, 10f, 7f, 8f));
            GUI.matrix = Matrix4x4.identity;
            return p.x + "," + p.y + "|" + r.x + "," + r.y + "," + r.width + "," + r.height;
        }
    }
}
