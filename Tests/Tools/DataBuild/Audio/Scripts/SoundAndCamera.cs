// Schedules a looping 1500 Hz tone (amplitude 0.5, made by a reader
// callback) a quarter of a second after the DSP time it reads, and logs the
// mix frame it is due on; from frame 5 plays a camera texture over the first camera and
// logs the third frame it receives (the first is the texture's start fill)
// and whether the listener's output data holds sound by then; a second,
// non-readable texture of the camera is shown on the "Picture" quad.
using NuvraEngine;

namespace NuvraAudioTests
{
    public class SoundAndCamera : MonoBehaviour
    {
        WebCamTexture picture, shown;
        int pictures;

        void Start()
        {
            int written = 0;
            AudioClip clip = AudioClip.Create("Tone1500", 4800, 1, 48000, false, false, delegate(float[] data)
            {
                for (int i = 0; i < data.Length; ++i, ++written)
                    data[i] = 0.5f * (float)System.Math.Sin(2 * System.Math.PI * 1500 * written / 48000.0);
            });
            AudioSource source = GetComponent<AudioSource>();
            source.clip = clip;
            source.loop = true;
            double start = AudioSettings.dspTime + 0.25;
            source.PlayScheduled(start);
            Debug.Log("scheduled start frame " + (long)System.Math.Round(start * AudioSettings.outputSampleRate));
            Debug.Log("scheduled call returned at frame " +
                (long)System.Math.Round(AudioSettings.dspTime * AudioSettings.outputSampleRate));
        }

        void Update()
        {
            // The cameras start once the other scripts' sounds have (opening
            // a capture holds up its frame).
            if (Time.frameCount == 5)
            {
                picture = new WebCamTexture(640, 480);
                picture.Play();
                // The quad shows a second, non-readable texture of the same
                // camera (its frames uploaded as they came, top row first).
                shown = new WebCamTexture(640, 480);
                shown.MarkNonReadable();
                shown.Play();
                GameObject.Find("Picture").GetComponent<Renderer>().material.mainTexture = shown;
            }
            if (picture == null)
                return;
            if (!picture.didUpdateThisFrame || ++pictures != 3)
                return;
            Color32[] pixels = picture.GetPixels32();
            Color32 topLeft = pixels[(picture.height - 1) * picture.width];
            Debug.Log("camera frame " + picture.width + "x" + picture.height + " from " + picture.deviceName +
                " top left light " + (topLeft.r > 150 && topLeft.g > 150 && topLeft.b > 150));
            float loudest = 0;
            foreach (float v in AudioListener.GetOutputData(1024, 0))
                loudest = System.Math.Max(loudest, System.Math.Abs(v));
            Debug.Log("output data sounding " + (loudest > 0.1f));
        }
    }
}
