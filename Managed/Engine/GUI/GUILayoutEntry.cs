// The tree automatic layout builds in a layout event: entries (one per
// control) and groups (one per horizontal, vertical, scroll-view, area or
// window group), with the options scripts give to override their sizes. A
// group's passes first ask their children, then hand out the room they got.
using System;
using System.Collections.Generic;
using System.Text;

namespace NuvraEngine
{
    public sealed class GUILayoutOption
    {
        internal enum Type
        {
            fixedWidth = 0,
            fixedHeight = 1,
            minWidth = 2,
            maxWidth = 3,
            minHeight = 4,
            maxHeight = 5,
            stretchWidth = 6,
            stretchHeight = 7,
            alignStart = 8,
            alignMiddle = 9,
            alignEnd = 10,
            alignJustify = 11,
            equalSize = 12,
            spacing = 13,
        }

        internal Type type;
        internal object value;

        internal GUILayoutOption(Type type, object value)
        {
            this.type = type;
            this.value = value;
        }
    }

    internal class GUILayoutEntry
    {
        public float minWidth;
        public float maxWidth;
        public float minHeight;
        public float maxHeight;
        public Rect rect = new Rect(0f, 0f, 0f, 0f);
        public int stretchWidth;
        public int stretchHeight;
        private GUIStyle m_Style = GUIStyle.none;

        internal static Rect placeholderRect = new Rect(0f, 0f, 1f, 1f);
        protected static int indent;

        public GUILayoutEntry(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style)
        {
            this.minWidth = minWidth;
            this.maxWidth = maxWidth;
            this.minHeight = minHeight;
            this.maxHeight = maxHeight;
            this.style = style ?? GUIStyle.none;
        }

        public GUILayoutEntry(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style,
            GUILayoutOption[] options)
            : this(minWidth, maxWidth, minHeight, maxHeight, style)
        {
            ApplyOptions(options);
        }

        public GUIStyle style
        {
            get { return m_Style; }
            set
            {
                m_Style = value;
                ApplyStyleSettings(value);
            }
        }

        public virtual RectOffset margin
        {
            get { return style.margin; }
        }

        public virtual void CalcWidth()
        {
        }

        public virtual void CalcHeight()
        {
        }

        public virtual void SetHorizontal(float x, float width)
        {
            rect.x = x;
            rect.width = width;
        }

        public virtual void SetVertical(float y, float height)
        {
            rect.y = y;
            rect.height = height;
        }

        protected virtual void ApplyStyleSettings(GUIStyle style)
        {
            stretchWidth = style.fixedWidth == 0f && style.stretchWidth ? 1 : 0;
            stretchHeight = style.fixedHeight == 0f && style.stretchHeight ? 1 : 0;
            m_Style = style;
        }

        public virtual void ApplyOptions(GUILayoutOption[] options)
        {
            if (options == null)
                return;
            foreach (GUILayoutOption option in options)
            {
                switch (option.type)
                {
                    case GUILayoutOption.Type.fixedWidth:
                        minWidth = maxWidth = (float)option.value;
                        stretchWidth = 0;
                        break;
                    case GUILayoutOption.Type.fixedHeight:
                        minHeight = maxHeight = (float)option.value;
                        stretchHeight = 0;
                        break;
                    case GUILayoutOption.Type.minWidth:
                        minWidth = (float)option.value;
                        if (maxWidth < minWidth)
                            maxWidth = minWidth;
                        break;
                    case GUILayoutOption.Type.maxWidth:
                        maxWidth = (float)option.value;
                        if (minWidth > maxWidth)
                            minWidth = maxWidth;
                        stretchWidth = 0;
                        break;
                    case GUILayoutOption.Type.minHeight:
                        minHeight = (float)option.value;
                        if (maxHeight < minHeight)
                            maxHeight = minHeight;
                        break;
                    case GUILayoutOption.Type.maxHeight:
                        maxHeight = (float)option.value;
                        if (minHeight > maxHeight)
                            minHeight = maxHeight;
                        stretchHeight = 0;
                        break;
                    case GUILayoutOption.Type.stretchWidth:
                        stretchWidth = (int)option.value;
                        break;
                    case GUILayoutOption.Type.stretchHeight:
                        stretchHeight = (int)option.value;
                        break;
                }
            }
            if (maxWidth != 0f && maxWidth < minWidth)
                maxWidth = minWidth;
            if (maxHeight != 0f && maxHeight < minHeight)
                maxHeight = minHeight;
        }

