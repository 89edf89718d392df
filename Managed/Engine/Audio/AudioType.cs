// The formats a download can be decoded from as an audio clip.
namespace NuvraEngine
{
    public enum AudioType
    {
        // The audio module takes the format from the download itself.
        UNKNOWN = 0,
        ACC = 1,
        AIFF = 2,
        IT = 10,
        MOD = 12,
        MPEG = 13,
        OGGVORBIS = 14,
        S3M = 17,
        WAV = 20,
        XM = 21,
        XMA = 22,
        VAG = 23,
        AUDIOQUEUE = 24,
    }
}
