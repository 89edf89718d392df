Shader "Test/LitTexture" {
Properties {
  _MainTex ("Base (RGB)", 2D) = "white" {}
}
SubShader {
  Tags { "RenderType" = "Opaque" }
  Pass {
    Name "FORWARD"
    Tags { "LightMode" = "ForwardBase" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  gl_FragColor = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  _glesFragData = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
  Pass {
    Name "FORWARDADD"
    Tags { "LightMode" = "ForwardAdd" }
    ZWrite Off Blend One One
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  gl_FragColor = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  _glesFragData = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