        public override string ToString()
        {
            StringBuilder text = new StringBuilder();
            for (int i = 0; i < indent; i++)
                text.Append(' ');
            text.Append(string.Format(System.Globalization.CultureInfo.InvariantCulture,
                "{0}-{1} ({2}, {3} - {4}, {5}) - W: {6}-{7}{8}, H: {9}-{10}{11}",
                style != null ? style.name : "NULL", GetType().Name, rect.x, rect.x + rect.width, rect.y,
                rect.y + rect.height, minWidth, maxWidth, stretchWidth != 0 ? "+" : "", minHeight, maxHeight,
                stretchHeight != 0 ? "+" : ""));
            return text.ToString();
        }
    }

    internal class GUILayoutGroup : GUILayoutEntry
    {
        public List<GUILayoutEntry> entries = new List<GUILayoutEntry>();
        public bool isVertical = true;
        public bool resetCoords;
        public float spacing;
        public bool isWindow;
        public int windowID = -1;
        public int cursor;
        public int stretchableCountX = 100;
        public int stretchableCountY = 100;
        // Height options keep the children's left and right margins inside
        // in the width pass; width options do the same crosswise.
        public bool horizontalMarginsInside;
        public bool verticalMarginsInside;
        public float childMinWidth = 100f;
        public float childMaxWidth = 100f;
        public float childMinHeight = 100f;
        public float childMaxHeight = 100f;
        private readonly RectOffset m_Margin = new RectOffset();

        public GUILayoutGroup()
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
        }

        public GUILayoutGroup(GUIStyle style, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, style)
        {
            if (options != null)
                ApplyOptions(options);
            CopyMargin(style);
        }

        public override RectOffset margin
        {
            get { return m_Margin; }
        }


        private void CopyMargin(GUIStyle style)
        {
            RectOffset from = style.margin;
            m_Margin.left = from.left;
            m_Margin.right = from.right;
            m_Margin.top = from.top;
            m_Margin.bottom = from.bottom;
        }

        public override void ApplyOptions(GUILayoutOption[] options)
        {
            if (options == null)
                return;
            base.ApplyOptions(options);
            foreach (GUILayoutOption option in options)
            {
                switch (option.type)
                {
                    case GUILayoutOption.Type.fixedWidth:
                    case GUILayoutOption.Type.minWidth:
                    case GUILayoutOption.Type.maxWidth:
                        verticalMarginsInside = true;
                        break;
                    case GUILayoutOption.Type.fixedHeight:
                    case GUILayoutOption.Type.minHeight:
                    case GUILayoutOption.Type.maxHeight:
                        horizontalMarginsInside = true;
                        break;
                    case GUILayoutOption.Type.spacing:
                        spacing = (int)option.value;
                        break;
                }
            }
        }

        protected override void ApplyStyleSettings(GUIStyle style)
        {
            base.ApplyStyleSettings(style);
            CopyMargin(style);
        }

        public void ResetCursor()
        {
            cursor = 0;
        }

        public Rect PeekNext()
        {
            if (cursor < entries.Count)
                return entries[cursor].rect;
            throw OutOfEntries();
        }

        public GUILayoutEntry GetNext()
        {
            if (cursor < entries.Count)
                return entries[cursor++];
            throw OutOfEntries();
        }

        private ArgumentException OutOfEntries()
        {
            return new ArgumentException("Getting control " + cursor + "'s position in a group with only " +
                entries.Count + " controls when doing " + Event.current.rawType +
                "\nAborting");
        }

        public Rect GetLastRect()
        {
            if (cursor == 0)
            {
                Debug.LogError("You cannot call GetLast immediately after beginning a group.");
                return placeholderRect;
            }
            if (cursor <= entries.Count)
                return entries[cursor - 1].rect;
            Debug.LogError("Getting control " + cursor + "'s position in a group with only " + entries.Count +
                " controls when doing " + Event.current.type);
            return placeholderRect;
        }

        public void Add(GUILayoutEntry e)
        {
            entries.Add(e);
        }

        private static bool IsSpace(GUILayoutEntry entry)
        {
            return ReferenceEquals(entry.style, GUILayoutUtility.spaceStyle);
        }

