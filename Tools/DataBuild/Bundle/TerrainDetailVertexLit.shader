// Detail meshes lit per vertex from the detail mesh's own normals; no waving.
Shader "Hidden/TerrainEngine/Details/Vertexlit" {
Properties {
  _MainTex ("Main Texture", 2D) = "white" {}
  _Cutoff ("Cutoff", Float) = 0.5
}
SubShader {
  Tags { "Queue" = "Geometry" "RenderType" = "Opaque" }
  Lighting Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;

void main() {
  xlv_COLOR = vec4(_glesColor.rgb * (0.55 + 0.45 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0)), 1.0);
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp float _Cutoff;
void main() {
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
  if (c.a <= _Cutoff)
    discard;
  gl_FragColor = vec4(c.rgb, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;

out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  xlv_COLOR = vec4(_glesColor.rgb * (0.55 + 0.45 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0)), 1.0);
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
uniform sampler2D _MainTex;
uniform lowp float _Cutoff;
void main() {
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
  if (c.a <= _Cutoff)
    discard;
  _glesFragData = vec4(c.rgb, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
