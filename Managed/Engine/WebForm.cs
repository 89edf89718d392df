// The fields and files of a web form post, turned into the request's
// content-type header and body: URL-encoded for plain fields, multipart
// form data once a binary field was added.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text;

namespace NuvraEngine
{
    public sealed class WebForm
    {
        private List<byte[]> formData;
        private List<string> fieldNames;
        private List<string> fileNames;
        private List<string> types;
        private byte[] boundary;
        private bool containsFiles;

        private static readonly byte[] kPngSignature = { 137, 80, 78, 71, 13, 10, 26, 10 };

        public WebForm()
        {
            formData = new List<byte[]>();
            fieldNames = new List<string>();
            fileNames = new List<string>();
            types = new List<string>();
            // 40 letters and digits, all 62 equally likely.
            boundary = new byte[40];
            for (int i = 0; i < 40; ++i)
            {
                int c = Random.Range(48, 110);
                if (c > 57)
                    c += 7;
                if (c > 90)
                    c += 6;
                boundary[i] = (byte)c;
            }
            containsFiles = false;
        }

        public void AddTextField(string fieldName, string value)
        {
            AddTextField(fieldName, value, Encoding.UTF8);
        }

        public void AddTextField(string fieldName, string value, Encoding e)
        {
            fieldNames.Add(fieldName);
            fileNames.Add(null);
            formData.Add(e.GetBytes(value));
            types.Add("text/plain; charset=\"" + e.WebName + "\"");
        }

        public void AddIntField(string fieldName, int i)
        {
            AddTextField(fieldName, i.ToString());
        }

        public void AddBinaryField(string fieldName, byte[] contents)
        {
            AddBinaryField(fieldName, contents, null, null);
        }

        public void AddBinaryField(string fieldName, byte[] contents, string fileName)
        {
            AddBinaryField(fieldName, contents, fileName, null);
        }

        // A part's type goes into its header line, so one holding a line
        // break is refused.
        public void AddBinaryField(string fieldName, byte[] contents, string fileName, string mimeType)
        {
            if (mimeType != null && (mimeType.IndexOf('\r') >= 0 || mimeType.IndexOf('\n') >= 0))
                throw new ArgumentException("The content type must not contain line breaks.", "mimeType");
            containsFiles = true;
            bool isPng = contents.Length > 8 && StartsWithPngSignature(contents);
            if (fileName == null)
                fileName = fieldName + (isPng ? ".png" : ".dat");
            if (mimeType == null)
                mimeType = isPng ? "image/png" : "application/octet-stream";
            fieldNames.Add(fieldName);
            fileNames.Add(fileName);
            formData.Add(contents);
            types.Add(mimeType);
        }

        private static bool StartsWithPngSignature(byte[] contents)
        {
            for (int i = 0; i < kPngSignature.Length; ++i)
            {
                if (contents[i] != kPngSignature[i])
                    return false;
            }
            return true;
        }

        public Hashtable requestHeaders
        {
            get
            {
                Hashtable headers = new Hashtable();
                if (containsFiles)
                    headers["Content-Type"] = "multipart/form-data; boundary=\"" + Encoding.UTF8.GetString(boundary) + "\"";
                else
                    headers["Content-Type"] = "application/x-www-form-urlencoded";
                return headers;
            }
        }

        public byte[] requestBody
        {
            get
            {
                return containsFiles ? MultipartBody() : UrlEncodedBody();
            }
        }

        private byte[] UrlEncodedBody()
        {
            byte[] separator = WWW.defaultTextEncoding.GetBytes("&");
            byte[] assignment = WWW.defaultTextEncoding.GetBytes("=");
            using (MemoryStream body = new MemoryStream(1024))
            {
                for (int i = 0; i < formData.Count; ++i)
                {
                    if (i > 0)
                        Write(body, separator);
                    Write(body, WebTranscoder.EncodeUrl(Encoding.UTF8.GetBytes(fieldNames[i])));
                    Write(body, assignment);
                    Write(body, WebTranscoder.EncodeUrl(formData[i]));
                }
                return body.ToArray();
            }
        }

        private byte[] MultipartBody()
        {
            Encoding ascii = WWW.defaultTextEncoding;
            byte[] dashes = ascii.GetBytes("--");
            byte[] crlf = ascii.GetBytes("\r\n");
            byte[] contentType = ascii.GetBytes("Content-Type: ");
            byte[] disposition = ascii.GetBytes("Content-disposition: form-data; name=\"");
            byte[] fileNameStart = ascii.GetBytes("; filename=\"");
            byte[] quote = ascii.GetBytes("\"");
            using (MemoryStream body = new MemoryStream(1024))
            {
                for (int i = 0; i < formData.Count; ++i)
                {
                    Write(body, crlf);
                    Write(body, dashes);
                    Write(body, boundary);
                    Write(body, crlf);
                    Write(body, contentType);
                    Write(body, Encoding.UTF8.GetBytes(types[i]));
                    Write(body, crlf);
                    Write(body, disposition);
                    Write(body, HeaderWord(fieldNames[i]));
                    Write(body, quote);
                    if (fileNames[i] != null)
                    {
                        Write(body, fileNameStart);
                        Write(body, HeaderWord(fileNames[i]));
                        Write(body, quote);
                    }
                    Write(body, crlf);
                    Write(body, crlf);
                    Write(body, formData[i]);
                }
                Write(body, crlf);
                Write(body, dashes);
                Write(body, boundary);
                Write(body, dashes);
                Write(body, crlf);
                return body.ToArray();
            }
        }

        // A name as it stands between the header's quotes: as it is when it
        // is plain seven-bit text, otherwise an encoded word. Quotes and
        // backslashes are encoded too, so a name cannot end the parameter.
        private static byte[] HeaderWord(string name)
        {
            byte[] utf8 = Encoding.UTF8.GetBytes(name);
            if (WebTranscoder.IsSevenBitClean(utf8) && name.IndexOf("=?") < 0 && name.IndexOf('"') < 0 && name.IndexOf('\\') < 0)
                return utf8;
            string word = "=?" + Encoding.UTF8.WebName + "?Q?" + WWW.defaultTextEncoding.GetString(WebTranscoder.EncodeQuotedPrintable(utf8)) + "?=";
            return WWW.defaultTextEncoding.GetBytes(word);
        }

        private static void Write(MemoryStream stream, byte[] bytes)
        {
            stream.Write(bytes, 0, bytes.Length);
        }
    }
}