        private bool HasStyleNone
        {
            get { return ReferenceEquals(style, GUIStyle.none); }
        }

        public override void CalcWidth()
        {
            RectOffset padding = style.padding;
            if (entries.Count == 0)
            {
                maxWidth = minWidth = padding.horizontal;
                return;
            }
            int leftMargin = 0;
            int rightMargin = 0;
            childMinWidth = 0f;
            childMaxWidth = 0f;
            stretchableCountX = 0;
            bool first = true;
            if (isVertical)
            {
                foreach (GUILayoutEntry child in entries)
                {
                    child.CalcWidth();
                    RectOffset m = child.margin;
                    if (!IsSpace(child))
                    {
                        if (!first)
                        {
                            leftMargin = Math.Min(m.left, leftMargin);
                            rightMargin = Math.Min(m.right, rightMargin);
                        }
                        else
                        {
                            leftMargin = m.left;
                            rightMargin = m.right;
                            first = false;
                        }
                        childMinWidth = Math.Max(child.minWidth + m.horizontal, childMinWidth);
                        childMaxWidth = Math.Max(child.maxWidth + m.horizontal, childMaxWidth);
                    }
                    stretchableCountX += child.stretchWidth;
                }
                childMinWidth -= leftMargin + rightMargin;
                childMaxWidth -= leftMargin + rightMargin;
            }
            else
            {
                int lastMargin = 0;
                foreach (GUILayoutEntry child in entries)
                {
                    child.CalcWidth();
                    RectOffset m = child.margin;
                    if (!IsSpace(child))
                    {
                        int gap;
                        if (!first)
                            gap = Math.Max(lastMargin, m.left);
                        else
                        {
                            gap = 0;
                            first = false;
                        }
                        childMinWidth += child.minWidth + spacing + gap;
                        childMaxWidth += child.maxWidth + spacing + gap;
                        lastMargin = m.right;
                        stretchableCountX += child.stretchWidth;
                    }
                    else
                    {
                        childMinWidth += child.minWidth;
                        childMaxWidth += child.maxWidth;
                        stretchableCountX += child.stretchWidth;
                    }
                }
                childMinWidth -= spacing;
                childMaxWidth -= spacing;
                leftMargin = entries[0].margin.left;
                rightMargin = lastMargin;
            }
            float leftPad;
            float rightPad;
            if (HasStyleNone && !horizontalMarginsInside)
            {
                m_Margin.left = leftMargin;
                m_Margin.right = rightMargin;
                leftPad = rightPad = 0f;
            }
            else
            {
                leftPad = Math.Max(padding.left, leftMargin);
                rightPad = Math.Max(padding.right, rightMargin);
            }
            minWidth = Math.Max(minWidth, childMinWidth + leftPad + rightPad);
            if (maxWidth == 0f)
            {
                stretchWidth += stretchableCountX + (style.stretchWidth ? 1 : 0);
                maxWidth = childMaxWidth + leftPad + rightPad;
            }
            else
            {
                stretchWidth = 0;
            }
            maxWidth = Math.Max(maxWidth, minWidth);
            float fixedWidth = style.fixedWidth;
            if (fixedWidth != 0f)
            {
                maxWidth = minWidth = fixedWidth;
                stretchWidth = 0;
            }
        }

