// One layout rebuild in the rebuild queue: the outermost rect whose layout a
// change affects, laid out in four passes (measure widths, arrange widths,
// measure heights, arrange heights).
using System.Collections.Generic;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    public struct LayoutRebuildEntry : ICanvasElement, System.IEquatable<LayoutRebuildEntry>
    {
        private static readonly EventAction<Component> computeWidth = c => ((ILayoutElement)c).ComputeWidthInputs();
        private static readonly EventAction<Component> arrangeWidth = c => ((ILayoutArranger)c).ArrangeWidth();
        private static readonly EventAction<Component> computeHeight = c => ((ILayoutElement)c).ComputeHeightInputs();
        private static readonly EventAction<Component> arrangeHeight = c => ((ILayoutArranger)c).ArrangeHeight();
        private static readonly System.Predicate<Component> isDisabledBehaviour =
            c => c is Behaviour && !((Behaviour)c).enabled;

        private RectTransform layoutRoot;

        static LayoutRebuildEntry()
        {
            RectTransform.drivenPropertiesReapply += OnDrivenRectReapply;
        }

        public LayoutRebuildEntry(RectTransform root)
        {
            layoutRoot = root;
        }

        public Transform ElementTransform()
        {
            return layoutRoot;
        }

        public bool IsElementDestroyed()
        {
            return layoutRoot == null;
        }

        public bool Equals(LayoutRebuildEntry other)
        {
            return layoutRoot == other.layoutRoot;
        }

        public override bool Equals(object other)
        {
            return other is LayoutRebuildEntry && Equals((LayoutRebuildEntry)other);
        }

        public override int GetHashCode()
        {
            return base.GetHashCode();
        }

        public override string ToString()
        {
            return "(Layout Rebuild Entry) for " + layoutRoot;
        }

        public void RunRebuildPhase(RebuildPhase phase)
        {
            if (phase != RebuildPhase.LayoutMain)
                return;
            RunMeasurePass(layoutRoot, computeWidth);
            RunArrangePass(layoutRoot, arrangeWidth);
            RunMeasurePass(layoutRoot, computeHeight);
            RunArrangePass(layoutRoot, arrangeHeight);
        }

        public static void RequestLayout(RectTransform rect)
        {
            if (rect == null)
                return;
            RectTransform root = rect;
            while (true)
            {
                RectTransform parent = root.parent as RectTransform;
                if (!HasEnabledGroup(parent))
                    break;
                root = parent;
            }
            if (root == rect && !HasEnabledArranger(rect))
                return;
            RequestLayoutAt(root);
        }

        public static void RequestLayoutAt(RectTransform root)
        {
            if (root == null)
                return;
            CanvasRebuildQueue.QueueForLayout(new LayoutRebuildEntry(root));
        }

        private static void OnDrivenRectReapply(RectTransform rect)
        {
            RequestLayout(rect);
        }

        private static void DropDisabledBehaviours(List<Component> components)
        {
            components.RemoveAll(isDisabledBehaviour);
        }

        private static bool HasAnyEnabled(RectTransform rect, System.Type type)
        {
            if (rect == null)
                return false;
            List<Component> components = ComponentListPool.Take();
            rect.GetComponents(type, components);
            DropDisabledBehaviours(components);
            bool any = components.Count > 0;
            ComponentListPool.Give(components);
            return any;
        }

        private static bool HasEnabledGroup(RectTransform rect)
        {
            return HasAnyEnabled(rect, typeof(ILayoutArrangerGroup));
        }

        private static bool HasEnabledArranger(RectTransform rect)
        {
            return HasAnyEnabled(rect, typeof(ILayoutArranger));
        }

        // Children are measured before their parent.
        private static void RunMeasurePass(RectTransform rect, EventAction<Component> action)
        {
            if (rect == null)
                return;
            List<Component> components = ComponentListPool.Take();
            rect.GetComponents(typeof(ILayoutElement), components);
            DropDisabledBehaviours(components);
            if (components.Count > 0)
            {
                for (int i = 0; i < rect.childCount; ++i)
                    RunMeasurePass(rect.GetChild(i) as RectTransform, action);
                for (int i = 0; i < components.Count; ++i)
                    action(components[i]);
            }
            ComponentListPool.Give(components);
        }

        // A rect sizes itself, then arranges its children, then they run.
        private static void RunArrangePass(RectTransform rect, EventAction<Component> action)
        {
            if (rect == null)
                return;
            List<Component> components = ComponentListPool.Take();
            rect.GetComponents(typeof(ILayoutArranger), components);
            DropDisabledBehaviours(components);
            if (components.Count > 0)
            {
                for (int i = 0; i < components.Count; ++i)
                {
                    if (components[i] is ILayoutSelfSizer)
                        action(components[i]);
                }
                for (int i = 0; i < components.Count; ++i)
                {
                    if (!(components[i] is ILayoutSelfSizer))
                        action(components[i]);
                }
                for (int i = 0; i < rect.childCount; ++i)
                    RunArrangePass(rect.GetChild(i) as RectTransform, action);
            }
            ComponentListPool.Give(components);
        }
    }
}
