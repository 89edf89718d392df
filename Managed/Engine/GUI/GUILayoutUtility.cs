// Automatic layout of GUILayout controls. A frame runs OnGUI once per event:
// in the layout event every control only declares the room it needs (an
// entry in a tree of groups, Rect(0, 0, 1, 1) back); the end of that event
// measures and places the tree; every later event of the frame makes the
// same calls in the same order and takes, call by call, the rectangles
// computed then. Each script and each window keeps its own tree.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class GUILayoutUtility
    {
        internal sealed class LayoutCache
        {
            // In a stored cache the root of the last layout; in the working
            // cache the innermost open group.
            internal GUILayoutGroup topLevel = new GUILayoutGroup();
            internal Stack layoutGroups = new Stack();
            // The free-floating groups (areas) of the run.
            internal GUILayoutGroup windows = new GUILayoutGroup();

            internal LayoutCache()
            {
                layoutGroups.Push(topLevel);
            }

            internal LayoutCache(LayoutCache other)
            {
                topLevel = other.topLevel;
                layoutGroups = other.layoutGroups;
                windows = other.windows;
            }
        }

        private static readonly Dictionary<int, LayoutCache> storedLayouts = new Dictionary<int, LayoutCache>();
        private static readonly Dictionary<int, LayoutCache> storedWindows = new Dictionary<int, LayoutCache>();
        internal static LayoutCache current = new LayoutCache();
        private static readonly Rect placeholderRect = new Rect(0f, 0f, 1f, 1f);
        private static GUIStyle s_SpaceStyle;

        internal static LayoutCache SelectCache(int id, bool isWindow)
        {
            Dictionary<int, LayoutCache> store = isWindow ? storedWindows : storedLayouts;
            LayoutCache cache;
            if (!store.TryGetValue(id, out cache))
            {
                cache = new LayoutCache();
                store[id] = cache;
            }
            current.topLevel = cache.topLevel;
            current.layoutGroups = cache.layoutGroups;
            current.windows = cache.windows;
            return cache;
        }

        internal static void Begin(int instanceID)
        {
            LayoutCache cache = SelectCache(instanceID, false);
            if (Event.current.type != EventType.Layout)
                return;
            current.topLevel = cache.topLevel = new GUILayoutGroup();
            current.layoutGroups.Clear();
            current.layoutGroups.Push(current.topLevel);
            current.windows = cache.windows = new GUILayoutGroup();
        }

        internal static void BeginWindow(int windowID, GUIStyle style, GUILayoutOption[] options)
        {
            LayoutCache cache = SelectCache(windowID, true);
            if (Event.current.type != EventType.Layout)
                return;
            current.topLevel = cache.topLevel = new GUILayoutGroup();
            current.topLevel.style = style;
            current.topLevel.windowID = windowID;
            if (options != null)
                current.topLevel.ApplyOptions(options);
            current.layoutGroups.Clear();
            current.layoutGroups.Push(current.topLevel);
            current.windows = cache.windows = new GUILayoutGroup();
        }

        internal static void Layout()
        {
            if (current.topLevel.windowID == -1)
            {
                current.topLevel.CalcWidth();
                current.topLevel.SetHorizontal(0f, Math.Min(Screen.width, current.topLevel.maxWidth));
                current.topLevel.CalcHeight();
                current.topLevel.SetVertical(0f, Math.Min(Screen.height, current.topLevel.maxHeight));
            }
            else
            {
                LayoutSingleGroup(current.topLevel);
            }
            LayoutFloatingGroups(current.windows);
        }

        internal static void LayoutHostWindow()
        {
            current.topLevel.CalcWidth();
            current.topLevel.SetHorizontal(0f, Screen.width);
            current.topLevel.CalcHeight();
            current.topLevel.SetVertical(0f, Screen.height);
            LayoutFloatingGroups(current.windows);
        }

        internal static float LayoutForWidth(float width)
        {
            if (current.topLevel == null)
                return 0f;
            if (current.topLevel.windowID != -1)
            {
                LayoutSingleGroup(current.topLevel);
                return 0f;
            }
            current.topLevel.CalcWidth();
            current.topLevel.SetHorizontal(0f, width);
            current.topLevel.CalcHeight();
            current.topLevel.SetVertical(0f, Math.Min(Screen.height, current.topLevel.maxHeight));
            float height = current.topLevel.minHeight;
            LayoutFloatingGroups(current.windows);
            return height;
        }

        internal static void LayoutFloatingGroups(GUILayoutGroup holder)
        {
            foreach (GUILayoutEntry entry in holder.entries)
                LayoutSingleGroup((GUILayoutGroup)entry);
            holder.ResetCursor();
        }

        internal static void LayoutSingleGroup(GUILayoutGroup g)
        {
            if (!g.isWindow)
            {
                float minWidth = g.minWidth;
                float maxWidth = g.maxWidth;
                g.CalcWidth();
                g.SetHorizontal(g.rect.x, Mathf.Clamp(g.maxWidth, minWidth, maxWidth));
                float minHeight = g.minHeight;
                float maxHeight = g.maxHeight;
                g.CalcHeight();
                g.SetVertical(g.rect.y, Mathf.Clamp(g.maxHeight, minHeight, maxHeight));
                return;
            }
            g.CalcWidth();
            Rect windowRect = Internal_GetWindowRect(g.windowID);
            g.SetHorizontal(windowRect.x, Mathf.Clamp(windowRect.width, g.minWidth, g.maxWidth));
            g.CalcHeight();
            g.SetVertical(windowRect.y, Mathf.Clamp(windowRect.height, g.minHeight, g.maxHeight));
            Internal_MoveWindow(g.windowID, g.rect);
        }

        private static GUILayoutGroup CreateGroupOfType(Type type)
        {
            if (!typeof(GUILayoutGroup).IsAssignableFrom(type))
                throw new ArgumentException("A layout group must be a GUILayoutGroup or derive from it.");
            return (GUILayoutGroup)Activator.CreateInstance(type);
        }

        internal static GUILayoutGroup BeginLayoutGroup(GUIStyle style, GUILayoutOption[] options, Type layoutType)
        {
            GUILayoutGroup g;
            EventType type = Event.current.type;
            if (type == EventType.Layout || type == EventType.Used)
            {
                g = CreateGroupOfType(layoutType);
                g.style = style;
                if (options != null)
                    g.ApplyOptions(options);
                current.topLevel.Add(g);
            }
            else
            {
                g = TakeGroup(current.topLevel);
            }
            current.layoutGroups.Push(g);
            current.topLevel = g;
            return g;
        }

        // The group a later event finds where the layout event opened one;
        // anything else means the calls differ between the events.
        private static GUILayoutGroup TakeGroup(GUILayoutGroup holder)
        {
            GUILayoutGroup g = holder.GetNext() as GUILayoutGroup;
            if (g == null)
                throw new ArgumentException("GUILayout: Mismatched LayoutGroup." + Event.current.type);
            g.ResetCursor();
            return g;
        }

        internal static void EndLayoutGroup()
        {
            current.layoutGroups.Pop();
            current.topLevel = (GUILayoutGroup)current.layoutGroups.Peek();
        }

        internal static GUILayoutGroup BeginLayoutArea(GUIStyle style, Type layoutType)
        {
            GUILayoutGroup g;
            EventType type = Event.current.type;
            if (type == EventType.Layout || type == EventType.Used)
            {
                g = CreateGroupOfType(layoutType);
                g.style = style;
                current.windows.Add(g);
            }
            else
            {
                g = TakeGroup(current.windows);
            }
            current.layoutGroups.Push(g);
            current.topLevel = g;
            return g;
        }

        internal static GUILayoutGroup topLevel
        {
            get { return current.topLevel; }
        }

        internal static GUIStyle spaceStyle
        {
            get
            {
                if (s_SpaceStyle == null)
                    s_SpaceStyle = new GUIStyle();
                s_SpaceStyle.stretchWidth = false;
                return s_SpaceStyle;
            }
        }

        public static Rect GetRect(GUIContent content, GUIStyle style)
        {
            return DoGetRect(content, style, null);
        }

        public static Rect GetRect(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetRect(content, style, options);
        }

        public static Rect GetRect(float width, float height)
        {
            return DoGetRect(width, width, height, height, GUIStyle.none, null);
        }

        public static Rect GetRect(float width, float height, GUIStyle style)
        {
            return DoGetRect(width, width, height, height, style, null);
        }

        public static Rect GetRect(float width, float height, params GUILayoutOption[] options)
        {
            return DoGetRect(width, width, height, height, GUIStyle.none, options);
        }

        public static Rect GetRect(float width, float height, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetRect(width, width, height, height, style, options);
        }

        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, GUIStyle.none, null);
        }

        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, style, null);
        }

        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight,
            params GUILayoutOption[] options)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, GUIStyle.none, options);
        }

        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style,
            params GUILayoutOption[] options)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, style, options);
        }

        public static Rect GetAspectRect(float aspect)
        {
            return DoGetAspectRect(aspect, GUIStyle.none, null);
        }

        public static Rect GetAspectRect(float aspect, GUIStyle style)
        {
            return DoGetAspectRect(aspect, style, null);
        }

        public static Rect GetAspectRect(float aspect, params GUILayoutOption[] options)
        {
            return DoGetAspectRect(aspect, GUIStyle.none, options);
        }

        public static Rect GetAspectRect(float aspect, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetAspectRect(aspect, style, options);
        }

        private static Rect DoGetRect(GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            GUIUtility.CheckOnGUI();
            switch (Event.current.type)
            {
                case EventType.Layout:
                    if (style.isHeightDependantOnWidth)
                    {
                        current.topLevel.Add(new GUIWordWrapSizer(style, content, options));
                    }
                    else
                    {
                        Vector2 size = style.CalcSize(content);
                        current.topLevel.Add(new GUILayoutEntry(size.x, size.x, size.y, size.y, style, options));
                    }
                    return placeholderRect;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetNext().rect;
            }
        }

        private static Rect DoGetRect(float minWidth, float maxWidth, float minHeight, float maxHeight,
            GUIStyle style, GUILayoutOption[] options)
        {
            switch (Event.current.type)
            {
                case EventType.Layout:
                    current.topLevel.Add(new GUILayoutEntry(minWidth, maxWidth, minHeight, maxHeight, style, options));
                    return placeholderRect;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetNext().rect;
            }
        }

        private static Rect DoGetAspectRect(float aspect, GUIStyle style, GUILayoutOption[] options)
        {
            switch (Event.current.type)
            {
                case EventType.Layout:
                    current.topLevel.Add(new GUIAspectSizer(aspect, options));
                    return placeholderRect;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetNext().rect;
            }
        }

        public static Rect GetLastRect()
        {
            EventType type = Event.current.type;
            if (type == EventType.Layout || type == EventType.Used)
                return placeholderRect;
            return current.topLevel.GetLastRect();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Rect Internal_GetWindowRect(int windowID);

        private static void Internal_MoveWindow(int windowID, Rect r)
        {
            INTERNAL_CALL_Internal_MoveWindow(windowID, ref r);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_MoveWindow(int windowID, ref Rect r);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Rect GetWindowsBounds();
    }
}