        public override void CalcHeight()
        {
            RectOffset padding = style.padding;
            if (entries.Count == 0)
            {
                maxHeight = minHeight = padding.vertical;
                return;
            }
            int topMargin = 0;
            int bottomMargin = 0;
            childMinHeight = 0f;
            childMaxHeight = 0f;
            stretchableCountY = 0;
            bool first = true;
            if (isVertical)
            {
                int lastMargin = 0;
                foreach (GUILayoutEntry child in entries)
                {
                    child.CalcHeight();
                    RectOffset m = child.margin;
                    if (!IsSpace(child))
                    {
                        int gap;
                        if (!first)
                            gap = Math.Max(lastMargin, m.top);
                        else
                        {
                            gap = 0;
                            first = false;
                        }
                        childMinHeight += child.minHeight + spacing + gap;
                        childMaxHeight += child.maxHeight + spacing + gap;
                        lastMargin = m.bottom;
                        stretchableCountY += child.stretchHeight;
                    }
                    else
                    {
                        childMinHeight += child.minHeight;
                        childMaxHeight += child.maxHeight;
                        stretchableCountY += child.stretchHeight;
                    }
                }
                childMinHeight -= spacing;
                childMaxHeight -= spacing;
                topMargin = entries[0].margin.top;
                bottomMargin = lastMargin;
            }
            else
            {
                foreach (GUILayoutEntry child in entries)
                {
                    child.CalcHeight();
                    RectOffset m = child.margin;
                    if (!IsSpace(child))
                    {
                        if (!first)
                        {
                            topMargin = Math.Min(m.top, topMargin);
                            bottomMargin = Math.Min(m.bottom, bottomMargin);
                        }
                        else
                        {
                            topMargin = m.top;
                            bottomMargin = m.bottom;
                            first = false;
                        }
                        childMinHeight = Math.Max(child.minHeight, childMinHeight);
                        childMaxHeight = Math.Max(child.maxHeight, childMaxHeight);
                    }
                    stretchableCountY += child.stretchHeight;
                }
            }
            float topPad;
            float bottomPad;
            if (HasStyleNone && !verticalMarginsInside)
            {
                m_Margin.top = topMargin;
                m_Margin.bottom = bottomMargin;
                topPad = bottomPad = 0f;
            }
            else
            {
                topPad = Math.Max(padding.top, topMargin);
                bottomPad = Math.Max(padding.bottom, bottomMargin);
            }
            minHeight = Math.Max(minHeight, childMinHeight + topPad + bottomPad);
            if (maxHeight == 0f)
            {
                stretchHeight += stretchableCountY + (style.stretchHeight ? 1 : 0);
                maxHeight = childMaxHeight + topPad + bottomPad;
            }
            else
            {
                stretchHeight = 0;
            }
            maxHeight = Math.Max(maxHeight, minHeight);
            float fixedHeight = style.fixedHeight;
            if (fixedHeight != 0f)
            {
                maxHeight = minHeight = fixedHeight;
                stretchHeight = 0;
            }
        }

        public override void SetHorizontal(float x, float width)
        {
            base.SetHorizontal(x, width);
            if (resetCoords)
                x = 0f;
            RectOffset padding = style.padding;
            if (isVertical)
            {
                if (HasStyleNone)
                {
                    float left = x - margin.left;
                    float full = width + margin.horizontal;
                    foreach (GUILayoutEntry child in entries)
                    {
                        RectOffset m = child.margin;
                        PlaceAcross(child, left + m.left, full - m.horizontal);
                    }
                }
                else
                {
                    foreach (GUILayoutEntry child in entries)
                    {
                        RectOffset m = child.margin;
                        float ml = Math.Max(m.left, padding.left);
                        PlaceAcross(child, x + ml, width - Math.Max(m.right, padding.right) - ml);
                    }
                }
                return;
            }
            if (!HasStyleNone)
            {
                float leftPad = padding.left;
                float rightPad = padding.right;
                if (entries.Count != 0)
                {
                    leftPad = Math.Max(leftPad, entries[0].margin.left);
                    rightPad = Math.Max(rightPad, entries[entries.Count - 1].margin.right);
                }
                x += leftPad;
                width -= rightPad + leftPad;
            }
            float avail = width - spacing * (entries.Count - 1);
            float t = 0f;
            if (childMinWidth != childMaxWidth)
                t = Mathf.Clamp((avail - childMinWidth) / (childMaxWidth - childMinWidth), 0f, 1f);
            float extra = 0f;
            if (avail > childMaxWidth && stretchableCountX > 0)
                extra = (avail - childMaxWidth) / stretchableCountX;
            int lastMargin = 0;
            bool first = true;
            foreach (GUILayoutEntry child in entries)
            {
                float w = Mathf.Lerp(child.minWidth, child.maxWidth, t) + extra * child.stretchWidth;
                if (!IsSpace(child))
                {
                    int gap = child.margin.left;
                    if (first)
                    {
                        gap = 0;
                        first = false;
                    }
                    x += Math.Max(lastMargin, gap);
                    lastMargin = child.margin.right;
                }
                child.SetHorizontal(Mathf.Round(x), Mathf.Round(w));
                x += w + spacing;
            }
        }

