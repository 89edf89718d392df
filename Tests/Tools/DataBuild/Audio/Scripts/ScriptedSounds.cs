// Sound calls of a script, each logged with its frame
// (the lines starting "sounds: " are compared with a checked-in text):
// a one-shot on its source (a 2500 Hz tone of amplitude 0.3 at half volume),
// a clip played at a point 2 units ahead (3500 Hz, amplitude 0.3, 3D), and a
// recording from the file-fed microphones, whose samples are read back.
using NuvraEngine;

namespace NuvraAudioTests
{
    public class ScriptedSounds : MonoBehaviour
    {
        AudioClip recording;

        static AudioClip Tone(string name, double hz, bool threeD)
        {
            int written = 0;
            return AudioClip.Create(name, 96000, 1, 48000, threeD, false, delegate(float[] data)
            {
                for (int i = 0; i < data.Length; ++i, ++written)
                    data[i] = 0.3f * (float)System.Math.Sin(2 * System.Math.PI * hz * written / 48000.0);
            });
        }

        static void Log(string text)
        {
            Debug.Log("sounds: frame " + Time.frameCount + " " + text);
        }

        static long MixFrame()
        {
            return (long)System.Math.Round(AudioSettings.dspTime * AudioSettings.outputSampleRate);
        }

        // The two sounds start as soon as the script does; the mix frame
        // read just after each is played is logged (the sound has begun by
        // then, give or take the block being mixed), and its stretch is
        // measured from there.
        void Start()
        {
            AudioClip shot = Tone("Tone2500", 2500, false);
            AudioClip point = Tone("Tone3500", 3500, true);
            GetComponent<AudioSource>().PlayOneShot(shot, 0.5f);
            Debug.Log("one-shot playing by frame " + MixFrame());
            Log("one-shot " + shot.name + " of " + shot.samples + " samples at volume 0.5");
            AudioSource.PlayClipAtPosition(point, new Vector3(0, 0, 2));
            Debug.Log("clip at a point playing by frame " + MixFrame());
            GameObject passing = GameObject.Find("One shot audio");
            Log("clip at a point: " + (passing != null ? passing.transform.position.ToString() : "no object") +
                " playing " + (passing != null && passing.GetComponent<AudioSource>().isPlaying));
        }

        void Update()
        {
            switch (Time.frameCount)
            {
            case 4:
            {
                Log("microphones " + string.Join(", ", Microphone.devices));
                recording = Microphone.Start("Mic 1", false, 1, 48000);
                Log("recording " + (recording != null ? recording.name + " of " + recording.samples + " samples" : "none") +
                    " recording " + Microphone.IsRecording("Mic 1"));
                break;
            }
            case 20:
            {
                float[] data = new float[4];
                recording.GetData(data, 100);
                Log("microphone position " + Microphone.GetPosition("Mic 1") + " samples 100.. " +
                    data[0].ToString("F4") + " " + data[1].ToString("F4") + " " + data[2].ToString("F4") + " " + data[3].ToString("F4"));
                Microphone.End("Mic 1");
                Log("microphone recording " + Microphone.IsRecording("Mic 1"));
                break;
            }
            case 30:
            {
                float loudest = 0;
                foreach (float v in AudioListener.GetOutputData(1024, 0))
                    loudest = System.Math.Max(loudest, System.Math.Abs(v));
                Log("output data sounding " + (loudest > 0.1f));
                break;
            }
            }
        }
    }
}
