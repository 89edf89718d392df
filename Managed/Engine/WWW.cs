// The scripts' web request: constructing one starts the transfer; the script
// polls isDone (or yields the object from a coroutine) and then reads the
// body as bytes, text or an asset bundle, with the response headers and the
// error text. The object holds only a handle of the engine's request; the
// request lives on while a coroutine still waits for it.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Text;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public sealed class WWW : IDisposable
    {
        // The native request; null once disposed. Read by the engine in place.
        internal IntPtr m_Ptr;

        private const string kStatusLinePrefix = "HTTP";
        private const string kStatusKey = "STATUS";

        public WWW(string url)
        {
            InitWWW(url, null, null);
        }

        public WWW(string url, WebForm form)
        {
            if (form == null)
                throw new NullReferenceException("form is null");
            InitWWW(url, form.requestBody, FlattenHeaders(form.requestHeaders));
        }

        public WWW(string url, byte[] postData)
        {
            InitWWW(url, postData, null);
        }

        public WWW(string url, byte[] postData, Hashtable headers)
        {
            InitWWW(url, postData, FlattenHeaders(headers));
        }

        public WWW(string url, byte[] postData, Dictionary<string, string> headers)
        {
            InitWWW(url, postData, FlattenHeaders(headers));
        }

        // A request served from, or stored into, the bundle cache.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern WWW(string url, int version, uint crc);

        ~WWW()
        {
            DestroyWWW(false);
        }

        public void Dispose()
        {
            DestroyWWW(true);
            GC.SuppressFinalize(this);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWWW(string url, byte[] postData, string[] iHeaders);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void DestroyWWW(bool cancel);

        public static WWW CreateCached(string url, int version)
        {
            return CreateCached(url, version, 0);
        }

        public static WWW CreateCached(string url, int version, uint crc)
        {
            return new WWW(url, version, crc);
        }

        // The texture of a request for the URL as it stands now: a request
        // that has not finished yet gives the placeholder image.
        public static Texture2D TextureFromUrl(string url)
        {
            return new WWW(url).texture;
        }

        public static Encoding defaultTextEncoding
        {
            get { return Encoding.ASCII; }
        }

        public static string UrlEscape(string s)
        {
            return UrlEscape(s, Encoding.UTF8);
        }

        public static string UrlEscape(string s, Encoding e)
        {
            if (s == null)
                return null;
            if (s == "")
                return "";
            if (e == null)
                return null;
            return WebTranscoder.EncodeUrl(s, e);
        }

        public static string UrlUnescape(string s)
        {
            return UrlUnescape(s, Encoding.UTF8);
        }

        public static string UrlUnescape(string s, Encoding e)
        {
            if (s == null)
                return null;
            if (s.IndexOf('%') == -1 && s.IndexOf('+') == -1)
                return s;
            return WebTranscoder.DecodeUrl(s, e);
        }

        // The body of the URL when its transfer ended at once, else "".
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string GetURL(string url);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool enforceWebSecurityRestrictions();

        // Key, value, key, value ... in the table's order.
        public static string[] FlattenHeaders(Hashtable headers)
        {
            if (headers == null)
                return null;
            string[] flat = new string[headers.Count * 2];
            int i = 0;
            IDictionaryEnumerator entries = headers.GetEnumerator();
            try
            {
                while (entries.MoveNext())
                {
                    flat[i++] = entries.Key.ToString();
                    flat[i++] = entries.Value.ToString();
                }
            }
            finally
            {
                IDisposable disposable = entries as IDisposable;
                if (disposable != null)
                    disposable.Dispose();
            }
            return flat;
        }

        public static string[] FlattenHeaders(Dictionary<string, string> headers)
        {
            if (headers == null)
                return null;
            string[] flat = new string[headers.Count * 2];
            int i = 0;
            foreach (KeyValuePair<string, string> entry in headers)
            {
                flat[i++] = entry.Key;
                flat[i++] = entry.Value;
            }
            return flat;
        }

        // One entry per "Name: value" line under the upper-cased name; a
        // status line first is kept whole under "STATUS".
        public static Dictionary<string, string> ParseResponseHeaders(string text)
        {
            if (text == null)
                throw new ArgumentException("The response header text is null", "text");
            Dictionary<string, string> headers = new Dictionary<string, string>();
            string[] lines = text.Split(new string[] { "\r\n", "\r", "\n" }, StringSplitOptions.None);
            for (int i = 0; i < lines.Length; ++i)
            {
                string line = lines[i];
                if (i == 0 && line.StartsWith(kStatusLinePrefix, StringComparison.Ordinal))
                {
                    headers[kStatusKey] = line;
                    continue;
                }
                int separator = line.IndexOf(": ", StringComparison.Ordinal);
                if (separator == -1)
                    continue;
                headers[line.Substring(0, separator).ToUpperInvariant()] = line.Substring(separator + 2);
            }
            return headers;
        }

        public extern bool isDone
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float progress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float uploadProgress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern int bytesDownloaded
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // The body length once done, else 0.
        public extern int size
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Null while nothing failed.
        public extern string error
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern string url
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // A new copy of the body on every read; empty until done.
        public extern byte[] bytes
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern string get_responseHeadersString();

        public Dictionary<string, string> responseHeaders
        {
            get
            {
                if (!isDone)
                    throw new NuvraException("WWW is not finished downloading yet");
                return ParseResponseHeaders(get_responseHeadersString());
            }
        }

        // The body decoded in the charset of its Content-Type, UTF-8 by default.
        public string text
        {
            get
            {
                if (!isDone)
                    throw new NuvraException("WWW is not ready downloading yet");
                byte[] body = bytes;
                return SelectTextEncoding().GetString(body, 0, body.Length);
            }
        }

        public string bodyText
        {
            get { return text; }
        }

        private Encoding SelectTextEncoding()
        {
            string contentType;
            if (!responseHeaders.TryGetValue("CONTENT-TYPE", out contentType))
                return Encoding.UTF8;
            int i = contentType.IndexOf("charset", StringComparison.OrdinalIgnoreCase);
            if (i == -1)
                return Encoding.UTF8;
            int j = contentType.IndexOf('=', i);
            if (j == -1)
                return Encoding.UTF8;
            string name = contentType.Substring(j + 1).Trim().Trim('\'', '"').Trim();
            int end = name.IndexOf(';');
            if (end > -1)
                name = name.Substring(0, end);
            try
            {
                return Encoding.GetEncoding(name);
            }
            catch (Exception)
            {
                Debug.Log("Unsupported encoding: '" + name + "'");
                return Encoding.UTF8;
            }
        }

        // The body decoded (PNG or JPEG) into a new texture on every read; a
        // request not done yet, or a body that is no image, gives the
        // loader's placeholder image.
        public Texture2D texture
        {
            get { return GetTexture(false); }
        }

        // The same texture without its pixel copy: scripts cannot read it.
        public Texture2D nonReadableTexture
        {
            get { return GetTexture(true); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern Texture2D GetTexture(bool markNonReadable);

        // Replaces the texture's image with the finished body's; nothing
        // happens before the request is done.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void LoadImageIntoTexture(Texture2D tex);

        // The body as a 3D audio clip. Every audio member answers null when
        // the engine runs without its audio module.
        public AudioClip audioClip
        {
            get { return GetAudioClip(true); }
        }

        public AudioClip GetAudioClip(bool threeD)
        {
            return GetAudioClip(threeD, false);
        }

        public AudioClip GetAudioClip(bool threeD, bool stream)
        {
            return GetAudioClip(threeD, stream, AudioType.UNKNOWN);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AudioClip GetAudioClip(bool threeD, bool stream, AudioType audioType);

        // The finished body decoded as Ogg Vorbis; null before it is done.
        public extern AudioClip oggVorbis
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Null until done; the same bundle on every read of one request.
        public extern AssetBundle assetBundle
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void LoadNuvraWeb();

        // The priority of the thread that decodes a downloaded container.
        public extern ThreadPriority threadPriority
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