        private static void PlaceAcross(GUILayoutEntry child, float x, float width)
        {
            if (child.stretchWidth != 0)
                child.SetHorizontal(x, width);
            else
                child.SetHorizontal(x, Mathf.Clamp(width, child.minWidth, child.maxWidth));
        }

        private static void PlaceAlong(GUILayoutEntry child, float y, float height)
        {
            if (child.stretchHeight != 0)
                child.SetVertical(y, height);
            else
                child.SetVertical(y, Mathf.Clamp(height, child.minHeight, child.maxHeight));
        }

        public override void SetVertical(float y, float height)
        {
            base.SetVertical(y, height);
            if (entries.Count == 0)
                return;
            if (resetCoords)
                y = 0f;
            RectOffset padding = style.padding;
            if (!isVertical)
            {
                if (HasStyleNone)
                {
                    float top = y - margin.top;
                    float full = height + margin.vertical;
                    foreach (GUILayoutEntry child in entries)
                    {
                        RectOffset m = child.margin;
                        PlaceAlong(child, top + m.top, full - m.vertical);
                    }
                }
                else
                {
                    foreach (GUILayoutEntry child in entries)
                    {
                        RectOffset m = child.margin;
                        float mt = Math.Max(m.top, padding.top);
                        PlaceAlong(child, y + mt, height - Math.Max(m.bottom, padding.bottom) - mt);
                    }
                }
                return;
            }
            if (!HasStyleNone)
            {
                float topPad = Math.Max(padding.top, entries[0].margin.top);
                float bottomPad = Math.Max(padding.bottom, entries[entries.Count - 1].margin.bottom);
                y += topPad;
                height -= bottomPad + topPad;
            }
            float avail = height - spacing * (entries.Count - 1);
            float t = 0f;
            if (childMinHeight != childMaxHeight)
                t = Mathf.Clamp((avail - childMinHeight) / (childMaxHeight - childMinHeight), 0f, 1f);
            float extra = 0f;
            if (avail > childMaxHeight && stretchableCountY > 0)
                extra = (avail - childMaxHeight) / stretchableCountY;
            int lastMargin = 0;
            bool first = true;
            foreach (GUILayoutEntry child in entries)
            {
                float h = Mathf.Lerp(child.minHeight, child.maxHeight, t) + extra * child.stretchHeight;
                if (!IsSpace(child))
                {
                    int gap = child.margin.top;
                    if (first)
                    {
                        gap = 0;
                        first = false;
                    }
                    y += Math.Max(lastMargin, gap);
                    lastMargin = child.margin.bottom;
                }
                child.SetVertical(Mathf.Round(y), Mathf.Round(h));
                y += h + spacing;
            }
        }

