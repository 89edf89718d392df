// The screens the player drives: the device screen first, then any attached
// external screen. The player layer replaces the list when screens come and
// go (RecreateDisplayList) and then fires onDisplaysUpdated; until then the
// list holds one placeholder display standing for the main screen.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Display
    {
        internal IntPtr nativeDisplay;

        public static Display[] displays = new Display[] { new Display() };

        private static Display mainDisplay = displays[0];

        public delegate void DisplaysUpdatedDelegate();

        private static DisplaysUpdatedDelegate onDisplaysUpdatedHandlers;

        internal Display()
        {
            nativeDisplay = IntPtr.Zero;
        }

        internal Display(IntPtr display)
        {
            nativeDisplay = display;
        }

        public int renderingWidth { get { int w, h; GetRenderingExtImpl(nativeDisplay, out w, out h); return w; } }
        public int renderingHeight { get { int w, h; GetRenderingExtImpl(nativeDisplay, out w, out h); return h; } }
        public int systemWidth { get { int w, h; GetSystemExtImpl(nativeDisplay, out w, out h); return w; } }
        public int systemHeight { get { int w, h; GetSystemExtImpl(nativeDisplay, out w, out h); return h; } }

        public RenderBuffer colorBuffer { get { RenderBuffer c, d; GetRenderingBuffersImpl(nativeDisplay, out c, out d); return c; } }
        public RenderBuffer depthBuffer { get { RenderBuffer c, d; GetRenderingBuffersImpl(nativeDisplay, out c, out d); return d; } }

        public void Activate()
        {
            ActivateDisplayImpl(nativeDisplay);
        }

        public void SetRenderingResolution(int w, int h)
        {
            SetRenderingResolutionImpl(nativeDisplay, w, h);
        }

        public static Display main
        {
            get { return mainDisplay; }
        }

        public static event DisplaysUpdatedDelegate onDisplaysUpdated
        {
            add { onDisplaysUpdatedHandlers = (DisplaysUpdatedDelegate)Delegate.Combine(onDisplaysUpdatedHandlers, value); }
            remove { onDisplaysUpdatedHandlers = (DisplaysUpdatedDelegate)Delegate.Remove(onDisplaysUpdatedHandlers, value); }
        }

        // Called by the player layer with the available screens, the device
        // screen first. An empty list keeps the main display it had, so
        // `main` never becomes null.
        private static void RecreateDisplayList(IntPtr[] nativeDisplays)
        {
            Display[] list = new Display[nativeDisplays.Length];
            for (int i = 0; i < nativeDisplays.Length; i++)
                list[i] = new Display(nativeDisplays[i]);
            displays = list;
            if (list.Length > 0)
                mainDisplay = list[0];
        }

        private static void FireDisplaysUpdated()
        {
            if (onDisplaysUpdatedHandlers != null)
                onDisplaysUpdatedHandlers();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetSystemExtImpl(IntPtr nativeDisplay, out int w, out int h);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetRenderingExtImpl(IntPtr nativeDisplay, out int w, out int h);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetRenderingBuffersImpl(IntPtr nativeDisplay, out RenderBuffer color, out RenderBuffer depth);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void SetRenderingResolutionImpl(IntPtr nativeDisplay, int w, int h);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void ActivateDisplayImpl(IntPtr nativeDisplay);
    }
}
