// Materials and shaders as scripts change them, for the rendering tests on a
// real device: a material made from shader text, its values read back, its
// copy, passes and keywords; a shader's limits and queue.
using NuvraEngine;

namespace NuvraTests
{
    public static class MaterialCalls
    {
        internal const string Text = @"Shader ""Test/Flat"" {
Properties {
  _Color (""Tint"", Color) = (1, 1, 1, 1)
  _MainTex (""Base"", 2D) = ""white"" {}
}
SubShader {
  Tags { ""Queue"" = ""Transparent"" ""RenderType"" = ""Flat"" }
  Pass {
    Program ""vp"" {
      SubProgram ""gles "" { ""!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
void main() { gl_FragColor = _Color; }
#endif
"" }
    }
  }
}
}";

        static string F(float v)
        {
            return v.ToString("0.###", System.Globalization.CultureInfo.InvariantCulture);
        }

        // "ints|vector|absent offset and scale|main offset and scale|passes|keywords|copy|tag|shader"
        public static string Properties()
        {
            Material m = new Material(Text);
            string s = "";
            m.SetInt("_Glossy", 3);
            s += F(m.GetFloat("_Glossy"));
            m.SetFloat("_Glossy", 2.7f);
            s += "," + m.GetInt("_Glossy");
            m.SetFloat("_Glossy", -2.7f);
            s += "," + m.GetInt("_Glossy") + "|";
            m.SetVector("_Color", new Vector4(1, 2, 3, 4));
            Color c = m.GetColor("_Color");
            Vector4 v = m.GetVector("_Color");
            s += F(c.r) + "," + F(c.g) + "," + F(c.b) + "," + F(c.a) + "," + F(v.w) + "|";
            Vector2 offset = m.GetTextureOffset("_Absent"), scale = m.GetTextureScale("_Absent");
            s += F(offset.x) + "," + F(offset.y) + "," + F(scale.x) + "," + F(scale.y) + "|";
            m.mainTextureOffset = new Vector2(0.25f, 0.5f);
            m.mainTextureScale = new Vector2(2, 3);
            s += F(m.mainTextureOffset.y) + "," + F(m.mainTextureScale.x) + "|";
            s += m.passCount + "," + m.SetPass(0) + "," + m.SetPass(1) + "|";
            m.EnableKeyword("A_ON");
            m.EnableKeyword("B_ON");
            m.EnableKeyword("A_ON");
            m.DisableKeyword("A_ON");
            s += string.Join(" ", m.shaderKeywords) + "|";
            Material copy = new Material(m);
            copy.SetFloat("_Glossy", 9);
            copy.CopyPropertiesFromMaterial(null);
            s += F(m.GetFloat("_Glossy")) + "," + F(copy.GetFloat("_Glossy")) + "," + string.Join(" ", copy.shaderKeywords) + "," + (copy.shader == m.shader) + "|";
            s += m.GetTag("RenderType", false, "none") + "," + m.GetTag("Absent", true) + "," + m.renderQueue + "|";
            Shader shader = m.shader;
            shader.maximumLOD = 150;
            Shader.globalMaximumLOD = 300;
            s += shader.maximumLOD + "," + Shader.globalMaximumLOD + "," + shader.renderQueue;
            Shader.globalMaximumLOD = int.MaxValue;
            return s;
        }

