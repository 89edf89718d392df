// Distant terrain: the precomputed base map over the whole terrain.
Shader "Hidden/TerrainEngine/Splatmap/BaseMap" {
Properties {
  _MainTex ("Base (RGB)", 2D) = "white" {}
}
SubShader {
  Tags { "Queue" = "Geometry-100" "RenderType" = "Opaque" }
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
varying lowp float xlv_SHADE;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_SHADE = 0.55 + 0.45 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
  gl_FragColor = vec4(texture2D(_MainTex, xlv_TEXCOORD0).rgb * xlv_SHADE, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out mediump vec2 xlv_TEXCOORD0;
out lowp float xlv_SHADE;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_SHADE = 0.55 + 0.45 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0);
}
#endif
#ifdef FRAGMENT
in mediump vec2 xlv_TEXCOORD0;
in lowp float xlv_SHADE;
out lowp vec4 _glesFragData;
uniform sampler2D _MainTex;
void main() {
  _glesFragData = vec4(texture(_MainTex, xlv_TEXCOORD0).rgb * xlv_SHADE, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
