// The range and container controls of GUI: sliders and scrollbars (over
// SliderHandler, with stepping buttons on scrollbars), groups that clip and
// move their contents, and scroll views onto a larger content rectangle.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public enum ScaleMode
    {
        StretchToFill = 0,
        ScaleAndCrop = 1,
        ScaleToFit = 2,
    }

    public partial class GUI
    {
        internal sealed class ScrollViewState
        {
            public Rect position;
            public Rect visibleRect;
            public Rect viewRect;
            public Vector2 scrollPosition;
            public bool apply;

            public void ScrollTo(Rect position)
            {
                ScrollTowards(position, float.PositiveInfinity);
            }

            public bool ScrollTowards(Rect position, float maxDelta)
            {
                Vector2 needed = ScrollNeeded(position);
                if (needed.squaredLength < 0.0001f)
                    return false;
                if (maxDelta == 0f)
                    return true;
                if (needed.length > maxDelta)
                    needed = needed.normalized * maxDelta;
                scrollPosition += needed;
                apply = true;
                return true;
            }

            internal Vector2 ScrollNeeded(Rect position)
            {
                Rect visible = visibleRect;
                visible.x += scrollPosition.x;
                visible.y += scrollPosition.y;
                float excess = position.width - visibleRect.width;
                if (excess > 0f)
                {
                    position.width -= excess;
                    position.x += excess * 0.5f;
                }
                excess = position.height - visibleRect.height;
                if (excess > 0f)
                {
                    position.height -= excess;
                    position.y += excess * 0.5f;
                }
                Vector2 needed = Vector2.zero;
                if (position.xMax > visible.xMax)
                    needed.x += position.xMax - visible.xMax;
                else if (position.xMin < visible.xMin)
                    needed.x -= visible.xMin - position.xMin;
                if (position.yMax > visible.yMax)
                    needed.y += position.yMax - visible.yMax;
                else if (position.yMin < visible.yMin)
                    needed.y -= visible.yMin - position.yMin;
                Rect content = viewRect;
                content.width = Mathf.Max(content.width, visibleRect.width);
                content.height = Mathf.Max(content.height, visibleRect.height);
                needed.x = Mathf.Clamp(needed.x, content.xMin - scrollPosition.x,
                    content.xMax - visibleRect.width - scrollPosition.x);
                needed.y = Mathf.Clamp(needed.y, content.yMin - scrollPosition.y,
                    content.yMax - visibleRect.height - scrollPosition.y);
                return needed;
            }
        }

        public static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue)
        {
            return HorizontalSlider(position, value, leftValue, rightValue, skin.horizontalSlider,
                skin.horizontalSliderThumb);
        }

        public static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue,
            GUIStyle slider, GUIStyle thumb)
        {
            return Slider(position, value, 0f, leftValue, rightValue, slider, thumb, true,
                GUIUtility.GetControlID(sliderHint, FocusType.Native, position));
        }

        public static float VerticalSlider(Rect position, float value, float topValue, float bottomValue)
        {
            return VerticalSlider(position, value, topValue, bottomValue, skin.verticalSlider,
                skin.verticalSliderThumb);
        }

        public static float VerticalSlider(Rect position, float value, float topValue, float bottomValue,
            GUIStyle slider, GUIStyle thumb)
        {
            return Slider(position, value, 0f, topValue, bottomValue, slider, thumb, false,
                GUIUtility.GetControlID(sliderHint, FocusType.Native, position));
        }

        public static float Slider(Rect position, float value, float size, float start, float end,
            GUIStyle slider, GUIStyle thumb, bool horiz, int id)
        {
            GUIUtility.CheckOnGUI();
            return new SliderHandler(position, value, size, start, end, slider, thumb, horiz, id).Handle();
        }

        internal static extern bool usePageScrollbars
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InternalRepaintEditorWindow();

        public static float HorizontalScrollbar(Rect position, float value, float size, float leftValue,
            float rightValue)
        {
            GUISkin current = skin;
            return Scroller(position, value, size, leftValue, rightValue, current.horizontalScrollbar,
                current.horizontalScrollbarThumb, current.horizontalScrollbarLeftButton,
                current.horizontalScrollbarRightButton, true);
        }

        public static float HorizontalScrollbar(Rect position, float value, float size, float leftValue,
            float rightValue, GUIStyle style)
        {
            GUISkin current = skin;
            string name = style.name;
            return Scroller(position, value, size, leftValue, rightValue, style,
                current.GetStyle(name + GUISkinStyleKeys.ScrollbarThumb),
                current.GetStyle(name + GUISkinStyleKeys.ScrollbarLeftButton),
                current.GetStyle(name + GUISkinStyleKeys.ScrollbarRightButton), true);
        }

        public static float VerticalScrollbar(Rect position, float value, float size, float topValue,
            float bottomValue)
        {
            GUISkin current = skin;
            return Scroller(position, value, size, topValue, bottomValue, current.verticalScrollbar,
                current.verticalScrollbarThumb, current.verticalScrollbarUpButton,
                current.verticalScrollbarDownButton, false);
        }

        public static float VerticalScrollbar(Rect position, float value, float size, float topValue,
            float bottomValue, GUIStyle style)
        {
            GUISkin current = skin;
            string name = style.name;
            return Scroller(position, value, size, topValue, bottomValue, style,
                current.GetStyle(name + GUISkinStyleKeys.ScrollbarThumb),
                current.GetStyle(name + GUISkinStyleKeys.ScrollbarUpButton),
                current.GetStyle(name + GUISkinStyleKeys.ScrollbarDownButton), false);
        }

        internal static float Scroller(Rect position, float value, float size, float leftValue, float rightValue,
            GUIStyle slider, GUIStyle thumb, GUIStyle leftButton, GUIStyle rightButton, bool horiz)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(sliderHint, FocusType.Passive, position);
            Rect sliderRect;
            Rect minRect;
            Rect maxRect;
            if (horiz)
            {
                sliderRect = new Rect(position.x + leftButton.fixedWidth, position.y,
                    position.width - leftButton.fixedWidth - rightButton.fixedWidth, position.height);
                minRect = new Rect(position.x, position.y, leftButton.fixedWidth, position.height);
                maxRect = new Rect(position.xMax - rightButton.fixedWidth, position.y, rightButton.fixedWidth,
                    position.height);
            }
            else
            {
                sliderRect = new Rect(position.x, position.y + leftButton.fixedHeight, position.width,
                    position.height - leftButton.fixedHeight - rightButton.fixedHeight);
                minRect = new Rect(position.x, position.y, position.width, leftButton.fixedHeight);
                maxRect = new Rect(position.x, position.yMax - rightButton.fixedHeight, position.width,
                    rightButton.fixedHeight);
            }
            value = Slider(sliderRect, value, size, leftValue, rightValue, slider, thumb, horiz, id);
            bool wasMouseUp = Event.current.type == EventType.MouseUp;
            float direction = leftValue < rightValue ? 1f : -1f;
            if (ScrollerRepeatButton(id, minRect, leftButton))
                value -= scrollStepSize * direction;
            if (ScrollerRepeatButton(id, maxRect, rightButton))
                value += scrollStepSize * direction;
            if (wasMouseUp && Event.current.type == EventType.Used)
                scrollControlId = 0;
            if (leftValue < rightValue)
                value = Mathf.Clamp(value, leftValue, rightValue - size);
            else
                value = Mathf.Clamp(value, rightValue, leftValue - size);
            return value;
        }

        // A stepping button of a scrollbar: a step at the press, the next
        // 250 ms later, then one every 30 ms while held.
        internal static bool ScrollerRepeatButton(int scrollerID, Rect rect, GUIStyle style)
        {
            bool step = false;
            if (!DoRepeatButton(rect, GUIContent.none, style, FocusType.Passive))
                return false;
            bool first = scrollControlId != scrollerID;
            scrollControlId = scrollerID;
            DateTime now = SystemClock.now;
            if (first)
            {
                step = true;
                nextScrollStepTime = now.AddMilliseconds(250.0);
            }
            else if (now >= nextScrollStepTime)
            {
                step = true;
                nextScrollStepTime = now.AddMilliseconds(30.0);
            }
            if (Event.current.type == EventType.Repaint)
                InternalRepaintEditorWindow();
            return step;
        }

        public static void BeginGroup(Rect position) { BeginGroup(position, GUIContent.none, GUIStyle.none); }
        public static void BeginGroup(Rect position, string text) { BeginGroup(position, GUIContent.Temp(text), GUIStyle.none); }
        public static void BeginGroup(Rect position, Texture image) { BeginGroup(position, GUIContent.Temp(image), GUIStyle.none); }
        public static void BeginGroup(Rect position, GUIContent content) { BeginGroup(position, content, GUIStyle.none); }
        public static void BeginGroup(Rect position, GUIStyle style) { BeginGroup(position, GUIContent.none, style); }
        public static void BeginGroup(Rect position, string text, GUIStyle style) { BeginGroup(position, GUIContent.Temp(text), style); }
        public static void BeginGroup(Rect position, Texture image, GUIStyle style) { BeginGroup(position, GUIContent.Temp(image), style); }

        // Everything until EndGroup is drawn relative to the group's corner
        // and clipped to it.
        public static void BeginGroup(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(beginGroupHint, FocusType.Passive);
            if (content != GUIContent.none || style != GUIStyle.none)
            {
                Event current = Event.current;
                if (current.type == EventType.Repaint)
                    style.Draw(position, content, id);
                else if (position.Contains(current.mousePosition))
                    GUIUtility.mouseUsed = true;
            }
            GUIClip.Push(position, Vector2.zero, Vector2.zero, false);
        }

        public static void EndGroup()
        {
            GUIClip.Pop();
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect)
        {
            return BeginScrollView(position, scrollPosition, viewRect, false, false, skin.horizontalScrollbar,
                skin.verticalScrollbar, skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect,
            bool alwaysShowHorizontal, bool alwaysShowVertical)
        {
            return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical,
                skin.horizontalScrollbar, skin.verticalScrollbar, skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect,
            GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return BeginScrollView(position, scrollPosition, viewRect, false, false, horizontalScrollbar,
                verticalScrollbar, skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect,
            bool alwaysShowHorizontal, bool alwaysShowVertical, GUIStyle horizontalScrollbar,
            GUIStyle verticalScrollbar)
        {
            return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical,
                horizontalScrollbar, verticalScrollbar, null);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect,
            bool alwaysShowHorizontal, bool alwaysShowVertical, GUIStyle horizontalScrollbar,
            GUIStyle verticalScrollbar, GUIStyle background)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(scrollViewHint, FocusType.Passive);
            ScrollViewState state = (ScrollViewState)GUIUtility.GetStateObject(typeof(ScrollViewState), id);
            if (state.apply)
            {
                scrollPosition = state.scrollPosition;
                state.apply = false;
            }
            state.position = position;
            state.scrollPosition = scrollPosition;
            state.visibleRect = state.viewRect = viewRect;
            state.visibleRect.width = position.width;
            state.visibleRect.height = position.height;
            scrollViewStates.Push(state);
            Rect clipRect = new Rect(position.x, position.y, position.width, position.height);
            Event current = Event.current;
            switch (current.type)
            {
                case EventType.Layout:
                    TakeScrollbarIDs();
                    TakeScrollbarIDs();
                    break;
                case EventType.Used:
                    break;
                default:
                {
                    bool needsHorizontal = alwaysShowHorizontal;
                    bool needsVertical = alwaysShowVertical;
                    if (needsHorizontal || clipRect.width < viewRect.width)
                    {
                        ReserveHorizontal(state, ref clipRect, position, horizontalScrollbar);
                        needsHorizontal = true;
                    }
                    if (needsVertical || clipRect.height < viewRect.height)
                    {
                        float bar = verticalScrollbar.fixedWidth + verticalScrollbar.margin.left;
                        state.visibleRect.width = position.width - bar;
                        clipRect.width -= bar;
                        needsVertical = true;
                        if (!needsHorizontal && clipRect.width < viewRect.width)
                        {
                            ReserveHorizontal(state, ref clipRect, position, horizontalScrollbar);
                            needsHorizontal = true;
                        }
                    }
                    if (current.type == EventType.Repaint && background != null && background != GUIStyle.none)
                    {
                        background.Draw(position, position.Contains(current.mousePosition), false,
                            needsHorizontal && needsVertical, false);
                    }
                    if (needsHorizontal && horizontalScrollbar != GUIStyle.none)
                    {
                        scrollPosition.x = HorizontalScrollbar(
                            new Rect(position.x, position.yMax - horizontalScrollbar.fixedHeight, clipRect.width,
                                horizontalScrollbar.fixedHeight),
                            scrollPosition.x, clipRect.width, 0f, viewRect.width, horizontalScrollbar);
                    }
                    else
                    {
                        TakeScrollbarIDs();
                        scrollPosition.x = horizontalScrollbar == GUIStyle.none
                            ? Mathf.Clamp(scrollPosition.x, 0f, Mathf.Max(viewRect.width - position.width, 0f))
                            : 0f;
                    }
                    if (needsVertical && verticalScrollbar != GUIStyle.none)
                    {
                        scrollPosition.y = VerticalScrollbar(
                            new Rect(clipRect.xMax + verticalScrollbar.margin.left, clipRect.y,
                                verticalScrollbar.fixedWidth, clipRect.height),
                            scrollPosition.y, clipRect.height, 0f, viewRect.height, verticalScrollbar);
                    }
                    else
                    {
                        TakeScrollbarIDs();
                        scrollPosition.y = verticalScrollbar == GUIStyle.none
                            ? Mathf.Clamp(scrollPosition.y, 0f, Mathf.Max(viewRect.height - position.height, 0f))
                            : 0f;
                    }
                    break;
                }
            }
            GUIClip.Push(clipRect,
                new Vector2(Mathf.Round(-scrollPosition.x - viewRect.x), Mathf.Round(-scrollPosition.y - viewRect.y)),
                Vector2.zero, false);
            return scrollPosition;
        }

        private static void ReserveHorizontal(ScrollViewState state, ref Rect clipRect, Rect position,
            GUIStyle horizontalScrollbar)
        {
            float bar = horizontalScrollbar.fixedHeight + horizontalScrollbar.margin.top;
            state.visibleRect.height = position.height - bar;
            clipRect.height -= bar;
        }

        // Keeps the control ids of a scrollbar that is not shown in step.
        private static void TakeScrollbarIDs()
        {
            GUIUtility.GetControlID(sliderHint, FocusType.Passive);
            GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
            GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
        }

        public static void EndScrollView()
        {
            EndScrollView(true);
        }

        public static void EndScrollView(bool handleScrollWheel)
        {
            if (scrollViewStates.Count == 0)
                throw new InvalidOperationException("EndScrollView was called without a matching BeginScrollView.");
            ScrollViewState state = (ScrollViewState)scrollViewStates.Peek();
            GUIUtility.CheckOnGUI();
            GUIClip.Pop();
            scrollViewStates.Pop();
            Event current = Event.current;
            if (handleScrollWheel && current.type == EventType.ScrollWheel &&
                state.position.Contains(current.mousePosition))
            {
                Vector2 delta = current.delta;
                state.scrollPosition.x = Mathf.Clamp(state.scrollPosition.x + delta.x * 20f, 0f,
                    state.viewRect.width - state.visibleRect.width);
                state.scrollPosition.y = Mathf.Clamp(state.scrollPosition.y + delta.y * 20f, 0f,
                    state.viewRect.height - state.visibleRect.height);
                state.apply = true;
                current.Use();
            }
        }

        internal static ScrollViewState GetTopScrollView()
        {
            return scrollViewStates.Count != 0 ? (ScrollViewState)scrollViewStates.Peek() : null;
        }

        public static void ScrollTo(Rect position)
        {
            ScrollViewState top = GetTopScrollView();
            if (top != null)
                top.ScrollTo(position);
        }

        public static bool ScrollTowards(Rect position, float maxDelta)
        {
            ScrollViewState top = GetTopScrollView();
            return top != null && top.ScrollTowards(position, maxDelta);
        }
    }
}
