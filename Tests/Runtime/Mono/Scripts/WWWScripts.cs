// Scripts that use web requests: forms posted in both encodings, headers,
// text in the response's charset, a downloaded bundle, textures decoded from
// the body, the answers before completion and after disposal, and a
// coroutine that waits on a request.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

namespace NuvraBundleTests
{
    public static class WebCalls
    {
        public static WWW Get(string url) { return new WWW(url); }

        public static WWW PostFields(string url)
        {
            WebForm form = new WebForm();
            form.AddTextField("name", "Ann & Bo");
            form.AddIntField("level", 7);
            return new WWW(url, form);
        }

        public static WWW PostFile(string url)
        {
            WebForm form = new WebForm();
            form.AddTextField("note", "hi");
            form.AddBinaryField("data", new byte[] { 1, 2, 3 }, "d.bin");
            return new WWW(url, form);
        }

        // The caller's version header is replaced; the same name twice keeps
        // the later value; an odd last element is dropped.
        public static WWW PostWithHeaders(string url)
        {
            Hashtable table = new Hashtable();
            table["X-Nuvra-Version"] = "0.0";
            table["X-Table"] = 12;
            new WWW(url, new byte[0], table).Dispose();
            Dictionary<string, string> headers = new Dictionary<string, string>();
            headers["X-Dictionary"] = "d";
            return new WWW(url, Encoding.ASCII.GetBytes("abc"), headers);
        }

        public static string FlattenOdd()
        {
            string[] flat = WWW.FlattenHeaders(new Hashtable { { "A", 1 } });
            return string.Join(",", flat) + "|" + (WWW.FlattenHeaders((Hashtable)null) == null);
        }

        // "isDone|size|bytes|text|headers" while the request runs.
        public static string BeforeDone(WWW www)
        {
            string text;
            try
            {
                text = www.text;
            }
            catch (NuvraException)
            {
                text = "throws";
            }
            string headers;
            try
            {
                headers = www.responseHeaders.Count.ToString();
            }
            catch (NuvraException)
            {
                headers = "throws";
            }
            return www.isDone + "|" + www.size + "|" + www.bytes.Length + "|" + text + "|" + headers;
        }

        // "error|text|size|CONTENT-TYPE|X-REPLY" once done.
        public static string Done(WWW www)
        {
            string type;
            string reply;
            Dictionary<string, string> headers = www.responseHeaders;
            headers.TryGetValue("CONTENT-TYPE", out type);
            headers.TryGetValue("X-REPLY", out reply);
            return (www.error ?? "none") + "|" + www.text + "|" + www.size + "|" + type + "|" + reply;
        }

        // The clip a done request's body makes, by its URL or the given type.
        public static string ClipOf(WWW www, int type)
        {
            AudioClip clip = type < 0 ? www.audioClip : www.GetAudioClip(false, false, (AudioType)type);
            if (clip == null)
                return "null";
            return clip.name + " " + clip.samples + " " + clip.channels + " " + clip.frequency;
        }

        // A clip that plays while its download arrives.
        public static AudioClip Streamed(WWW www) { return www.GetAudioClip(false, true); }
        public static bool Ready(AudioClip clip) { return clip.isReadyToPlay; }
        public static string StreamedClipOf(WWW www, int type)
        {
            AudioClip clip = type < 0 ? www.GetAudioClip(false, true) : www.GetAudioClip(false, true, (AudioType)type);
            return clip == null ? "null" : clip.name + " " + clip.isReadyToPlay + " " + clip.samples;
        }

        // The audio members of a request, then of the same request disposed:
        // without an audio module each is null, and it is checked before
        // the request, so a disposed one raises nothing either.
        public static string Audio(WWW www)
        {
            string result = "";
            for (int pass = 0; pass < 2; ++pass)
            {
                try
                {
                    result += (www.audioClip == null) + "," + (www.GetAudioClip(false) == null) + ","
                        + (www.GetAudioClip(true, true) == null) + "," + (www.GetAudioClip(false, false, AudioType.OGGVORBIS) == null) + ","
                        + (www.oggVorbis == null) + "|";
                }
                catch (System.Exception e)
                {
                    result += e.GetType().Name + "|";
                }
                www.Dispose();
            }
            return result;
        }

        public static string Error(WWW www) { return (www.error ?? "none") + "|" + www.bytes.Length; }

        public static string Disposed(WWW www)
        {
            www.Dispose();
            www.Dispose();
            try
            {
                return www.isDone.ToString();
            }
            catch (NullReferenceException e)
            {
                return e.Message;
            }
        }

