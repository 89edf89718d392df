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
      SubProgram "gles " { Keywords { "SHADOWS_OFF" } "!!GLES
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
      SubProgram "gles " { Keywords { "SHADOWS_DEPTH" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
uniform highp mat4 _World2Shadow;
varying highp vec4 xlv_SHADOW;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
  xlv_SHADOW = _World2Shadow * vec4(xlv_POSITION, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
uniform highp sampler2D _ShadowMapTexture;
uniform highp vec4 _LightShadowData;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
varying highp vec4 xlv_SHADOW;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 coord = xlv_SHADOW.xyz / xlv_SHADOW.w;
  highp float stored = texture2D(_ShadowMapTexture, coord.xy).x;
  mediump float lit = stored < coord.z ? 0.0 : 1.0;
  mediump float shadow = mix(_LightShadowData.x, 1.0, lit);
  highp vec3 fromCentre = xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz;
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(fromCentre), nuvra_ShadowFadeCenterAndType.w);
  shadow = mix(shadow, 1.0, clamp(reach * _LightShadowData.z + _LightShadowData.w, 0.0, 1.0));
  diffuse *= shadow;
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  gl_FragColor = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
      SubProgram "gles " { Keywords { "SHADOWS_SCREEN" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
varying highp vec4 xlv_SCREEN;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position;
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
uniform sampler2D _ShadowMapTexture;
varying highp vec4 xlv_SCREEN;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  // The shadow as already gathered on screen, fade and strength applied.
  diffuse *= texture2D(_ShadowMapTexture, xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5).r;
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  gl_FragColor = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
      SubProgram "gles3 " { Keywords { "SHADOWS_OFF" } "!!GLES3#version 300 es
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
      SubProgram "gles3 " { Keywords { "SHADOWS_DEPTH" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
uniform highp mat4 _World2Shadow;
out highp vec4 xlv_SHADOW;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
  xlv_SHADOW = _World2Shadow * vec4(xlv_POSITION, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
uniform highp sampler2D _ShadowMapTexture;
uniform highp vec4 _LightShadowData;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
in highp vec4 xlv_SHADOW;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 coord = xlv_SHADOW.xyz / xlv_SHADOW.w;
  highp float stored = texture(_ShadowMapTexture, coord.xy).x;
  mediump float lit = stored < coord.z ? 0.0 : 1.0;
  mediump float shadow = mix(_LightShadowData.x, 1.0, lit);
  highp vec3 fromCentre = xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz;
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(fromCentre), nuvra_ShadowFadeCenterAndType.w);
  shadow = mix(shadow, 1.0, clamp(reach * _LightShadowData.z + _LightShadowData.w, 0.0, 1.0));
  diffuse *= shadow;
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  _glesFragData = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
      SubProgram "gles3 " { Keywords { "SHADOWS_DEPTH" "SHADOWS_NATIVE" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
uniform highp mat4 _World2Shadow;
out highp vec4 xlv_SHADOW;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
  xlv_SHADOW = _World2Shadow * vec4(xlv_POSITION, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
uniform highp sampler2DShadow _ShadowMapTexture;
uniform highp vec4 _LightShadowData;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
in highp vec4 xlv_SHADOW;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 coord = xlv_SHADOW.xyz / xlv_SHADOW.w;
  mediump float lit = texture(_ShadowMapTexture, coord);
  mediump float shadow = mix(_LightShadowData.x, 1.0, lit);
  highp vec3 fromCentre = xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz;
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(fromCentre), nuvra_ShadowFadeCenterAndType.w);
  shadow = mix(shadow, 1.0, clamp(reach * _LightShadowData.z + _LightShadowData.w, 0.0, 1.0));
  diffuse *= shadow;
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  _glesFragData = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
      SubProgram "gles3 " { Keywords { "SHADOWS_SCREEN" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
out highp vec4 xlv_SCREEN;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position;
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
uniform sampler2D _ShadowMapTexture;
in highp vec4 xlv_SCREEN;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  // The shadow as already gathered on screen, fade and strength applied.
  diffuse *= texture(_ShadowMapTexture, xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5).r;
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  _glesFragData = vec4(c.rgb * (ambient + _LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
    }
  }
  Pass {
    Name "FORWARDADD"
    Tags { "LightMode" = "ForwardAdd" }
    ZWrite Off Blend One One
    Program "vp" {
      SubProgram "gles " { Keywords { "SHADOWS_OFF" } "!!GLES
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
      SubProgram "gles " { Keywords { "SHADOWS_DEPTH" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
uniform highp mat4 _World2Shadow;
varying highp vec4 xlv_SHADOW;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
  xlv_SHADOW = _World2Shadow * vec4(xlv_POSITION, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp sampler2D _ShadowMapTexture;
uniform highp vec4 _LightShadowData;
varying highp vec4 xlv_SHADOW;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 coord = xlv_SHADOW.xyz / xlv_SHADOW.w;
  coord.z -= 0.002;
  highp float stored = texture2D(_ShadowMapTexture, coord.xy).x;
  mediump float lit = stored < coord.z ? 0.0 : 1.0;
  diffuse *= mix(_LightShadowData.x, 1.0, lit);
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  gl_FragColor = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
      SubProgram "gles " { Keywords { "SHADOWS_CUBE" } "!!GLES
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
uniform highp samplerCube _ShadowMapTexture;
uniform highp vec4 _LightPositionRange;
uniform highp vec4 _LightShadowData;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec3 xlv_NORMAL;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 away = xlv_POSITION - _LightPositionRange.xyz;
  highp vec4 encoded = textureCube(_ShadowMapTexture, away);
  highp float stored = dot(encoded, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));
  mediump float lit = stored < length(away) * _LightPositionRange.w * 0.97 ? 0.0 : 1.0;
  diffuse *= mix(_LightShadowData.x, 1.0, lit);
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  gl_FragColor = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] Cube 1 }
      SubProgram "gles3 " { Keywords { "SHADOWS_OFF" } "!!GLES3#version 300 es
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
      SubProgram "gles3 " { Keywords { "SHADOWS_CUBE" } "!!GLES3#version 300 es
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
uniform highp samplerCube _ShadowMapTexture;
uniform highp vec4 _LightPositionRange;
uniform highp vec4 _LightShadowData;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 away = xlv_POSITION - _LightPositionRange.xyz;
  highp vec4 encoded = texture(_ShadowMapTexture, away);
  highp float stored = dot(encoded, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));
  mediump float lit = stored < length(away) * _LightPositionRange.w * 0.97 ? 0.0 : 1.0;
  diffuse *= mix(_LightShadowData.x, 1.0, lit);
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  _glesFragData = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] Cube 1 }
      SubProgram "gles3 " { Keywords { "SHADOWS_DEPTH" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
uniform highp mat4 _World2Shadow;
out highp vec4 xlv_SHADOW;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
  xlv_SHADOW = _World2Shadow * vec4(xlv_POSITION, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp sampler2D _ShadowMapTexture;
uniform highp vec4 _LightShadowData;
in highp vec4 xlv_SHADOW;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 coord = xlv_SHADOW.xyz / xlv_SHADOW.w;
  coord.z -= 0.002;
  highp float stored = texture(_ShadowMapTexture, coord.xy).x;
  mediump float lit = stored < coord.z ? 0.0 : 1.0;
  diffuse *= mix(_LightShadowData.x, 1.0, lit);
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  _glesFragData = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
      SubProgram "gles3 " { Keywords { "SHADOWS_DEPTH" "SHADOWS_NATIVE" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
uniform highp vec4 _MainTex_ST;
uniform highp mat4 _World2Shadow;
out highp vec4 xlv_SHADOW;
out mediump vec2 xlv_TEXCOORD0;
out highp vec3 xlv_NORMAL;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
  xlv_SHADOW = _World2Shadow * vec4(xlv_POSITION, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform mediump vec4 _LightColor0;
uniform highp vec4 _WorldSpaceLightPos0;
uniform highp sampler2DShadow _ShadowMapTexture;
uniform highp vec4 _LightShadowData;
in highp vec4 xlv_SHADOW;
in mediump vec2 xlv_TEXCOORD0;
in highp vec3 xlv_NORMAL;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec3 n = normalize(xlv_NORMAL);
  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);
  mediump float diffuse = max(0.0, dot(n, l));
  highp vec3 coord = xlv_SHADOW.xyz / xlv_SHADOW.w;
  coord.z -= 0.002;
  mediump float lit = texture(_ShadowMapTexture, coord);
  diffuse *= mix(_LightShadowData.x, 1.0, lit);
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  _glesFragData = vec4(c.rgb * (_LightColor0.rgb * diffuse), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
    }
  }
  Pass {
    Name "PREPASS"
    Tags { "LightMode" = "PrePassBase" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
varying highp vec3 xlv_NORMAL;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
}
#endif
#ifdef FRAGMENT
varying highp vec3 xlv_NORMAL;
void main() {
  gl_FragColor = vec4(normalize(xlv_NORMAL) * 0.5 + 0.5, 1.0);
}
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
out highp vec3 xlv_NORMAL;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
}
#endif
#ifdef FRAGMENT
in highp vec3 xlv_NORMAL;
out mediump vec4 _glesFragData;
void main() {
  _glesFragData = vec4(normalize(xlv_NORMAL) * 0.5 + 0.5, 1.0);
}
#endif
" }
    }
  }
  // The light buffer holds each light at twice its colour; this shader's
  // forward passes take a light once, so the final pass takes half of it.
  Pass {
    Name "PREPASS"
    Tags { "LightMode" = "PrePassFinal" }
    ZWrite Off
    Program "vp" {
      SubProgram "gles " { Keywords { "HDR_LIGHT_PREPASS_OFF" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = -0.5 * log2(max(texture2D(_LightBuffer, uv).rgb, vec3(0.001)));
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  gl_FragColor = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 }
      SubProgram "gles " { Keywords { "HDR_LIGHT_PREPASS_OFF" "LIGHTMAP_ON" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
attribute vec4 _glesMultiTexCoord1;
uniform highp mat4 _Object2World;
uniform highp vec4 nuvra_LightmapST;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
varying highp vec2 xlv_LIGHTMAP;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
  xlv_LIGHTMAP = _glesMultiTexCoord1.xy * nuvra_LightmapST.xy + nuvra_LightmapST.zw;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform sampler2D nuvra_Lightmap;
uniform sampler2D nuvra_LightmapInd;
uniform highp vec4 nuvra_LightmapFade;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
varying highp vec2 xlv_LIGHTMAP;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = -0.5 * log2(max(texture2D(_LightBuffer, uv).rgb, vec3(0.001)));
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  // The baked light: the near lightmap (indirect only) up close, the far
  // one (all baked light) faded in with the distance; both hold twice
  // their stored value.
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz), nuvra_ShadowFadeCenterAndType.w);
  highp float fade = clamp(reach * nuvra_LightmapFade.z + nuvra_LightmapFade.w, 0.0, 1.0);
  mediump vec3 far = 2.0 * texture2D(nuvra_Lightmap, xlv_LIGHTMAP).rgb;
  mediump vec3 near = 2.0 * texture2D(nuvra_LightmapInd, xlv_LIGHTMAP).rgb;
  mediump vec3 ambient = mix(near, far, fade);
  gl_FragColor = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 SetTexture 2 [nuvra_Lightmap] 2D 2 SetTexture 3 [nuvra_LightmapInd] 2D 3 }
      SubProgram "gles " { Keywords { "HDR_LIGHT_PREPASS_ON" "LIGHTMAP_ON" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
attribute vec4 _glesMultiTexCoord1;
uniform highp mat4 _Object2World;
uniform highp vec4 nuvra_LightmapST;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
varying highp vec2 xlv_LIGHTMAP;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
  xlv_LIGHTMAP = _glesMultiTexCoord1.xy * nuvra_LightmapST.xy + nuvra_LightmapST.zw;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform sampler2D nuvra_Lightmap;
uniform sampler2D nuvra_LightmapInd;
uniform highp vec4 nuvra_LightmapFade;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
varying highp vec2 xlv_LIGHTMAP;
varying highp vec3 xlv_POSITION;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = 0.5 * texture2D(_LightBuffer, uv).rgb;
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  // The baked light: the near lightmap (indirect only) up close, the far
  // one (all baked light) faded in with the distance; both hold twice
  // their stored value.
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz), nuvra_ShadowFadeCenterAndType.w);
  highp float fade = clamp(reach * nuvra_LightmapFade.z + nuvra_LightmapFade.w, 0.0, 1.0);
  mediump vec3 far = 2.0 * texture2D(nuvra_Lightmap, xlv_LIGHTMAP).rgb;
  mediump vec3 near = 2.0 * texture2D(nuvra_LightmapInd, xlv_LIGHTMAP).rgb;
  mediump vec3 ambient = mix(near, far, fade);
  gl_FragColor = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 SetTexture 2 [nuvra_Lightmap] 2D 2 SetTexture 3 [nuvra_LightmapInd] 2D 3 }
      SubProgram "gles " { Keywords { "HDR_LIGHT_PREPASS_ON" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
varying mediump vec2 xlv_TEXCOORD0;
varying highp vec4 xlv_SCREEN;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = 0.5 * texture2D(_LightBuffer, uv).rgb;
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  gl_FragColor = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 }
      SubProgram "gles3 " { Keywords { "HDR_LIGHT_PREPASS_OFF" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
out mediump vec2 xlv_TEXCOORD0;
out highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
in mediump vec2 xlv_TEXCOORD0;
in highp vec4 xlv_SCREEN;
out mediump vec4 _glesFragData;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = -0.5 * log2(max(texture(_LightBuffer, uv).rgb, vec3(0.001)));
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  _glesFragData = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 }
      SubProgram "gles3 " { Keywords { "HDR_LIGHT_PREPASS_OFF" "LIGHTMAP_ON" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
in vec4 _glesMultiTexCoord1;
uniform highp mat4 _Object2World;
uniform highp vec4 nuvra_LightmapST;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
out mediump vec2 xlv_TEXCOORD0;
out highp vec4 xlv_SCREEN;
out highp vec2 xlv_LIGHTMAP;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
  xlv_LIGHTMAP = _glesMultiTexCoord1.xy * nuvra_LightmapST.xy + nuvra_LightmapST.zw;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform sampler2D nuvra_Lightmap;
uniform sampler2D nuvra_LightmapInd;
uniform highp vec4 nuvra_LightmapFade;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
in mediump vec2 xlv_TEXCOORD0;
in highp vec4 xlv_SCREEN;
in highp vec2 xlv_LIGHTMAP;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = -0.5 * log2(max(texture(_LightBuffer, uv).rgb, vec3(0.001)));
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  // The baked light: the near lightmap (indirect only) up close, the far
  // one (all baked light) faded in with the distance; both hold twice
  // their stored value.
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz), nuvra_ShadowFadeCenterAndType.w);
  highp float fade = clamp(reach * nuvra_LightmapFade.z + nuvra_LightmapFade.w, 0.0, 1.0);
  mediump vec3 far = 2.0 * texture(nuvra_Lightmap, xlv_LIGHTMAP).rgb;
  mediump vec3 near = 2.0 * texture(nuvra_LightmapInd, xlv_LIGHTMAP).rgb;
  mediump vec3 ambient = mix(near, far, fade);
  _glesFragData = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 SetTexture 2 [nuvra_Lightmap] 2D 2 SetTexture 3 [nuvra_LightmapInd] 2D 3 }
      SubProgram "gles3 " { Keywords { "HDR_LIGHT_PREPASS_ON" "LIGHTMAP_ON" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
in vec4 _glesMultiTexCoord1;
uniform highp mat4 _Object2World;
uniform highp vec4 nuvra_LightmapST;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
out mediump vec2 xlv_TEXCOORD0;
out highp vec4 xlv_SCREEN;
out highp vec2 xlv_LIGHTMAP;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
  xlv_LIGHTMAP = _glesMultiTexCoord1.xy * nuvra_LightmapST.xy + nuvra_LightmapST.zw;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform sampler2D nuvra_Lightmap;
uniform sampler2D nuvra_LightmapInd;
uniform highp vec4 nuvra_LightmapFade;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec3 _WorldSpaceCameraPos;
in mediump vec2 xlv_TEXCOORD0;
in highp vec4 xlv_SCREEN;
in highp vec2 xlv_LIGHTMAP;
in highp vec3 xlv_POSITION;
out mediump vec4 _glesFragData;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = 0.5 * texture(_LightBuffer, uv).rgb;
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  // The baked light: the near lightmap (indirect only) up close, the far
  // one (all baked light) faded in with the distance; both hold twice
  // their stored value.
  highp float reach = mix(distance(xlv_POSITION, _WorldSpaceCameraPos), length(xlv_POSITION - nuvra_ShadowFadeCenterAndType.xyz), nuvra_ShadowFadeCenterAndType.w);
  highp float fade = clamp(reach * nuvra_LightmapFade.z + nuvra_LightmapFade.w, 0.0, 1.0);
  mediump vec3 far = 2.0 * texture(nuvra_Lightmap, xlv_LIGHTMAP).rgb;
  mediump vec3 near = 2.0 * texture(nuvra_LightmapInd, xlv_LIGHTMAP).rgb;
  mediump vec3 ambient = mix(near, far, fade);
  _glesFragData = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 SetTexture 2 [nuvra_Lightmap] 2D 2 SetTexture 3 [nuvra_LightmapInd] 2D 3 }
      SubProgram "gles3 " { Keywords { "HDR_LIGHT_PREPASS_ON" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 _MainTex_ST;
out mediump vec2 xlv_TEXCOORD0;
out highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightBuffer;
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
in mediump vec2 xlv_TEXCOORD0;
in highp vec4 xlv_SCREEN;
out mediump vec4 _glesFragData;
void main() {
  highp vec2 uv = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  highp vec3 light = 0.5 * texture(_LightBuffer, uv).rgb;
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0);
  mediump vec3 ambient = vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w);
  _glesFragData = vec4(c.rgb * (ambient + light), c.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_LightBuffer] 2D 1 }
    }
  }
  Pass {
    Name "SHADOWCASTER"
    Tags { "LightMode" = "ShadowCaster" }
    Fog { Mode Off }
    ZWrite On ZTest LEqual Cull Off
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 nuvra_LightShadowBias;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  gl_Position.z += nuvra_LightShadowBias.x * nuvra_LightShadowBias.y * gl_Position.w;
}
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(0.0); }
#endif
" }
      SubProgram "gles " { Keywords { "SHADOWS_CUBE" } "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
varying highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
uniform highp vec4 _LightPositionRange;
varying highp vec3 xlv_POSITION;
void main() {
  highp float d = clamp(length(xlv_POSITION - _LightPositionRange.xyz) * _LightPositionRange.w, 0.0, 0.9999);
  highp vec4 enc = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * d);
  gl_FragColor = enc - enc.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 nuvra_LightShadowBias;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  gl_Position.z += nuvra_LightShadowBias.x * nuvra_LightShadowBias.y * gl_Position.w;
}
#endif
#ifdef FRAGMENT
out highp vec4 _glesFragData;
void main() { _glesFragData = vec4(0.0); }
#endif
" }
      SubProgram "gles3 " { Keywords { "SHADOWS_CUBE" } "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 _Object2World;
out highp vec3 xlv_POSITION;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_POSITION = (_Object2World * _glesVertex).xyz;
}
#endif
#ifdef FRAGMENT
out highp vec4 _glesFragData;
uniform highp vec4 _LightPositionRange;
in highp vec3 xlv_POSITION;
void main() {
  highp float d = clamp(length(xlv_POSITION - _LightPositionRange.xyz) * _LightPositionRange.w, 0.0, 0.9999);
  highp vec4 enc = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * d);
  _glesFragData = enc - enc.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}
#endif
" }
    }
  }
}
Fallback Off
}