        public override string ToString()
        {
            StringBuilder text = new StringBuilder();
            text.Append(base.ToString()).Append(" [").Append(childMinHeight).Append("]{\n");
            int saved = indent;
            indent += 4;
            foreach (GUILayoutEntry child in entries)
                text.Append(child).Append('\n');
            indent = saved;
            for (int i = 0; i < indent; i++)
                text.Append(' ');
            text.Append('}');
            return text.ToString();
        }
    }

    // A group whose content may be larger than its view: the passes measure
    // the content alone, then place it at its own size when it does not fit.
    internal sealed class GUIScrollGroup : GUILayoutGroup
    {
        public float calcMinWidth;
        public float calcMaxWidth;
        public float calcMinHeight;
        public float calcMaxHeight;
        public float clientWidth;
        public float clientHeight;
        public bool allowHorizontalScroll = true;
        public bool allowVerticalScroll = true;
        public bool needsHorizontalScrollbar;
        public bool needsVerticalScrollbar;
        public GUIStyle horizontalScrollbar;
        public GUIStyle verticalScrollbar;

        private const float kMinimumView = 32f;

        public override void CalcWidth()
        {
            float givenMin = minWidth;
            float givenMax = maxWidth;
            if (allowHorizontalScroll)
            {
                minWidth = 0f;
                maxWidth = 0f;
            }
            base.CalcWidth();
            calcMinWidth = minWidth;
            calcMaxWidth = maxWidth;
            if (!allowHorizontalScroll)
                return;
            if (minWidth > kMinimumView)
                minWidth = kMinimumView;
            if (givenMin != 0f)
                minWidth = givenMin;
            if (givenMax != 0f)
            {
                maxWidth = givenMax;
                stretchWidth = 0;
            }
        }

        public override void SetHorizontal(float x, float width)
        {
            float clientW = needsVerticalScrollbar
                ? width - verticalScrollbar.fixedWidth - verticalScrollbar.margin.left
                : width;
            if (allowHorizontalScroll && clientW < calcMinWidth)
            {
                needsHorizontalScrollbar = true;
                minWidth = calcMinWidth;
                maxWidth = calcMaxWidth;
                base.SetHorizontal(x, calcMinWidth);
                rect.width = width;
                clientWidth = calcMinWidth;
                return;
            }
            needsHorizontalScrollbar = false;
            if (allowHorizontalScroll)
            {
                minWidth = calcMinWidth;
                maxWidth = calcMaxWidth;
            }
            base.SetHorizontal(x, clientW);
            rect.width = width;
            clientWidth = clientW;
        }

        public override void CalcHeight()
        {
            float givenMin = minHeight;
            float givenMax = maxHeight;
            if (allowVerticalScroll)
            {
                minHeight = 0f;
                maxHeight = 0f;
            }
            base.CalcHeight();
            calcMinHeight = minHeight;
            calcMaxHeight = maxHeight;
            if (needsHorizontalScrollbar)
            {
                float bar = horizontalScrollbar.fixedHeight + horizontalScrollbar.margin.top;
                minHeight += bar;
                maxHeight += bar;
            }
            if (!allowVerticalScroll)
                return;
            if (minHeight > kMinimumView)
                minHeight = kMinimumView;
            if (givenMin != 0f)
                minHeight = givenMin;
            if (givenMax != 0f)
            {
                maxHeight = givenMax;
                stretchHeight = 0;
            }
        }

        public override void SetVertical(float y, float height)
        {
            float clientH = height;
            if (needsHorizontalScrollbar)
                clientH -= horizontalScrollbar.fixedHeight + horizontalScrollbar.margin.top;
            if (allowVerticalScroll && clientH < calcMinHeight)
            {
                if (!needsHorizontalScrollbar && !needsVerticalScrollbar)
                {
                    // A vertical bar appears now and takes its width from
                    // the content.
                    clientWidth = rect.width - verticalScrollbar.fixedWidth - verticalScrollbar.margin.left;
                    if (clientWidth < calcMinWidth)
                        clientWidth = calcMinWidth;
                    float outerWidth = rect.width;
                    SetHorizontal(rect.x, clientWidth);
                    CalcHeight();
                    rect.width = outerWidth;
                }
                float savedMin = minHeight;
                float savedMax = maxHeight;
                minHeight = calcMinHeight;
                maxHeight = calcMaxHeight;
                base.SetVertical(y, calcMinHeight);
                minHeight = savedMin;
                maxHeight = savedMax;
                rect.height = height;
                clientHeight = calcMinHeight;
                return;
            }
            if (allowVerticalScroll)
            {
                minHeight = calcMinHeight;
                maxHeight = calcMaxHeight;
            }
            base.SetVertical(y, clientH);
            rect.height = height;
            clientHeight = clientH;
        }
    }

    // Keeps a width-to-height ratio: the height follows the width the
    // parent gave it.
    internal sealed class GUIAspectSizer : GUILayoutEntry
    {
        private readonly float aspect;

        public GUIAspectSizer(float aspect, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
            this.aspect = aspect;
            ApplyOptions(options);
        }

        public override void CalcHeight()
        {
            minHeight = maxHeight = rect.width / aspect;
        }
    }

    // Text whose height depends on the width it is given.
    internal sealed class GUIWordWrapSizer : GUILayoutEntry
    {
        private readonly GUIContent content;
        private readonly float forcedMinHeight;
        private readonly float forcedMaxHeight;

        public GUIWordWrapSizer(GUIStyle style, GUIContent content, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, style)
        {
            this.content = new GUIContent(content);
            ApplyOptions(options);
            forcedMinHeight = minHeight;
            forcedMaxHeight = maxHeight;
        }

        public override void CalcWidth()
        {
            if (minWidth != 0f && maxWidth != 0f)
                return;
            float min;
            float max;
            style.CalcMinMaxWidth(content, out min, out max);
            if (minWidth == 0f)
                minWidth = min;
            if (maxWidth == 0f)
                maxWidth = max;
        }

        public override void CalcHeight()
        {
            if (forcedMinHeight != 0f && forcedMaxHeight != 0f)
                return;
            float h = style.CalcHeight(content, rect.width);
            minHeight = forcedMinHeight != 0f ? forcedMinHeight : h;
            maxHeight = forcedMaxHeight != 0f ? forcedMaxHeight : h;
        }
    }

    // A grid of equal buttons, sized once from its contents, style and
    // options.
    internal sealed class GUIGridSizer : GUILayoutEntry
    {
        private readonly int count;
        private readonly int xCount;
        private readonly float minButtonWidth = -1f;
        private readonly float maxButtonWidth = -1f;
        private readonly float minButtonHeight = -1f;
        private readonly float maxButtonHeight = -1f;

        private GUIGridSizer(GUIContent[] contents, int xCount, GUIStyle buttonStyle, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
            this.count = contents.Length;
            // A negative column count lays out nothing, like none at all.
            this.xCount = Math.Max(xCount, 0);
            ApplyStyleSettings(buttonStyle);
            ApplyOptions(options);
            if (this.xCount == 0 || contents.Length == 0)
                return;
            int rowCount = rows;
            RectOffset margin = buttonStyle.margin;
            float hSpacing = (xCount - 1) * Math.Max(margin.left, margin.right);
            float vSpacing = (rowCount - 1) * Math.Max(margin.top, margin.bottom);
            if (buttonStyle.fixedWidth != 0f)
                minButtonWidth = maxButtonWidth = buttonStyle.fixedWidth;
            if (buttonStyle.fixedHeight != 0f)
                minButtonHeight = maxButtonHeight = buttonStyle.fixedHeight;
            if (minButtonWidth == -1f)
            {
                if (minWidth != 0f)
                    minButtonWidth = (minWidth - hSpacing) / xCount;
                if (maxWidth != 0f)
                    maxButtonWidth = (maxWidth - hSpacing) / xCount;
            }
            if (minButtonHeight == -1f)
            {
                if (minHeight != 0f)
                    minButtonHeight = (minHeight - vSpacing) / rowCount;
                if (maxHeight != 0f)
                    maxButtonHeight = (maxHeight - vSpacing) / rowCount;
            }
            if (minButtonWidth == -1f || maxButtonWidth == -1f || minButtonHeight == -1f ||
                maxButtonHeight == -1f)
            {
                float w = 0f;
                float h = 0f;
                foreach (GUIContent content in contents)
                {
                    Vector2 size = buttonStyle.CalcSize(content);
                    w = Math.Max(w, size.x);
                    h = Math.Max(h, size.y);
                }
                if (minButtonWidth == -1f)
                    minButtonWidth = maxButtonWidth != -1f ? Math.Min(w, maxButtonWidth) : w;
                if (maxButtonWidth == -1f)
                    maxButtonWidth = minButtonWidth != -1f ? Math.Max(w, minButtonWidth) : w;
                if (minButtonHeight == -1f)
                    minButtonHeight = maxButtonHeight != -1f ? Math.Min(h, maxButtonHeight) : h;
                if (maxButtonHeight == -1f)
                {
                    if (minButtonHeight != -1f)
                        maxHeight = Math.Max(maxHeight, minButtonHeight);
                    maxButtonHeight = maxHeight;
                }
            }
            minWidth = minButtonWidth * xCount + hSpacing;
            maxWidth = maxButtonWidth * xCount + hSpacing;
            minHeight = minButtonHeight * rowCount + vSpacing;
            maxHeight = maxButtonHeight * rowCount + vSpacing;
        }

        internal int rows
        {
            get
            {
                if (xCount <= 0)
                    return 0;
                int whole = count / xCount;
                return count % xCount != 0 ? whole + 1 : whole;
            }
        }

        public static Rect GetRect(GUIContent[] contents, int xCount, GUIStyle style, GUILayoutOption[] options)
        {
            Rect result = new Rect(0f, 0f, 0f, 0f);
            switch (Event.current.type)
            {
                case EventType.Layout:
                    GUILayoutUtility.current.topLevel.Add(new GUIGridSizer(contents, xCount, style, options));
                    return result;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return GUILayoutUtility.current.topLevel.GetNext().rect;
            }
        }
    }
}
