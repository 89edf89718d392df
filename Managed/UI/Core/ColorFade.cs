// A fade from one colour to another over a duration, reporting each step's
// colour to its callback.
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    public struct ColorFade : ITweenable
    {
        private ColorFadeCallback changedCallback;
        private Color m_StartColor;
        private Color m_TargetColor;
        private ColorFadeChannels m_Channels;
        private float m_Duration;
        private bool m_IgnoreTimeScale;

        public Color startColor { get { return m_StartColor; } set { m_StartColor = value; } }
        public Color targetColor { get { return m_TargetColor; } set { m_TargetColor = value; } }
        public ColorFadeChannels channels { get { return m_Channels; } set { m_Channels = value; } }
        public float duration { get { return m_Duration; } set { m_Duration = value; } }
        public bool ignoreTimeScale { get { return m_IgnoreTimeScale; } set { m_IgnoreTimeScale = value; } }

        public float GetDuration()
        {
            return m_Duration;
        }

        public bool GetIgnoreTimeScale()
        {
            return m_IgnoreTimeScale;
        }

        public bool HasValidTarget()
        {
            return changedCallback != null;
        }

        public void AddChangedListener(EventAction<Color> listener)
        {
            if (changedCallback == null)
                changedCallback = new ColorFadeCallback();
            changedCallback.AddHandler(listener);
        }

        public void ApplyAt(float fraction)
        {
            if (!HasValidTarget())
                return;
            changedCallback.Raise(ColorAt(fraction));
        }

        // The colour at a fraction of the fade (clamped to 0..1), with the
        // channels that do not fade kept at their start values.
        public Color ColorAt(float fraction)
        {
            Color color = Color.Lerp(m_StartColor, m_TargetColor, fraction);
            if (m_Channels == ColorFadeChannels.AlphaOnly)
            {
                color.r = m_StartColor.r;
                color.g = m_StartColor.g;
                color.b = m_StartColor.b;
            }
            else if (m_Channels == ColorFadeChannels.ColorOnly)
                color.a = m_StartColor.a;
            return color;
        }
    }
}
