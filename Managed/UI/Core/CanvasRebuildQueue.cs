// Layout and graphic rebuilds wait here and run once per frame, just before
// the canvases render: three layout phases over the layout queue (parents
// first), then two graphic phases over the graphic queue (insertion order).
using System;
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class CanvasRebuildQueue
    {
        private static CanvasRebuildQueue s_Instance;
        private static readonly Comparison<ICanvasElement> byDepth = CompareDepth;

        private readonly List<ICanvasElement> layoutQueue = new List<ICanvasElement>();
        private readonly List<ICanvasElement> graphicQueue = new List<ICanvasElement>();
        private bool runningLayoutPass;
        private bool runningGraphicPass;

        // Made without the engine's event for the tests of the queue alone.
        internal CanvasRebuildQueue(bool subscribe)
        {
            if (subscribe)
                Canvas.canvasesWillRender += RunRebuildPasses;
        }

        public static CanvasRebuildQueue Instance
        {
            get
            {
                if (s_Instance == null)
                    s_Instance = new CanvasRebuildQueue(true);
                return s_Instance;
            }
        }

        public static void QueueForLayout(ICanvasElement element)
        {
            Instance.AddLayout(element);
        }

        public static void QueueForGraphics(ICanvasElement element)
        {
            Instance.AddGraphic(element);
        }

        public static void DequeueElement(ICanvasElement element)
        {
            Instance.Remove(element);
        }

        public static bool LayoutPassRunning()
        {
            return Instance.runningLayoutPass;
        }

        public static bool GraphicPassRunning()
        {
            return Instance.runningGraphicPass;
        }

        public int LayoutCount { get { return layoutQueue.Count; } }
        public int GraphicCount { get { return graphicQueue.Count; } }
        public bool IsLayoutPassRunning { get { return runningLayoutPass; } }
        public bool IsGraphicPassRunning { get { return runningGraphicPass; } }

        // Accepted at any time, also during a pass.
        internal void AddLayout(ICanvasElement element)
        {
            if (!layoutQueue.Contains(element))
                layoutQueue.Add(element);
        }

        // Refused while the graphic phases run: the element is not queued
        // for the next frame either.
        internal void AddGraphic(ICanvasElement element)
        {
            if (runningGraphicPass)
            {
                Debug.LogError(string.Format("Trying to add {0} for graphic rebuild while we are already inside a graphic rebuild loop. This is not supported.", element));
                return;
            }
            if (!graphicQueue.Contains(element))
                graphicQueue.Add(element);
        }

        internal void Remove(ICanvasElement element)
        {
            const string refused = "Trying to remove {0} from rebuild list while we are already inside a rebuild loop. This is not supported.";
            if (runningLayoutPass)
                Debug.LogError(string.Format(refused, element));
            else
                layoutQueue.Remove(element);
            if (runningGraphicPass)
                Debug.LogError(string.Format(refused, element));
            else
                graphicQueue.Remove(element);
        }

        public void RunRebuildPasses()
        {
            layoutQueue.RemoveAll(IsGone);
            graphicQueue.RemoveAll(IsGone);

            runningLayoutPass = true;
            layoutQueue.Sort(byDepth);
            for (int phase = (int)RebuildPhase.LayoutPrepare; phase <= (int)RebuildPhase.LayoutFinish; ++phase)
                RunPhase(layoutQueue, (RebuildPhase)phase);
            layoutQueue.Clear();
            runningLayoutPass = false;

            runningGraphicPass = true;
            for (int phase = (int)RebuildPhase.GraphicMain; phase <= (int)RebuildPhase.GraphicLate; ++phase)
                RunPhase(graphicQueue, (RebuildPhase)phase);
            graphicQueue.Clear();
            runningGraphicPass = false;
        }

        // The count is read again before each step, so elements queued during
        // the phase are visited by it.
        private static void RunPhase(List<ICanvasElement> queue, RebuildPhase phase)
        {
            for (int i = 0; i < queue.Count; ++i)
            {
                ICanvasElement element = queue[i];
                if (!IsUsable(element))
                    continue;
                try
                {
                    element.RunRebuildPhase(phase);
                }
                catch (Exception exception)
                {
                    Debug.LogException(exception, element.ElementTransform());
                }
            }
        }

        private static bool IsGone(ICanvasElement element)
        {
            return element == null || element.IsElementDestroyed();
        }

        // A destroyed engine object is not usable; any other element that is
        // not null is.
        private static bool IsUsable(ICanvasElement element)
        {
            if (element == null)
                return false;
            Object engineObject = element as Object;
            return ReferenceEquals(engineObject, null) || engineObject != null;
        }

        private static int DepthOf(ICanvasElement element)
        {
            int depth = 0;
            Transform t = element.ElementTransform();
            if (t == null)
                return 0;
            for (t = t.parent; t != null; t = t.parent)
                ++depth;
            return depth;
        }

        private static int CompareDepth(ICanvasElement a, ICanvasElement b)
        {
            return DepthOf(a) - DepthOf(b);
        }
    }
}
