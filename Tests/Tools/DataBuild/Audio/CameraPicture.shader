Shader "Test/CameraPicture" {
Properties {
  _MainTex ("Picture", 2D) = "white" {}
}
SubShader {
  Tags { "Queue" = "Geometry" "RenderType" = "Opaque" }
  Cull Off
  Lighting Off
  ZWrite On
  Fog { Mode Off }
  Blend Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
  gl_FragColor = vec4(texture2D(_MainTex, xlv_TEXCOORD0).rgb, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  _glesFragData = vec4(texture(_MainTex, xlv_TEXCOORD0).rgb, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
