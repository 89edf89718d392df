// Waving grass and waving detail meshes: the tips sway with the wave phase and take the waving tint; the grass fades out towards the detail distance.
Shader "Hidden/TerrainEngine/Details/WavingDoublePass" {
Properties {
  _WavingTint ("Fade Color", Color) = (0.7, 0.6, 0.5, 0)
  _MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
  _WaveAndDistance ("Wave and distance", Vector) = (12, 3.6, 1, 1)
  _Cutoff ("Cutoff", Float) = 0.5
}
SubShader {
  Tags { "Queue" = "Geometry+200" "IgnoreProjector" = "True" "RenderType" = "Grass" }
  Cull Off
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
uniform highp vec4 _WaveAndDistance;
uniform lowp vec4 _WavingTint;
uniform highp vec4 _CameraPosition;
void main() {
  highp vec4 v = _glesVertex;
  highp float phase = _WaveAndDistance.x * 6.2831853 + dot(v.xz, vec2(0.29, 0.37)) * _WaveAndDistance.y * 4.0;
  highp float sway = sin(phase) * 0.5 + 0.5;
  highp float bend = _WaveAndDistance.z * 0.02 * _glesColor.a;
  v.x += (sway - 0.5) * bend;
  v.z += (sway - 0.5) * bend * 0.6;
  highp vec3 toCamera = v.xyz - _CameraPosition.xyz;
  highp float fade = clamp(2.0 * (_WaveAndDistance.w - dot(toCamera, toCamera)) * _CameraPosition.w, 0.0, 1.0);
  lowp vec3 tinted = mix(vec3(1.0), _WavingTint.rgb, sway * _glesColor.a * 0.5);
  xlv_COLOR = vec4(_glesColor.rgb * tinted * (0.6 + 0.4 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0)), fade);
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  gl_Position = glstate_matrix_mvp * v;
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
uniform highp vec4 _WaveAndDistance;
uniform lowp vec4 _WavingTint;
uniform highp vec4 _CameraPosition;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  highp vec4 v = _glesVertex;
  highp float phase = _WaveAndDistance.x * 6.2831853 + dot(v.xz, vec2(0.29, 0.37)) * _WaveAndDistance.y * 4.0;
  highp float sway = sin(phase) * 0.5 + 0.5;
  highp float bend = _WaveAndDistance.z * 0.02 * _glesColor.a;
  v.x += (sway - 0.5) * bend;
  v.z += (sway - 0.5) * bend * 0.6;
  highp vec3 toCamera = v.xyz - _CameraPosition.xyz;
  highp float fade = clamp(2.0 * (_WaveAndDistance.w - dot(toCamera, toCamera)) * _CameraPosition.w, 0.0, 1.0);
  lowp vec3 tinted = mix(vec3(1.0), _WavingTint.rgb, sway * _glesColor.a * 0.5);
  xlv_COLOR = vec4(_glesColor.rgb * tinted * (0.6 + 0.4 * max(dot(normalize(_glesNormal), vec3(0.371391, 0.928477, 0.0)), 0.0)), fade);
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  gl_Position = glstate_matrix_mvp * v;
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
