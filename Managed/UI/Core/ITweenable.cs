namespace NuvraEngine.UI
{
    // A value a tween driver can play.
    public interface ITweenable
    {
        void ApplyAt(float fraction);

        bool GetIgnoreTimeScale();

        float GetDuration();

        bool HasValidTarget();
    }
}
