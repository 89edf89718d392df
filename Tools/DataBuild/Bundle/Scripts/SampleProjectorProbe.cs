// A projector a script puts above the turning cube, looking straight down:
// an orthographic square 1.2 units wide that tints what it falls on green,
// drawn after the opaque objects.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleProjectorProbe : MonoBehaviour
    {
        // Green inside the projector's square, nothing outside it; added to
        // the surface below.
        private const string Tint = @"Shader ""Tests/ProjectorTint"" {
SubShader {
  Tags { ""Queue"" = ""Transparent"" }
  ZWrite Off
  Blend One One
  Pass {
    Program ""vp"" {
      SubProgram ""gles "" { ""!!GLES
varying highp vec4 xlv_PROJ;
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Projector;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_PROJ = _Projector * _glesVertex;
}
#endif
#ifdef FRAGMENT
void main() {
  highp vec2 uv = xlv_PROJ.xy / xlv_PROJ.w;
  if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0)
    discard;
  gl_FragColor = vec4(0.0, 0.5, 0.0, 1.0);
}
#endif
"" }
      SubProgram ""gles3 "" { ""!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Projector;
out highp vec4 xlv_PROJ;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_PROJ = _Projector * _glesVertex;
}
#endif
#ifdef FRAGMENT
in highp vec4 xlv_PROJ;
out lowp vec4 _glesFragData;
void main() {
  highp vec2 uv = xlv_PROJ.xy / xlv_PROJ.w;
  if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0)
    discard;
  _glesFragData = vec4(0.0, 0.5, 0.0, 1.0);
}
#endif
"" }
    }
  }
}
Fallback Off
}";

        void Start()
        {
            GameObject holder = new GameObject("Projector");
            holder.transform.position = new Vector3(0f, 3f, 0f);
            holder.transform.rotation = new Quaternion(0.70710677f, 0f, 0f, 0.70710677f);
            Projector projector = holder.AddComponent<Projector>();
            projector.orthographic = true;
            projector.orthographicSize = 0.6f;
            projector.aspectRatio = 1f;
            projector.nearClipPlane = 0.5f;
            projector.farClipPlane = 10f;
            projector.ignoreLayers = 0;
            Material material = new Material(Tint);
            projector.material = material;
            Debug.Log("SampleProjectorProbe orthographic " + projector.orthographic + " size "
                + F(projector.orthographicSize) + " near " + F(projector.nearClipPlane) + " far "
                + F(projector.farClipPlane) + " ignore " + projector.ignoreLayers + " material "
                + (projector.material == material));
        }

        private static string F(float value)
        {
            return value.ToString("0.000", CultureInfo.InvariantCulture);
        }
    }
}
