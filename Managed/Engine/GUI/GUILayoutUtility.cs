// Automatic layout of GUILayout controls. The engine runs each OnGUI twice
// per event: a layout pass, in which every control only states the room it
// needs, then the pass of the event itself, in which every control gets, in
// call order, the rectangle worked out at the end of the layout pass.
//
// Controls stack downwards inside their area (a window's rectangle less its
// padding, or the screen); a horizontal group places its controls side by
// side, the ones that stretch sharing the width the others leave. Between two
// neighbours lies the larger of their facing margins.
using System;
using System.Collections.Generic;

namespace NuvraEngine
{
    internal static class GUILayoutUtility
    {
        private sealed class Entry
        {
            public float width;
            public float height;
            public bool stretchWidth;
            public RectOffset margin;
            // Groups only.
            public List<Entry> children;
            public bool horizontal;
            public Rect rect;
        }

        // Where the code of the current pass is, in a group of entries.
        private sealed class Frame
        {
            public Entry group;
            public int next;
        }

        private const int TopLevelID = -1;
        private static readonly RectOffset s_NoMargin = new RectOffset();

        private static bool s_Layout;
        private static readonly Dictionary<int, Entry> s_Groups = new Dictionary<int, Entry>();
        private static readonly Stack<Frame> s_Frames = new Stack<Frame>();

        internal static void Begin(bool layout)
        {
            s_Layout = layout;
            if (layout)
                s_Groups.Clear();
            s_Frames.Clear();
            OpenArea(TopLevelID, new Rect(0f, 0f, Screen.width, Screen.height));
        }

        internal static void End()
        {
            while (s_Frames.Count > 1)
                s_Frames.Pop();
            CloseArea();
        }

        internal static void BeginWindow(int id, Rect area)
        {
            OpenArea(id, area);
        }

        internal static void EndWindow()
        {
            CloseArea();
        }

        // A window the engine runs outside any script's pass: its own area,
        // laid out when the event is a layout, and the pass's mode back after.
        internal static bool BeginWindowPass(int id, Rect area, bool layout)
        {
            bool saved = s_Layout;
            s_Layout = layout;
            OpenArea(id, area);
            return saved;
        }

        internal static void EndWindowPass(bool saved)
        {
            CloseArea();
            s_Layout = saved;
        }

        private static void OpenArea(int id, Rect area)
        {
            Entry group;
            if (s_Layout)
            {
                group = NewGroup(false);
                group.rect = area;
                s_Groups[id] = group;
            }
            else if (!s_Groups.TryGetValue(id, out group))
            {
                // An area the layout pass did not see gives its controls no room.
                group = NewGroup(false);
            }
            s_Frames.Push(new Frame { group = group });
        }

        private static void CloseArea()
        {
            if (s_Frames.Count == 0)
                return;
            Frame frame = s_Frames.Pop();
            if (s_Layout)
                Place(frame.group, frame.group.rect);
        }

        internal static void BeginHorizontal()
        {
            Entry group;
            if (s_Layout)
            {
                group = NewGroup(true);
                Current().group.children.Add(group);
            }
            else
            {
                group = Next();
                if (group == null || group.children == null)
                    group = NewGroup(true);
            }
            s_Frames.Push(new Frame { group = group });
        }

        internal static void EndHorizontal()
        {
            if (s_Frames.Count > 1)
                s_Frames.Pop();
        }

        // The rectangle of the next control: a placeholder of the stated size
        // in the layout pass, the placed rectangle afterwards (empty for a
        // control the layout pass did not see).
        internal static Rect GetRect(Vector2 size, RectOffset margin, bool stretchWidth)
        {
            if (s_Layout)
            {
                Current().group.children.Add(new Entry {
                    width = size.x, height = size.y, stretchWidth = stretchWidth, margin = margin ?? s_NoMargin });
                return new Rect(0f, 0f, size.x, size.y);
            }
            Entry entry = Next();
            return entry != null ? entry.rect : new Rect(0f, 0f, 0f, 0f);
        }

        internal static void Space(float pixels)
        {
            bool horizontal = Current().group.horizontal;
            GetRect(horizontal ? new Vector2(pixels, 0f) : new Vector2(0f, pixels), s_NoMargin, false);
        }

        private static Entry NewGroup(bool horizontal)
        {
            return new Entry { children = new List<Entry>(), horizontal = horizontal, stretchWidth = true, margin = s_NoMargin };
        }

        private static Frame Current()
        {
            if (s_Frames.Count == 0)
                OpenArea(TopLevelID, new Rect(0f, 0f, Screen.width, Screen.height));
            return s_Frames.Peek();
        }

        private static Entry Next()
        {
            Frame frame = Current();
            List<Entry> children = frame.group.children;
            return frame.next < children.Count ? children[frame.next++] : null;
        }

        private static float HeightOf(Entry entry)
        {
            if (entry.children == null)
                return entry.height;
            float height = 0f;
            if (entry.horizontal)
            {
                foreach (Entry child in entry.children)
                    height = Math.Max(height, HeightOf(child) + child.margin.vertical);
                return height;
            }
            int previousBottom = 0;
            for (int i = 0; i < entry.children.Count; i++)
            {
                Entry child = entry.children[i];
                height += (i == 0 ? child.margin.top : Math.Max(previousBottom, child.margin.top)) + HeightOf(child);
                previousBottom = child.margin.bottom;
            }
            return height + previousBottom;
        }

        private static void Place(Entry group, Rect area)
        {
            if (group.horizontal)
                PlaceSideBySide(group, area);
            else
                PlaceStacked(group, area);
        }

        private static void PlaceStacked(Entry group, Rect area)
        {
            float y = area.y;
            int previousBottom = 0;
            for (int i = 0; i < group.children.Count; i++)
            {
                Entry child = group.children[i];
                y += i == 0 ? child.margin.top : Math.Max(previousBottom, child.margin.top);
                float room = Math.Max(0f, area.width - child.margin.horizontal);
                float width = child.stretchWidth ? room : Math.Min(child.width, room);
                child.rect = new Rect(area.x + child.margin.left, y, width, HeightOf(child));
                if (child.children != null)
                    Place(child, child.rect);
                y += child.rect.height;
                previousBottom = child.margin.bottom;
            }
        }

        private static void PlaceSideBySide(Entry group, Rect area)
        {
            float taken = 0f;
            int stretching = 0;
            int previousRight = 0;
            for (int i = 0; i < group.children.Count; i++)
            {
                Entry child = group.children[i];
                taken += i == 0 ? child.margin.left : Math.Max(previousRight, child.margin.left);
                if (child.stretchWidth)
                    stretching++;
                else
                    taken += child.width;
                previousRight = child.margin.right;
            }
            taken += previousRight;
            float share = stretching > 0 ? Math.Max(0f, area.width - taken) / stretching : 0f;

            float x = area.x;
            previousRight = 0;
            for (int i = 0; i < group.children.Count; i++)
            {
                Entry child = group.children[i];
                x += i == 0 ? child.margin.left : Math.Max(previousRight, child.margin.left);
                float width = child.stretchWidth ? share : child.width;
                child.rect = new Rect(x, area.y + child.margin.top, width, HeightOf(child));
                if (child.children != null)
                    Place(child, child.rect);
                x += width;
                previousRight = child.margin.right;
            }
        }
    }
}