        // "absent|by name and by id|a vector under the name".
        public static string Matrices()
        {
            Material m = new Material(Text);
            Matrix4x4 t = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.identity, new Vector3(2, 2, 2));
            string s = (m.GetMatrix("_Absent") == Matrix4x4.identity) + "|";
            m.SetMatrix("_Placement", t);
            Matrix4x4 back = m.GetMatrix(Shader.PropertyToID("_Placement"));
            s += (back == t) + "," + F(back.m03) + "," + F(back.m11) + "|";
            m.SetVector("_Color", new Vector4(1, 2, 3, 4));
            s += (m.GetMatrix("_Color") == Matrix4x4.identity);
            return s;
        }

        // "colour and vector by id|ints by id|has property|null name|texture
        // cleared|lerp at 0.5, 1.5 and -0.5|passes -1 and the soft-vegetation
        // one|a material without a shader reads the default one"
        public static string ById()
        {
            Material m = new Material(Text);
            int color = Shader.PropertyToID("_Color"), glossy = Shader.PropertyToID("_Glossy"), tex = Shader.PropertyToID("_MainTex");
            m.SetVector(color, new Vector4(1, 2, 3, 4));
            Color c = m.GetColor(color);
            Vector4 v = m.GetVector(color);
            string s = F(c.r) + "," + F(c.g) + "," + F(c.b) + "," + F(c.a) + "," + F(v.x) + "," + F(v.w) + "|";
            m.SetInt(glossy, 3);
            s += F(m.GetFloat(glossy));
            m.SetFloat(glossy, -2.7f);
            s += "," + m.GetInt(glossy) + "," + m.GetInt("_Glossy") + "|";
            s += m.HasProperty(color) + "," + m.HasProperty(Shader.PropertyToID("_Nothing")) + "|";
            s += F(m.GetFloat((string)null)) + "," + Shader.PropertyToID(null) + "|";
            m.SetTexture(tex, new Texture2D(2, 2));
            bool had = m.GetTexture(tex) != null;
            m.SetTexture(tex, null);
            s += had + "," + (m.GetTexture(tex) == null) + "|";
            Material from = new Material(Text), to = new Material(Text);
            from.SetFloat("_Glossy", 0);
            to.SetFloat("_Glossy", 10);
            from.SetColor("_Color", new Color(0, 0, 0, 0));
            to.SetColor("_Color", new Color(1, 0.5f, 0.25f, 1));
            Material mixed = new Material(from);
            mixed.Lerp(from, to, 0.5f);
            s += F(mixed.GetFloat("_Glossy")) + "," + F(mixed.GetColor("_Color").g);
            mixed.Lerp(from, to, 1.5f);
            s += "," + F(mixed.GetFloat("_Glossy"));
            mixed.Lerp(from, to, -0.5f);
            s += "," + F(mixed.GetFloat("_Glossy")) + "," + F(from.GetFloat("_Glossy")) + "," + F(to.GetFloat("_Glossy")) + "|";
            s += m.SetPass(-1) + "," + new Material(SoftVegetationText).SetPass(0) + "|";
            Material bare = new Material(m);
            bare.shader = null;
            s += (bare.shader != null) + "," + (bare.shader != m.shader);
            return s;
        }

        // A pass that only draws where the quality level allows soft vegetation.
        const string SoftVegetationText = @"Shader ""Test/Soft"" {
SubShader {
  Pass {
    Tags { ""RequireOptions"" = ""SoftVegetation"" }
    Program ""vp"" {
      SubProgram ""gles "" { ""!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(1.0); }
#endif
"" }
    }
  }
}
}";

        // Built-in lookups, then global values the test reads natively:
        // "_GlobalPlacement" (a matrix), "_GlobalTex" with cube-reflect
        // coordinates placed by that matrix, and the buffer under
        // "_GlobalData"; the material holds it as "_Data" and nothing as
        // "_NoData". The two empty-name calls log.
        public static Material Globals(ComputeBuffer buffer)
        {
            Shader.SetGlobalMatrix("_GlobalPlacement", Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.identity, Vector3.one));
            Shader.SetGlobalTexture("_GlobalTex", new Texture2D(2, 2));
            Shader.SetGlobalTexGenMode("_GlobalTex", TexGenMode.CubeReflect);
            Shader.SetGlobalTextureMatrixName("_GlobalTex", "_GlobalPlacement");
            Shader.SetGlobalTextureMatrixName("", "_GlobalPlacement");
            Shader.SetGlobalTextureMatrixName("_GlobalTex", null);
            Shader.SetGlobalTexGenMode("_NoGlobalTex", TexGenMode.SphereMap);
            Shader.SetGlobalBuffer("_GlobalData", buffer);
            Shader.WarmupAllShaders();
            Material m = new Material(Text);
            m.SetBuffer("_Data", buffer);
            m.SetBuffer("_NoData", null);
            return m;
        }

        public static string Builtins()
        {
            return (Shader.FindBuiltin("No Such Shader") == null) + "," + (Shader.FindBuiltin("Arial.ttf") == null);
        }
    }
}
