// One tree of a terrain, byte for byte as the engine keeps it (arrays of it
// are copied whole). Positions are normalised to 0..1 of the terrain's size.
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct TreeInstance
    {
        private Vector3 m_Position;
        private float m_WidthScale;
        private float m_HeightScale;
        private Color32 m_Color;
        private Color32 m_LightmapColor;
        private int m_Index;
        private float m_ExtraValue;

        public Vector3 position
        {
            get { return m_Position; }
            set { m_Position = value; }
        }

        public float widthScale
        {
            get { return m_WidthScale; }
            set { m_WidthScale = value; }
        }

        public float heightScale
        {
            get { return m_HeightScale; }
            set { m_HeightScale = value; }
        }

        public Color color
        {
            get { return m_Color; }
            set { m_Color = value; }
        }

        public Color lightmapColor
        {
            get { return m_LightmapColor; }
            set { m_LightmapColor = value; }
        }

        public int index
        {
            get { return m_Index; }
            set { m_Index = value; }
        }

        internal float extraValue
        {
            get { return m_ExtraValue; }
            set { m_ExtraValue = value; }
        }
    }
}
