// Terrain trees drawn as meshes: scaled per tree, bent by the wind, lit by the terrain's tree lights, and squashed flat while they fade into their billboards.
Shader "Nature/Terrain Tree" {
Properties {
  _Color ("Main Color", Color) = (1, 1, 1, 1)
  _MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
  _Cutoff ("Alpha cutoff", Range(0, 1)) = 0.3
  _Scale ("Scale", Vector) = (1, 1, 1, 1)
  _SquashAmount ("Squash", Float) = 1
}
SubShader {
  Tags { "Queue" = "AlphaTest" "IgnoreProjector" = "True" "RenderType" = "TreeOpaque" }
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
uniform highp mat4 _TerrainEngineBendTree;
uniform highp vec4 _Scale;
uniform highp vec4 _SquashPlaneNormal;
uniform highp float _SquashAmount;
uniform lowp vec4 _Color;
uniform highp vec4 _TerrainTreeLightDirections0;
uniform lowp vec4 _TerrainTreeLightColors0;
uniform highp vec4 _TerrainTreeLightDirections1;
uniform lowp vec4 _TerrainTreeLightColors1;
void main() {
  highp vec4 v = vec4(_glesVertex.xyz * _Scale.xyz, 1.0);
  v = _TerrainEngineBendTree * v;
  highp vec3 planeNormal = _SquashPlaneNormal.xyz;
  highp float planeDistance = dot(v.xyz, planeNormal) - _SquashPlaneNormal.w;
  v.xyz = mix(v.xyz - planeDistance * planeNormal, v.xyz, _SquashAmount);
  highp vec3 n = normalize(mat3(_TerrainEngineBendTree) * _glesNormal);
  lowp vec3 light = vec3(0.35) + _TerrainTreeLightColors0.rgb * max(dot(n, _TerrainTreeLightDirections0.xyz), 0.0)
      + _TerrainTreeLightColors1.rgb * max(dot(n, _TerrainTreeLightDirections1.xyz), 0.0);
  xlv_COLOR = vec4(_Color.rgb * light, _Color.a);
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
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _TerrainEngineBendTree;
uniform highp vec4 _Scale;
uniform highp vec4 _SquashPlaneNormal;
uniform highp float _SquashAmount;
uniform lowp vec4 _Color;
uniform highp vec4 _TerrainTreeLightDirections0;
uniform lowp vec4 _TerrainTreeLightColors0;
uniform highp vec4 _TerrainTreeLightDirections1;
uniform lowp vec4 _TerrainTreeLightColors1;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  highp vec4 v = vec4(_glesVertex.xyz * _Scale.xyz, 1.0);
  v = _TerrainEngineBendTree * v;
  highp vec3 planeNormal = _SquashPlaneNormal.xyz;
  highp float planeDistance = dot(v.xyz, planeNormal) - _SquashPlaneNormal.w;
  v.xyz = mix(v.xyz - planeDistance * planeNormal, v.xyz, _SquashAmount);
  highp vec3 n = normalize(mat3(_TerrainEngineBendTree) * _glesNormal);
  lowp vec3 light = vec3(0.35) + _TerrainTreeLightColors0.rgb * max(dot(n, _TerrainTreeLightDirections0.xyz), 0.0)
      + _TerrainTreeLightColors1.rgb * max(dot(n, _TerrainTreeLightDirections1.xyz), 0.0);
  xlv_COLOR = vec4(_Color.rgb * light, _Color.a);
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
Dependency "BillboardShader" = "Hidden/TerrainEngine/Tree Imposter"
Fallback Off
}
