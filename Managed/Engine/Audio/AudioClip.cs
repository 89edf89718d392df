// A piece of sound the audio module plays. Clips are made by the audio
// module (from assets and downloads); without that module there are none.
namespace NuvraEngine
{
    public sealed class AudioClip : Object
    {
        private AudioClip()
        {
        }
    }
}
