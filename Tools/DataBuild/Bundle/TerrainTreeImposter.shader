// A tree prototype's image for its billboards: the mesh seen from the viewing camera's angle, evenly lit, opaque where the leaves are.
Shader "Hidden/TerrainEngine/Tree Imposter" {
Properties {
  _Color ("Main Color", Color) = (1, 1, 1, 1)
  _MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
}
SubShader {
  Tags { "Queue" = "AlphaTest" "RenderType" = "TreeOpaque" }
  Cull Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform lowp vec4 _Color;
uniform highp float _HalfOverCutoff;
void main() {
  lowp float shade = 0.6 + 0.4 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0);
  xlv_COLOR = vec4(_Color.rgb * shade, _Color.a);
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
  if (c.a < 0.5)
    discard;
  gl_FragColor = vec4(c.rgb, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform lowp vec4 _Color;
uniform highp float _HalfOverCutoff;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  lowp float shade = 0.6 + 0.4 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0);
  xlv_COLOR = vec4(_Color.rgb * shade, _Color.a);
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
uniform sampler2D _MainTex;
void main() {
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
  if (c.a < 0.5)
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
