// The built-in font's text shader inside one soft-clipped panel: labels on an
// engine font (the game's UI font) in a clipped list fade at its edges.
Shader "Hidden/GUI/Text Shader 1" {
Properties {
  _MainTex ("Base (RGB), Alpha (A)", 2D) = "white" {}
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZWrite Off
  Fog { Mode Off }
  Offset -1, -1
  Blend SrcAlpha OneMinusSrcAlpha
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec2 xlv_CLIP0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _ClipRange0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_CLIP0 = _glesVertex.xy * _ClipRange0.zw + _ClipRange0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform highp vec4 _ClipArgs0;
void main() {
  lowp vec4 c = vec4(xlv_COLOR.rgb, xlv_COLOR.a * texture2D(_MainTex, xlv_TEXCOORD0).a);
  highp vec2 edge0 = (vec2(1.0) - abs(xlv_CLIP0)) * _ClipArgs0.xy;
  highp float fade0 = clamp(min(edge0.x, edge0.y), 0.0, 1.0);
  c .a *= fade0;
  gl_FragColor = c;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _ClipRange0;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
out highp vec2 xlv_CLIP0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_CLIP0 = _glesVertex.xy * _ClipRange0.zw + _ClipRange0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform highp vec4 _ClipArgs0;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
in highp vec2 xlv_CLIP0;
out lowp vec4 _glesFragData;
void main() {
  lowp vec4 c = vec4(xlv_COLOR.rgb, xlv_COLOR.a * texture(_MainTex, xlv_TEXCOORD0).a);
  highp vec2 edge0 = (vec2(1.0) - abs(xlv_CLIP0)) * _ClipArgs0.xy;
  highp float fade0 = clamp(min(edge0.x, edge0.y), 0.0, 1.0);
  c .a *= fade0;
  _glesFragData = c;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
