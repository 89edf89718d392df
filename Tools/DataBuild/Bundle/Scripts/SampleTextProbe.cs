// On the second frame (the GUI layer has drawn once), reads and writes the
// title text, the badge image and the built-in font through the scripting
// API and logs what comes back, one line per object.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleTextProbe : MonoBehaviour
    {
        int m_Frame;
        int m_Rebuilds;

        static string F(float value)
        {
            return value.ToString("0.###", CultureInfo.InvariantCulture);
        }

        void Update()
        {
            if (m_Frame++ != 1)
                return;
            GUIText title = GameObject.Find("Title").GetComponent<GUIText>();
            title.color = new Color(1.0f, 0.0f, 0.0f, 0.5f);
            title.pixelOffset = new Vector2(3.0f, -4.0f);
            title.fontSize = 20;
            Color color = title.color;
            Debug.Log("SampleTextProbe text " + title.text.Length + " colour " + F(color.r) + " " + F(color.a) +
                " offset " + F(title.pixelOffset.x) + " " + F(title.pixelOffset.y) + " size " + title.fontSize +
                " rich " + title.richText);

            Font font = title.font;
            font.textureRebuildCallback += () => ++m_Rebuilds;
            CharacterInfo info;
            bool before = font.GetCharacterInfo('Q', out info, 40);
            font.RequestCharactersInTexture("Q", 40);
            bool after = font.GetCharacterInfo('Q', out info, 40);
            Debug.Log("SampleTextProbe font dynamic " + font.dynamic + " size " + font.fontSize + " names " +
                string.Join(",", font.fontNames) + " glyph " + before + " " + after + " " + info.index + " " + info.size +
                " wide " + (info.width > 10.0f) + " has " + font.HasCharacter('Q'));
            string many = "";
            for (char c = '!'; c <= '~'; ++c)
                many += c;
            font.RequestCharactersInTexture(many, 120);
            Debug.Log("SampleTextProbe rebuilt " + (m_Rebuilds > 0));

            GUITexture badge = GameObject.Find("Badge").GetComponent<GUITexture>();
            RectOffset border = badge.border;
            border.left = 9;
            int unchanged = badge.border.left;
            badge.border = border;
            Rect inset = badge.pixelInset;
            Debug.Log("SampleTextProbe badge border " + unchanged + " " + badge.border.left + " " + badge.border.bottom +
                " inset " + F(inset.width) + " colour " + F(badge.color.g));

            GUILayer layer = GameObject.Find("GUI Camera").GetComponent<GUILayer>();
            GUIElement hit = layer.HitTest(new Vector3(320.0f, 480.0f, 0.0f));
            GUIElement miss = layer.HitTest(new Vector3(5.0f, 500.0f, 0.0f));
            Rect rect = badge.GetScreenRect();
            Debug.Log("SampleTextProbe hit " + (hit != null ? hit.name : "none") + " " + (miss != null ? miss.name : "none") +
                " " + badge.HitTest(new Vector3(301.0f, 461.0f, 0.0f)) + " rect " + F(rect.x) + " " + F(rect.y) + " " +
                F(rect.width));
            TextGenerator generator = new TextGenerator();
            TextGenerationSettings settings = new TextGenerationSettings();
            settings.font = font;
            settings.color = Color.white;
            settings.lineSpacing = 1.0f;
            settings.richText = true;
            settings.extents = new Vector2(300.0f, 100.0f);
            int countBefore = generator.vertexCount;
            bool populated = generator.Populate("Hello world", settings);
            bool again = generator.Populate("Hello world", settings);
            List<UIVertex> vertices = new List<UIVertex>();
            generator.GetVertices(vertices);
            string nullList = "none";
            try
            {
                generator.GetLines(null);
            }
            catch (ArgumentException e)
            {
                nullList = e.Message;
            }
            settings.bestFit = true;
            settings.bestFitMinSize = 10;
            settings.bestFitMaxSize = 60;
            settings.extents = new Vector2(1000.0f, 30.0f);
            generator.Populate("Hello", settings);
            int bestFit = generator.fontSizeUsedForBestFit;
            generator.Dispose();
            string disposed = "none";
            try
            {
                int unused = generator.vertexCount;
            }
            catch (NullReferenceException e)
            {
                disposed = e.Message;
            }
            Debug.Log("SampleTextProbe generator " + countBefore + " " + populated + " " + again + " vertices " +
                vertices.Count + " lines " + nullList + " best fit " + (bestFit > 10 && bestFit < 30) + " disposed " + disposed);
        }
    }
}
