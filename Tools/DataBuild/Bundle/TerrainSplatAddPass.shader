// Further splat passes: four more layers added onto the first pass.
Shader "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass" {
Properties {
  _Control ("Control (RGBA)", 2D) = "black" {}
  _Splat3 ("Layer 3 (A)", 2D) = "white" {}
  _Splat2 ("Layer 2 (B)", 2D) = "white" {}
  _Splat1 ("Layer 1 (G)", 2D) = "white" {}
  _Splat0 ("Layer 0 (R)", 2D) = "white" {}
  _MainTex ("BaseMap (RGB)", 2D) = "white" {}
}
SubShader {
  Tags { "SplatCount" = "4" "Queue" = "Geometry-99" "IgnoreProjector" = "True" "RenderType" = "Opaque" }
  Pass {
    ZWrite Off
    ZTest LEqual
    Blend One One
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
uniform sampler2D _Control;
uniform sampler2D _Splat0;
uniform sampler2D _Splat1;
uniform sampler2D _Splat2;
uniform sampler2D _Splat3;
uniform highp vec4 _Splat0_ST;
uniform highp vec4 _Splat1_ST;
uniform highp vec4 _Splat2_ST;
uniform highp vec4 _Splat3_ST;
void main() {
  lowp vec4 c = texture2D(_Control, xlv_TEXCOORD0);
  lowp vec3 col = c.r * texture2D(_Splat0, xlv_TEXCOORD0 * _Splat0_ST.xy + _Splat0_ST.zw).rgb;
  col += c.g * texture2D(_Splat1, xlv_TEXCOORD0 * _Splat1_ST.xy + _Splat1_ST.zw).rgb;
  col += c.b * texture2D(_Splat2, xlv_TEXCOORD0 * _Splat2_ST.xy + _Splat2_ST.zw).rgb;
  col += c.a * texture2D(_Splat3, xlv_TEXCOORD0 * _Splat3_ST.xy + _Splat3_ST.zw).rgb;
  gl_FragColor = vec4(col * xlv_SHADE, 1.0);
}
#endif
" SetTexture 0 [_Control] 2D 0 SetTexture 1 [_Splat0] 2D 1 SetTexture 2 [_Splat1] 2D 2 SetTexture 3 [_Splat2] 2D 3 SetTexture 4 [_Splat3] 2D 4 }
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
uniform sampler2D _Control;
uniform sampler2D _Splat0;
uniform sampler2D _Splat1;
uniform sampler2D _Splat2;
uniform sampler2D _Splat3;
uniform highp vec4 _Splat0_ST;
uniform highp vec4 _Splat1_ST;
uniform highp vec4 _Splat2_ST;
uniform highp vec4 _Splat3_ST;
void main() {
  lowp vec4 c = texture(_Control, xlv_TEXCOORD0);
  lowp vec3 col = c.r * texture(_Splat0, xlv_TEXCOORD0 * _Splat0_ST.xy + _Splat0_ST.zw).rgb;
  col += c.g * texture(_Splat1, xlv_TEXCOORD0 * _Splat1_ST.xy + _Splat1_ST.zw).rgb;
  col += c.b * texture(_Splat2, xlv_TEXCOORD0 * _Splat2_ST.xy + _Splat2_ST.zw).rgb;
  col += c.a * texture(_Splat3, xlv_TEXCOORD0 * _Splat3_ST.xy + _Splat3_ST.zw).rgb;
  _glesFragData = vec4(col * xlv_SHADE, 1.0);
}
#endif
" SetTexture 0 [_Control] 2D 0 SetTexture 1 [_Splat0] 2D 1 SetTexture 2 [_Splat1] 2D 2 SetTexture 3 [_Splat2] 2D 3 SetTexture 4 [_Splat3] 2D 4 }
    }
  }
}
Fallback Off
}
