// Plays one sound effect when its object starts, after an optional delay, so
// prefabs can carry their own sounds.
using System.Collections;
using NuvraEngine;

public class DelayedSoundPlayer : MonoBehaviour
{
    public int soundId;
    public float delay;

    public void Start()
    {
        if (soundId < 1) return;
        if (delay <= 0)
        {
            Play();
            return;
        }
        StartCoroutine(PlayLater());
    }

    private IEnumerator PlayLater()
    {
        yield return new WaitForSeconds(delay);
        Play();
    }

    public const string PlayedLine = "prefab sound: ";

    private void Play()
    {
        Log.Debug(PlayedLine + soundId);
        SoundManager m = SoundManager.GetInstance();
        if (m != null) m.PlaySound(soundId);
    }
}
