// Managed callers of the audio API, so native tests reach the bound members
// the way scripts do: sources on new game objects, clips made from a reader
// callback, and each call's outcome as text.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class AudioCalls
    {
        public static AudioSource lastSource;

        // A looping 2D tone of the given frequency and amplitude at 48000 Hz,
        // its samples produced by the reader callback.
        public static AudioClip Tone(string name, float hz, float amplitude, int frames, int channels)
        {
            int written = 0;
            return AudioClip.Create(name, frames, channels, 48000, false, false, delegate(float[] data)
            {
                for (int i = 0; i < data.Length; ++i, ++written)
                    data[i] = amplitude * (float)Math.Sin(2 * Math.PI * hz * (written / channels) / 48000.0);
            });
        }

        public static AudioSource MakeSource(string name)
        {
            GameObject go = new GameObject(name);
            lastSource = go.AddComponent<AudioSource>();
            return lastSource;
        }

        public static string Play(AudioSource source, AudioClip clip, float volume, bool loop)
        {
            source.clip = clip;
            source.volume = volume;
            source.loop = loop;
            source.Play();
            return (source.clip == clip) + " " + source.isPlaying;
        }

        public static void PlayOneShot(AudioSource source, AudioClip clip, float scale)
        {
            source.PlayOneShot(clip, scale);
        }

        public static string Stop(AudioSource source)
        {
            source.Stop();
            return source.isPlaying.ToString();
        }


        // The left channel's last mixed samples.
        public static float[] Mixed(int count)
        {
            return AudioListener.GetOutputData(count, 0);
        }

        // Runs one call and names what it raised ("ok" when nothing).
        public static string Outcome(Action action)
        {
            try
            {
                action();
                return "ok";
            }
            catch (Exception e)
            {
                return e.GetType().Name + ":" + e.Message;
            }
        }

        public static string PitchRefusals(AudioSource source)
        {
            source.pitch = 1.5f;
            string text = "";
            foreach (float value in new float[] { float.NaN, float.PositiveInfinity, float.NegativeInfinity })
                text += Outcome(delegate { source.pitch = value; }) + " " + source.pitch + ";";
            return text;
        }

        // The members a destroyed source still answers, and those that raise.
        public static string DestroyedSource(AudioSource source, AudioClip clip)
        {
            string text = "";
            text += Outcome(delegate { source.pitch = float.NaN; }) + ";";
            text += Outcome(delegate { float v = source.minVolume; if (v != 0) throw new Exception("minVolume " + v); }) + ";";
            text += Outcome(delegate { source.PlayOneShot(null); }) + ";";
            text += Outcome(delegate { source.volume = 0.5f; }) + ";";
            text += Outcome(delegate { source.PlayOneShot(clip); }) + ";";
            text += Outcome(delegate { source.Play(); }) + ";";
            return text;
        }

        public static string CreateRefusals()
        {
            string text = "";
            text += Outcome(delegate { AudioClip.Create(null, 10, 1, 48000, false, false); }) + ";";
            text += Outcome(delegate { AudioClip.Create("c", 0, 1, 48000, false, false); }) + ";";
            text += Outcome(delegate { AudioClip.Create("c", 10, 0, 48000, false, false); }) + ";";
            text += Outcome(delegate { AudioClip.Create("c", 10, 1, 0, false, false); }) + ";";
            return text;
        }

        // A stereo clip of 1000 frames holding 0, 1, 2, ... in its samples.
        public static AudioClip Counting()
        {
            int next = 0;
            return AudioClip.Create("counting", 1000, 2, 48000, false, false, delegate(float[] data)
            {
                for (int i = 0; i < data.Length; ++i)
                    data[i] = next++;
            });
        }

        // GetData into 1001 elements: whole frames only, the last element untouched.
        public static string ReadCounting(AudioClip clip)
        {
            float[] data = new float[1001];
            data[1000] = -1;
            clip.GetData(data, 10);
            return data[0] + " " + data[999] + " " + data[1000];
        }

        public static string SetDataRefusals(AudioClip clip)
        {
            string text = "";
            text += Outcome(delegate { clip.SetData(new float[2], -1); }) + ";";
            text += Outcome(delegate { clip.SetData(new float[2], clip.samples); }) + ";";
            text += Outcome(delegate { clip.SetData(new float[0], 0); }) + ";";
            text += Outcome(delegate { clip.SetData(new float[] { 7, 8 }, 999); }) + ";";
            float[] back = new float[2];
            clip.GetData(back, 999);
            return text + back[0] + " " + back[1];
        }

        public static string DestroyedClip(AudioClip clip)
        {
            return Outcome(delegate { clip.SetData(new float[2], -1); }) + ";" +
                   Outcome(delegate { clip.SetData(new float[2], 0); }) + ";" +
                   Outcome(delegate { clip.GetData(new float[2], 0); });
        }

        // A source with a low-pass filter added before it plays.
        public static AudioLowPassFilter Filtered(AudioSource source, AudioClip clip)
        {
            AudioLowPassFilter filter = source.gameObject.AddComponent<AudioLowPassFilter>();
            filter.cutoffFrequency = 22000;
            Play(source, clip, 1, true);
            return filter;
        }

        public static void SetCutoff(AudioLowPassFilter filter, float hz) { filter.cutoffFrequency = hz; }
        public static float Cutoff(AudioLowPassFilter filter) { return filter.cutoffFrequency; }

        public static AudioListener ListenerAt(Vector3 position)
        {
            GameObject go = new GameObject("ears");
            go.transform.position = position;
            return go.AddComponent<AudioListener>();
        }

        // The echo's whole-millisecond delay and the chorus's inert feedback.
        public static string FilterValues(AudioSource source)
        {
            GameObject go = source.gameObject;
            AudioEchoFilter echo = go.AddComponent<AudioEchoFilter>();
            AudioChorusFilter chorus = go.AddComponent<AudioChorusFilter>();
            string text = "";
            foreach (float delay in new float[] { 12.9f, -5f, float.NaN, 1e12f })
            {
                echo.delay = delay;
                text += echo.delay + " ";
            }
            chorus.feedback = 0.7f;
            chorus.rate = 1.25f;
            text += chorus.feedback + " " + chorus.rate + ";";
            NuvraEngine.Object.DestroyImmediate(echo);
            NuvraEngine.Object.DestroyImmediate(chorus);
            text += Outcome(delegate { chorus.feedback = 1; float f = chorus.feedback; if (f != 0) throw new Exception(); }) + ";";
            text += Outcome(delegate { echo.delay = 1; });
            return text;
        }

        public static string Devices() { return string.Join(",", Microphone.devices); }

        // Records the file device's 1500 samples into a one-second clip at
        // 1000 Hz: the clip's frames, the position and whether it goes on.
        public static string Record(string device, bool loop)
        {
            AudioClip clip = Microphone.Start(device, loop, 1, 1000);
            if (clip == null)
                return "null";
            float[] data = new float[1000];
            clip.GetData(data, 0);
            string text = clip.samples + " " + data[0] + " " + data[499] + " " + data[500] + " " + data[999] + " " +
                Microphone.GetPosition(device) + " " + Microphone.IsRecording(device);
            Microphone.End(device);
            return text + " " + Microphone.IsRecording(device);
        }

        public static string RecordRefusals()
        {
            return (Microphone.Start("Mic", false, 0, 1000) == null) + " " + (Microphone.Start("Mic", false, 1, 0) == null) + " " +
                (Microphone.Start("Mic", false, 100000, 48000) == null);
        }

        public static string ThrowingReader()
        {
            AudioClip clip = AudioClip.Create("throwing", 100, 1, 48000, false, false,
                delegate(float[] data) { throw new InvalidOperationException("reader broke"); });
            return clip.name + " " + clip.samples + " " + clip.channels + " " + clip.frequency;
        }

        public static string BufferSizes(int length, int count)
        {
            AudioSettings.SetDSPBufferSize(length, count);
            int l = -1, c = -1;
            AudioSettings.GetDSPBufferSize(out l, out c);
            return l + "x" + c + " " + AudioSettings.outputSampleRate;
        }

        public static double DspTime() { return AudioSettings.dspTime; }

        public static void SetPause(bool pause) { AudioListener.pause = pause; }

        public static void PlayAt(AudioClip clip, Vector3 position, float timeScale)
        {
            Time.timeScale = timeScale;
            AudioSource.PlayClipAtPosition(clip, position, 0.5f);
        }

        public static string OneShotObject()
        {
            GameObject go = GameObject.Find("One shot audio");
            if (go == null)
                return "gone";
            AudioSource source = go.GetComponent<AudioSource>();
            return go.transform.position + " " + source.volume + " " + source.isPlaying + " " + source.clip.name;
        }

        // A zone around the listener's place with its own fast-settling room.
        public static AudioReverbZone Zone(string name)
        {
            GameObject go = new GameObject(name);
            return go.AddComponent<AudioReverbZone>();
        }

        // The zone's defaults, its clamps and its preset copies.
        public static string ZoneValues(AudioReverbZone zone)
        {
            string text = zone.minDistance + " " + zone.maxDistance + " " + zone.reverbPreset + " " + zone.room + " " +
                zone.decayTime + ";";
            zone.maxDistance = 5;
            zone.minDistance = -3;
            text += zone.minDistance + " " + zone.maxDistance + ";";
            zone.reflectionsDelay = 0.25f;
            zone.reverbDelay = 0.05f;
            zone.room = -20000;
            zone.decayTime = 50;
            text += zone.reflectionsDelay + " " + zone.reverbDelay + " " + zone.room + " " + zone.decayTime + ";";
            zone.reverbPreset = AudioReverbPreset.Cave;
            text += zone.room + " " + zone.decayTime + " " + zone.roomRolloffFactor + ";";
            // A filter needs an audio source or listener beside it.
            zone.gameObject.AddComponent<AudioSource>();
            AudioReverbFilter filter = zone.gameObject.AddComponent<AudioReverbFilter>();
            text += filter.reverbPreset + " " + filter.roomRolloff + " " + filter.reflectionsLevel + ";";
            filter.room = -500;
            filter.decayTime = 3;
            filter.dryLevel = -200;
            filter.reflectionsDelay = 5;
            text += filter.room + " " + filter.decayTime + ";";
            filter.reverbPreset = AudioReverbPreset.Generic;
            text += filter.room + " " + filter.decayTime + " " + filter.dryLevel + " " + filter.reflectionsDelay + ";";
            NuvraEngine.Object.DestroyImmediate(filter);
            text += Outcome(delegate { filter.room = 0; }) + ";";
            return text;
        }

        public static void ZoneRoom(AudioReverbZone zone, AudioReverbPreset preset, int room, float decayTime)
        {
            zone.reverbPreset = preset;
            zone.room = room;
            zone.decayTime = decayTime;
        }

        public static void ZonePreset(AudioReverbZone zone, AudioReverbPreset preset) { zone.reverbPreset = preset; }

        // Own values under a built-in preset, as a stored zone may hold them.
        public static void ZoneOwnValues(AudioReverbZone zone)
        {
            zone.reverbPreset = AudioReverbPreset.Bathroom;
            zone.room = -300;
            zone.roomRolloffFactor = 4;
        }

        public static string ZoneRoomAndRolloff(AudioReverbZone zone) { return zone.room + " " + zone.roomRolloffFactor; }
        public static void ZoneMinDistance(AudioReverbZone zone, float distance) { zone.minDistance = distance; }
        public static void BypassZones(AudioSource source, bool bypass) { source.bypassReverbZones = bypass; }

        public static string DestroyedZone(AudioReverbZone zone)
        {
            NuvraEngine.Object.DestroyImmediate(zone);
            return Outcome(delegate { zone.minDistance = 1; }) + ";" + Outcome(delegate { int r = zone.room; });
        }

        // The largest bin of a source's spectrum and of the listener's.
        public static string SpectrumPeaks(AudioSource source, int count)
        {
            float[] own = source.GetSpectrumData(count, 0, FFTWindow.Hanning);
            float[] all = AudioListener.GetSpectrumData(count, 0, FFTWindow.BlackmanHarris);
            return Peak(own) + " " + Peak(all);
        }

        static int Peak(float[] bins)
        {
            int best = 0;
            for (int i = 1; i < bins.Length; ++i)
                if (bins[i] > bins[best])
                    best = i;
            return best;
        }
    }
}
