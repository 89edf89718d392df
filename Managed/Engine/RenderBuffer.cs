// A colour or depth buffer of a render target as scripts hold it: the
// render texture it belongs to (0 for a display's buffers) and the native
// buffer.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct RenderBuffer
    {
        internal int m_RenderTextureInstanceID;
        internal IntPtr m_BufferPtr;
    }
}