        public static string Bundle(WWW www)
        {
            AssetBundle first = www.assetBundle;
            AssetBundle second = www.assetBundle;
            if (first == null)
                return "null";
            string result = first.Contains("assets/notes.txt") + "|" + ((object)first == (object)second);
            first.Unload(true);
            return result;
        }

        // "priority|set priority|GetURL of a transfer not done at once".
        public static string Extras(WWW www, string url)
        {
            int before = (int)www.threadPriority;
            www.threadPriority = ThreadPriority.High;
            www.LoadNuvraWeb();
            return before + "|" + (int)www.threadPriority + "|" + WWW.GetURL(url).Length;
        }

        public static Texture2D Texture(WWW www, bool nonReadable)
        {
            return nonReadable ? www.nonReadableTexture : www.texture;
        }

        // "a second read is another texture|instance ids differ".
        public static string TextureTwice(WWW www)
        {
            Texture2D first = www.texture;
            Texture2D second = www.texture;
            return ((object)first != (object)second) + "|" + (first.GetInstanceID() != second.GetInstanceID());
        }

        // Loads the body into the texture; a null texture raises.
        public static string LoadInto(WWW www, Texture2D tex)
        {
            try
            {
                www.LoadImageIntoTexture(tex);
                return "loaded";
            }
            catch (NullReferenceException)
            {
                return "raised";
            }
        }

        public static string Headers(string text)
        {
            Dictionary<string, string> parsed = WWW.ParseResponseHeaders(text);
            List<string> lines = new List<string>();
            foreach (KeyValuePair<string, string> entry in parsed)
                lines.Add(entry.Key + "=" + entry.Value);
            lines.Sort(StringComparer.Ordinal);
            return string.Join(";", lines.ToArray());
        }

        public static string Escapes()
        {
            return WWW.UrlEscape("a b&\u00e9") + "|" + WWW.UrlEscape("", null) + "|" + (WWW.UrlEscape("x", null) == null)
                + "|" + WWW.UrlUnescape("a%20b+c") + "|" + WWW.UrlUnescape("plain");
        }
    }

    // Waits on a request from a coroutine and keeps what it read.
    public class WebWaiter : MonoBehaviour
    {
        public static string result = "";

        public IEnumerator Fetch(string url)
        {
            result = "started";
            WWW www = new WWW(url);
            yield return www;
            result = www.isDone + "|" + www.text;
            www.Dispose();
        }
    }
}

namespace NuvraBundleTests
{
    public static class CachingCalls
    {
        public static WWW Cached(string url, int version) { return WWW.CreateCached(url, version); }

        // "error|progress|bundle has the notes" of a finished cached request;
        // the bundle is unloaded and the request disposed.
        public static string CachedBundle(WWW www)
        {
            AssetBundle bundle = www.assetBundle;
            string result = (www.error ?? "none") + "|" + www.progress + "|"
                + (bundle != null ? bundle.Contains("assets/notes.txt").ToString() : "null");
            if (bundle != null)
                bundle.Unload(true);
            www.Dispose();
            return result;
        }

        // "cached|marked|version|deleted|free = limit - used".
        public static string Entry(string url, int version)
        {
            return Caching.IsVersionCached(url, version) + "|" + Caching.MarkAsUsed(url, version) + "|"
                + Caching.GetVersionFromCache(url) + "|" + Caching.DeleteFromCache(url) + "|"
                + (Caching.spaceFree == Caching.maximumAvailableDiskSpace - Caching.spaceUsed) + "|" + (Caching.spaceUsed > 0);
        }

        public static int Expiration(int seconds)
        {
            Caching.expirationDelay = seconds;
            return Caching.expirationDelay;
        }

        public static bool Clean() { return Caching.CleanCache(); }

        public static bool CleanNamed(string name) { return Caching.CleanNamedCache(name); }

        // "name:bytes:expires later than since" for each cache, joined by ';'.
        public static string Index(int since)
        {
            List<string> caches = new List<string>();
            foreach (CacheIndex cache in Caching.index)
                caches.Add(cache.name + ":" + cache.usedBytes + ":" + (cache.expiryTime > since));
            return string.Join(";", caches.ToArray());
        }

        public static void Enable(bool on) { Caching.enabled = on; }

        // "ready|bytes used so far".
        public static string Readiness() { return Caching.ready + "|" + Caching.spaceOccupied; }

        public static void Backup(string url, int version, bool exclude)
        {
            if (exclude)
                Caching.SetNoBackupFlag(url, version);
            else
                Caching.ResetNoBackupFlag(url, version);
        }
    }
}
