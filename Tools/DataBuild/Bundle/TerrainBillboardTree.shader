// Far terrain trees as camera-facing quads cut from the imposter atlas.
Shader "Hidden/TerrainEngine/BillboardTree" {
Properties {
  _MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
}
SubShader {
  Tags { "Queue" = "AlphaTest" "IgnoreProjector" = "True" "RenderType" = "TreeBillboard" }
  Cull Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
attribute vec4 _glesMultiTexCoord1;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _TreeBillboardCameraRight;
uniform highp vec4 _TreeBillboardCameraUp;
uniform highp vec4 _TreeBillboardCameraPos;
uniform highp vec4 _TreeBillboardDistances;
void main() {
  highp vec3 p = _glesVertex.xyz;
  highp vec3 toCamera = p - _TreeBillboardCameraPos.xyz;
  highp float far = step(_TreeBillboardDistances.x, dot(toCamera.xz, toCamera.xz));
  p += _TreeBillboardCameraRight.xyz * _glesMultiTexCoord1.x + _TreeBillboardCameraUp.xyz * _glesMultiTexCoord1.y;
  xlv_COLOR = vec4(_glesColor.rgb, 1.0 - far);
  xlv_TEXCOORD0 = vec2(_glesMultiTexCoord0.x, step(0.0, _glesMultiTexCoord0.y));
  gl_Position = glstate_matrix_mvp * vec4(p, 1.0);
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
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
in vec4 _glesMultiTexCoord1;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _TreeBillboardCameraRight;
uniform highp vec4 _TreeBillboardCameraUp;
uniform highp vec4 _TreeBillboardCameraPos;
uniform highp vec4 _TreeBillboardDistances;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  highp vec3 p = _glesVertex.xyz;
  highp vec3 toCamera = p - _TreeBillboardCameraPos.xyz;
  highp float far = step(_TreeBillboardDistances.x, dot(toCamera.xz, toCamera.xz));
  p += _TreeBillboardCameraRight.xyz * _glesMultiTexCoord1.x + _TreeBillboardCameraUp.xyz * _glesMultiTexCoord1.y;
  xlv_COLOR = vec4(_glesColor.rgb, 1.0 - far);
  xlv_TEXCOORD0 = vec2(_glesMultiTexCoord0.x, step(0.0, _glesMultiTexCoord0.y));
  gl_Position = glstate_matrix_mvp * vec4(p, 1.0);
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
