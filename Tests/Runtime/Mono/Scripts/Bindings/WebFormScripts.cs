// Script-side callers of WebForm for the native form tests.
using System.Text;
using NuvraEngine;

namespace NuvraTests
{
    public static class WebFormCalls
    {
        public static string ContentType(WebForm form) { return (string)form.requestHeaders["Content-Type"]; }

        public static string Body(WebForm form) { return Encoding.UTF8.GetString(form.requestBody); }

        // "content type\nbody" of a form of text fields.
        public static string TextForm()
        {
            WebForm form = new WebForm();
            form.AddTextField("name", "J\u00fcrgen & co");
            form.AddIntField("level", 12);
            return ContentType(form) + "\n" + Body(form);
        }

        // Two forms' boundaries, as their multipart content types.
        public static string Boundaries()
        {
            WebForm first = new WebForm();
            first.AddBinaryField("f", new byte[] { 1 });
            WebForm second = new WebForm();
            second.AddBinaryField("f", new byte[] { 1 });
            return ContentType(first) + "\n" + ContentType(second);
        }

        // The multipart body of one text field and one binary field of the
        // given length that starts with the PNG signature.
        public static string FileForm(int length, string fieldName)
        {
            byte[] data = new byte[length];
            byte[] signature = { 137, 80, 78, 71, 13, 10, 26, 10 };
            for (int i = 0; i < length; ++i)
                data[i] = i < 8 ? signature[i] : (byte)65;
            WebForm form = new WebForm();
            form.AddTextField("t", "v");
            form.AddBinaryField(fieldName, data);
            string type = ContentType(form);
            string boundary = type.Substring(type.IndexOf("boundary=\"") + 10).TrimEnd('"');
            return Body(form).Replace(boundary, "B");
        }

        public static string BadType()
        {
            try
            {
                new WebForm().AddBinaryField("f", new byte[] { 1 }, "f.bin", "text/plain\r\nX-Evil: 1");
                return "accepted";
            }
            catch (System.ArgumentException)
            {
                return "refused";
            }
        }
    }
}
