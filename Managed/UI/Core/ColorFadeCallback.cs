using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Receives each colour of a fade.
    public class ColorFadeCallback : NuvraEvent<Color>
    {
    }
}
