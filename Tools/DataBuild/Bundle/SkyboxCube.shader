Shader "Test/SkyboxCube" {
SubShader {
  Tags { "Queue" = "Background" }
  Pass {
    Cull Off ZWrite Off
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec3 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; xlv_TEXCOORD0 = _glesMultiTexCoord0.xyz; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(abs(normalize(xlv_TEXCOORD0)), 1.0); }
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out mediump vec3 xlv_TEXCOORD0;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; xlv_TEXCOORD0 = _glesMultiTexCoord0.xyz; }
#endif
#ifdef FRAGMENT
in mediump vec3 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() { _glesFragData = vec4(abs(normalize(xlv_TEXCOORD0)), 1.0); }
#endif
" }
    }
  }
}
Fallback Off
}
