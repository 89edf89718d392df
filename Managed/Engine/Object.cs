// Base of every engine object seen from scripts. The native side keeps the
// link between this managed object and its engine object; scripts only pass
// references around.
using System;

namespace NuvraEngine
{
    public class Object
    {
        // Filled by the script host when it pairs this object with its
        // native counterpart; no managed code assigns them.
#pragma warning disable 0649
        private IntPtr m_CachedPtr;
        private int m_InstanceID;
#pragma warning restore 0649

        public int GetInstanceID()
        {
            return m_InstanceID;
        }

        internal IntPtr cachedPtr
        {
            get { return m_CachedPtr; }
        }
    }
}
