// Built-in shader texts. Each program comes twice: "!!GLES" (GLSL ES 1.00)
// for the ES 2.0 device and "!!GLES3" (GLSL ES 3.00) for the ES 3.0 device;
// the sub-program headers name the platforms so each device keeps its own.
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{
// Solid magenta: what draws in place of a shader that cannot run here.
const char* const kErrorShader = R"prismol(Shader "Hidden/InternalErrorShader" {
SubShader {
  Pass {
    Name "ERROR"
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
out lowp vec4 _glesFragData;
void main() { _glesFragData = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
" }
    }
  }
}
Fallback Off
}
)prismol";

// Lit colour times texture, the material's _Color tinting it: the ambient
// light and the main light in the base pass, each further light added in
// its own pass. Both passes share their programs but for the ambient term.
std::string DiffuseProgram(bool es3, bool withAmbient)
{
    // GLSL ES 1.00 names vertex inputs "attribute" and uses "varying" on both sides of the
    // interpolators, while 3.00 says "in" and "out" from the point of view of the stage. That is
    // why the fragment stage needs a third word: what the vertex stage declares as "out" is an
    // "in" there. The trailing blanks let the words be joined straight to a type.
    const std::string in = es3 ? "in " : "attribute ", out = es3 ? "out " : "varying ", fragIn = es3 ? "in " : "varying ";
    // GLSL ES wants #version ahead of anything but white space and comments, so the directive
    // follows the marker on the same line, with no line break between them.
    std::string text = es3 ? "!!GLES3#version 300 es\n" : "!!GLES\n";
    // Both stages live in one text, split by #ifdef VERTEX and #ifdef FRAGMENT. The normal is
    // transformed with w = 0 so that the object's translation does not bend it, whereas the
    // position takes the translation along. _MainTex_ST holds the texture's scale in xy and its
    // offset in zw: a coordinate of (0.5, 0.5) with (2, 2, 0.1, 0) becomes (1.1, 1.0).
    text += "#ifdef VERTEX\n" + in + "vec4 _glesVertex;\n" + in + "vec3 _glesNormal;\n" + in + "vec4 _glesMultiTexCoord0;\n"
        "uniform highp mat4 glstate_matrix_mvp;\nuniform highp mat4 _Object2World;\nuniform highp vec4 _MainTex_ST;\n" +
        out + "mediump vec2 xlv_TEXCOORD0;\n" + out + "highp vec3 xlv_NORMAL;\n" + out + "highp vec3 xlv_POSITION;\n"
        "void main() {\n  gl_Position = glstate_matrix_mvp * _glesVertex;\n"
        "  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n"
        "  xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;\n  xlv_POSITION = (_Object2World * _glesVertex).xyz;\n}\n"
        "#endif\n#ifdef FRAGMENT\nuniform sampler2D _MainTex;\nuniform lowp vec4 _Color;\nuniform mediump vec4 _LightColor0;\n"
        "uniform highp vec4 _WorldSpaceLightPos0;\n";
    // Declared under the same flag that puts these names into the light sum below; changing one
    // condition without the other leaves the ambient program with undeclared names.
    if (withAmbient)
        text += "uniform highp vec4 nuvra_SHAr;\nuniform highp vec4 nuvra_SHAg;\nuniform highp vec4 nuvra_SHAb;\n";
    // The fragment half repeats the three interpolators with the names and types the vertex half
    // wrote. The two stages are matched by name, so a rename has to be made in both places.
    text += fragIn + "mediump vec2 xlv_TEXCOORD0;\n" + fragIn + "highp vec3 xlv_NORMAL;\n" + fragIn + "highp vec3 xlv_POSITION;\n";
    // GLSL ES 3.00 has no gl_FragColor, so the output is declared under the name the last
    // statement assigns.
    if (es3)
        text += "out lowp vec4 _glesFragData;\n";
    // Interpolating unit normals across a triangle shortens them, hence the second normalize. The
    // w of _WorldSpaceLightPos0 selects the kind of light without a branch: with w = 0 the
    // position drops out and xyz is itself the direction towards the light; with w = 1 the result
    // is the vector from the pixel to the light's position. There is no falloff with distance in
    // this program, only the angle between n and l, cut off at 0 for surfaces facing away.
    text += std::string("void main() {\n  highp vec3 n = normalize(xlv_NORMAL);\n"
        "  highp vec3 l = normalize(_WorldSpaceLightPos0.xyz - xlv_POSITION * _WorldSpaceLightPos0.w);\n"
        "  mediump float diffuse = max(0.0, dot(n, l));\n  lowp vec4 c = ") +
        (es3 ? "texture" : "texture2D") + "(_MainTex, xlv_TEXCOORD0) * _Color;\n";
    // Only the w parts of the three ambient vectors are read, one per colour channel, so the
    // ambient term is the same for all normals. With ambient 0.2, light colour 0.8 and diffuse 0.5
    // the base pass multiplies the texture colour by 0.2 + 0.4 = 0.6; an added light of the same
    // strength contributes 0.4 alone, since a second ambient term would brighten the surface with
    // each further light.
    const std::string light = withAmbient ? "(vec3(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w) + _LightColor0.rgb * diffuse)"
                                          : "(_LightColor0.rgb * diffuse)";
    // Light scales the colour only; the alpha is that of the texture times _Color.
    text += std::string("  ") + (es3 ? "_glesFragData" : "gl_FragColor") + " = vec4(c.rgb * " + light + ", c.a);\n}\n#endif\n";
    return text;
}

// Wraps one pass around the two language forms of the diffuse program. The state text is placed
// between the tags and the program as it stands, so it has to bring its own indentation and line
// break, as the additive pass's blend line does. The ambient flag goes to both forms, which keeps
// the ES 2.0 and ES 3.0 pictures alike.
std::string DiffusePass(const char* name, const char* mode, const char* state, bool withAmbient)
{
    return std::string("  Pass {\n    Name \"") + name + "\"\n    Tags { \"LightMode\" = \"" + mode + "\" }\n" + state +
        "    Program \"vp\" {\n      SubProgram \"gles \" { \"" + DiffuseProgram(false, withAmbient) +
        "\" SetTexture 0 [_MainTex] 2D 0 }\n      SubProgram \"gles3 \" { \"" + DiffuseProgram(true, withAmbient) +
        "\" SetTexture 0 [_MainTex] 2D 0 }\n    }\n  }\n";
}

// Assembles the text on the first call and keeps it in a static string, so later calls cost
// nothing and the pointer stays good for as long as the program runs. The initialisation of a
// function's static is guarded by the language, so two first calls cannot build it twice.
const char* DiffuseShaderText()
{
    // The second pass adds to the frame with Blend One One and leaves depth writing off, because
    // the base pass has already laid down the same surface. Its LightMode tag differs from the
    // first pass's, and that tag is all that tells the two apart besides their names and state.
    static const std::string text = std::string("Shader \"Diffuse\" {\nProperties {\n"
        "  _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n  _MainTex (\"Base (RGB)\", 2D) = \"white\" {}\n}\nSubShader {\n"
        "  Tags { \"RenderType\" = \"Opaque\" }\n  LOD 200\n") +
        DiffusePass("FORWARD", "ForwardBase", "", true) +
        DiffusePass("FORWARDADD", "ForwardAdd", "    ZWrite Off Blend One One\n", false) + "}\nFallback Off\n}\n";
    return text.c_str();
}

// Sprites: texture times vertex colour times tint, blended, no culling.
const char* const kSpritesDefault = R"prismol(Shader "Sprites/Default" {
Properties {
  [PerRendererData] _MainTex ("Sprite Texture", 2D) = "white" {}
  _Color ("Tint", Color) = (1, 1, 1, 1)
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZWrite Off
  Fog { Mode Off }
  Blend One OneMinusSrcAlpha
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform lowp vec4 _Color;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor * _Color;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
  lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
  c.rgb *= c.a;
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
uniform lowp vec4 _Color;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor * _Color;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  lowp vec4 c = texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
  c.rgb *= c.a;
  _glesFragData = c;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";
// Flares: the flare texture times the vertex colour, added over the frame
// whatever lies in front.
const char* const kFlareShader = R"prismol(Shader "Hidden/Internal-Flare" {
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZWrite Off
  ZTest Always
  Fog { Mode Off }
  Blend One One
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _FlareTexture;
void main() {
  gl_FragColor = texture2D(_FlareTexture, xlv_TEXCOORD0) * xlv_COLOR;
}
#endif
" SetTexture 0 [_FlareTexture] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _FlareTexture;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  _glesFragData = texture(_FlareTexture, xlv_TEXCOORD0) * xlv_COLOR;
}
#endif
" SetTexture 0 [_FlareTexture] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

// Halos: the vertex colour, brightest at the fan's centre and gone at its
// ring, added to what is there and scaled by the scene's halo strength.
const char* const kHaloShader = R"prismol(Shader "Hidden/Internal-Halo" {
Properties {
  _HaloStrength ("Strength", Float) = 0.5
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZWrite Off
  Fog { Mode Off }
  Blend One One
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform mediump float _HaloStrength;
void main() {
  mediump float d = clamp(1.0 - length(xlv_TEXCOORD0 - vec2(0.5)) * 2.0, 0.0, 1.0);
  gl_FragColor = vec4(xlv_COLOR.rgb * (d * d * _HaloStrength * 2.0), 1.0);
}
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform mediump float _HaloStrength;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  mediump float d = clamp(1.0 - length(xlv_TEXCOORD0 - vec2(0.5)) * 2.0, 0.0, 1.0);
  _glesFragData = vec4(xlv_COLOR.rgb * (d * d * _HaloStrength * 2.0), 1.0);
}
#endif
" }
    }
  }
}
Fallback Off
}
)prismol";

// Text: the vertex colour, its alpha times the glyph coverage in the font
// texture's alpha, tinted by _Color.
const char* const kFontShader = R"prismol(Shader "GUI/Text Shader" {
Properties {
  _MainTex ("Font Texture", 2D) = "white" {}
  _Color ("Text Color", Color) = (1, 1, 1, 1)
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZTest Always
  ZWrite Off
  Fog { Mode Off }
  Blend SrcAlpha OneMinusSrcAlpha
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp vec4 _Color;
void main() {
  gl_FragColor = vec4(xlv_COLOR.rgb * _Color.rgb, xlv_COLOR.a * _Color.a * texture2D(_MainTex, xlv_TEXCOORD0).a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp vec4 _Color;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  _glesFragData = vec4(xlv_COLOR.rgb * _Color.rgb, xlv_COLOR.a * _Color.a * texture(_MainTex, xlv_TEXCOORD0).a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

// Screen-space images: texture times twice the vertex colour (a grey of 0.5
// shows the texture as it is), blended, over everything.
const char* const kGUITextureShader = R"prismol(Shader "Hidden/Internal-GUITexture" {
Properties {
  _MainTex ("Texture", 2D) = "white" {}
  _Color ("Tint", Color) = (1, 1, 1, 1)
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZTest Always
  ZWrite Off
  Fog { Mode Off }
  Blend SrcAlpha OneMinusSrcAlpha
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp vec4 _Color;
void main() {
  gl_FragColor = 2.0 * texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR * _Color;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform lowp vec4 _Color;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  _glesFragData = 2.0 * texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR * _Color;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";
// The camera's depth texture: each opaque object's distance in front of the
// camera over the far plane, packed into four 8-bit channels. Objects whose
// shader gives another "RenderType" are left out.
const char* const kCameraDepthTexture = R"prismol(Shader "Hidden/Camera-DepthTexture" {
SubShader {
  Tags { "RenderType" = "Opaque" }
  Pass {
    Fog { Mode Off }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp vec4 _ProjectionParams;
varying highp float xlv_DEPTH;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_DEPTH = -(glstate_matrix_modelview0 * _glesVertex).z * _ProjectionParams.w;
}
#endif
#ifdef FRAGMENT
varying highp float xlv_DEPTH;
void main() {
  highp vec4 enc = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * clamp(xlv_DEPTH, 0.0, 0.9999));
  gl_FragColor = enc - enc.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp vec4 _ProjectionParams;
out highp float xlv_DEPTH;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_DEPTH = -(glstate_matrix_modelview0 * _glesVertex).z * _ProjectionParams.w;
}
#endif
#ifdef FRAGMENT
in highp float xlv_DEPTH;
out highp vec4 _glesFragData;
void main() {
  highp vec4 enc = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * clamp(xlv_DEPTH, 0.0, 0.9999));
  _glesFragData = enc - enc.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}
#endif
" }
    }
  }
}
Fallback Off
}
)prismol";

// The pre-pass lights: each light a full-screen quad over the normals
// buffer.
const char* const kPrePassLightingHead = R"prismol(Shader "Hidden/Internal-PrePassLighting" {
SubShader {
  // Each light multiplies 2^-light into the buffer, which starts white; the
  // final pass reads -log2 of it back. The second pass, for HDR cameras,
  // adds the light into a buffer that starts black. Spot and point lights, and
  // a baked light fading out over lightmapped pixels, find a pixel's world
  // position from the depth texture and the clip-to-world rows.
  ZTest Always
  Cull Off
  ZWrite Off
  Fog { Mode Off }
  Blend DstColor Zero
)prismol";

// Declared ahead of its definition further down, because the light pass and API word helpers in
// between already call it.
std::string ReplaceWords(std::string text, std::initializer_list<std::pair<const char*, const char*>> words);

// One light pass; $BLEND sets it for the LDR or the HDR buffer, $PROGRAMS
// holds its shadow variants.
const char* const kPrePassLightPassTemplate = R"prismol(  Pass {
$BLEND    Program "vp" {
$PROGRAMS    }
  }
)prismol";

// One variant of a light pass, for either API through its words (below).
// $EMPTY is a pixel no pre-pass object covers, $LIT a lit one; $KEYWORDS,
// $SHADOWDECL, $SHADOW and $SHADOWTEX add the shadow of the variant, and
// $COOKIE... its cookie; $LIGHTOUT declares the fragment's output.
const char* const kPrePassLightProgram = R"prismol(      SubProgram "$API" { Keywords { $KEYWORDS } "$HEADER
#ifdef VERTEX
$IN vec4 _glesVertex;
$IN vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
$OUT highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _CameraNormalsTexture;
uniform highp sampler2D _CameraDepthTexture;
uniform highp vec4 _LightDir;
uniform mediump vec4 _LightColor;
uniform highp vec4 _LightPos;
uniform highp vec4 _LightKind;
uniform highp vec4 _PrePassClipToWorld0;
uniform highp vec4 _PrePassClipToWorld1;
uniform highp vec4 _PrePassClipToWorld2;
uniform highp vec4 _PrePassClipToWorld3;
uniform $COOKIESAMPLER _LightTexture0;
uniform sampler2D _LightTextureB0;
uniform highp mat4 _LightMatrix0;
uniform highp vec4 nuvra_LightmapFade;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec4 _WorldSpaceCameraPos;
$SHADOWDECL$VARYING highp vec4 xlv_SCREEN;
$LIGHTOUTvoid main() {
  highp vec2 xlv_TEXCOORD0 = xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5;
  mediump vec4 stored = $TEX2D(_CameraNormalsTexture, xlv_TEXCOORD0);
  if (stored.a < 0.5) {
    $FRAGCOLOR = vec4($EMPTY);
    return;
  }
  highp vec3 n = normalize(stored.xyz * 2.0 - 1.0);
  highp vec3 l = -_LightDir.xyz;
  highp float atten = 1.0;
  highp vec3 position = vec3(0.0);
  if (_LightKind.x > 0.5 || _LightKind.z > 0.5 || nuvra_LightmapFade.z != 0.0) {
    highp float depth = $TEX2D(_CameraDepthTexture, xlv_TEXCOORD0).r;
    highp vec4 clip = vec4(xlv_TEXCOORD0 * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    highp vec4 world = vec4(dot(_PrePassClipToWorld0, clip), dot(_PrePassClipToWorld1, clip),
      dot(_PrePassClipToWorld2, clip), dot(_PrePassClipToWorld3, clip));
    position = world.xyz / world.w;
  }
  if (_LightKind.x > 0.5) {
    highp vec3 toLight = _LightPos.xyz - position;
    highp float reach = dot(toLight, toLight) * _LightPos.w;
    l = normalize(toLight);
    atten = reach < 1.0 ? $TEX2D(_LightTextureB0, vec2(reach, reach)).w : 0.0;
    if (_LightKind.x > 1.5)
      atten *= step(_LightKind.y, dot(-l, _LightDir.xyz));
  }
  // The cookie: projected for a spot light, across the plane otherwise.
  if (_LightKind.z > 0.5) {
    highp vec4 cookie = _LightMatrix0 * vec4(position, 1.0);
    atten *= $COOKIEREAD;
  }
  // How far the pixel lies for the fades: from the camera, or from the
  // centre of the shadow fade sphere.
  highp float fadeDistance = mix(distance(position, _WorldSpaceCameraPos.xyz),
    length(position - nuvra_ShadowFadeCenterAndType.xyz), nuvra_ShadowFadeCenterAndType.w);
$SHADOW  // Over lightmapped pixels a baked light gives way with the distance
  // to the far lightmap, which the final pass fades in by the same
  // measure; every other draw keeps the light whole (z and w are 0).
  atten *= 1.0 - clamp(fadeDistance * nuvra_LightmapFade.z + nuvra_LightmapFade.w, 0.0, 1.0);
  mediump float diffuse = max(0.0, dot(n, l)) * atten;
  $FRAGCOLOR = vec4($LIT);
}
#endif
" SetTexture 0 [_CameraNormalsTexture] 2D 0 SetTexture 1 [_CameraDepthTexture] 2D 1 SetTexture 2 [_LightTexture0] $COOKIEDIM 2 SetTexture 3 [_LightTextureB0] 2D 3$SHADOWTEX }
)prismol";

// The words of GLSL ES 1.00. $API carries a trailing blank because the sub-program names in these
// texts are written that way. $OUT and $VARYING are both "varying" here and differ only in the
// other table, so a template has to use $OUT in its vertex half and $VARYING in its fragment half
// even though ES 2.0 would not notice a mix-up.
const char* const kApiWordsES2[][2] = {{"$API", "gles "}, {"$HEADER", "!!GLES"}, {"$IN", "attribute"},
    {"$OUT", "varying"}, {"$VARYING", "varying"}, {"$FRAGOUT", ""}, {"$FRAGCOLOR", "gl_FragColor"},
    {"$TEX2D", "texture2D"}};
// The words of GLSL ES 3.00. The $FRAGOUT value ends in a line break because the templates write
// the word directly against "void main()"; without the break the declaration and the function
// would share a line. Its name has to equal the $FRAGCOLOR value, which the templates assign to.
const char* const kApiWordsES3[][2] = {{"$API", "gles3 "}, {"$HEADER", "!!GLES3#version 300 es"}, {"$IN", "in"},
    {"$OUT", "out"}, {"$VARYING", "in"}, {"$FRAGOUT", "out highp vec4 _glesFragData;\n"},
    {"$FRAGCOLOR", "_glesFragData"}, {"$TEX2D", "texture"}};

// Turns a template into the text for one language. It runs as the last replacement on a program,
// so that words such as $TEX2D that arrived inside inserted snippets are translated too.
std::string WithApiWords(std::string text, const char* const (*words)[2])
{
    // The parameter is a bare pointer to pairs and has lost the array's length, so the count is
    // written out: both tables hold eight pairs. A pair added to one table has to be added to the
    // other, and this bound raised, or the new word stays in the shader text.
    for (int i = 0; i < 8; ++i)
        text = ReplaceWords(text, {{words[i][0], words[i][1]}});
    return text;
}

// The shadow variants of a light pass: none; a directional light's shadow
// collected into screen space; a spot light's map read at the pixel's world
// position (compared by the sampler where the device does it); a point
// light's cube of distances.
struct PrePassShadowVariant
{
    // Goes inside the braces of the Keywords block, quotes included. Two quoted names with a blank
    // between them form one variant that is listed under both.
    const char* keywords;
    // The uniforms the shadow code reads. $SHADOWDECL stands directly before the next declaration
    // in the template, so a text given here has to end its last line.
    const char* declarations;
    // Statements that multiply the shadow into atten. They are inserted after position and
    // fadeDistance have been worked out and before the lightmap fade and the diffuse term, so they
    // may read the first two, and whatever they do to atten reaches the final colour.
    const char* shadow;
    // The binding of the shadow map, appended behind the template's own four. Those take slots 0
    // to 3, which is why the shadow map sits at 4 in the variants that have one.
    const char* textures;
    // Set for the variant with a comparing sampler: sampler2DShadow is part of GLSL ES 3.00 but
    // not of core 1.00, so no ES 2.0 text may be made of it.
    bool es3Only;
    // The words of a spot light's map: its sampler and its test.
    const char* sampler = "";
    // Must leave a variable called lit behind, 0 in shadow and 1 in light, because the fade text
    // that follows it reads that name. It may read coord, the position in the shadow map after the
    // perspective divide.
    const char* compare = "";
};

// A spot light's map read at the pixel's world position, in the plain or
// the compared form ($SAMPLER, and $COMPARE, which finds how lit it is).
const char* const kPrePassDepthShadowDeclarations =
    "uniform highp $SAMPLER _ShadowMapTexture;\nuniform highp mat4 _World2Shadow;\nuniform highp vec4 _LightShadowData;\n";
const char* const kPrePassDepthShadow = "  {\n"
                                        "    highp vec4 shadowCoord = _World2Shadow * vec4(position, 1.0);\n"
                                        "    highp vec3 coord = shadowCoord.xyz / shadowCoord.w;\n"
                                        "    coord.z -= 0.002;\n"
                                        "$COMPARE"
                                        "$SHADOWFADE"
                                        "  }\n";

// A spot or point light's shadow at its strength, fading out towards the
// shadow distance.
const char* const kPrePassShadowFade =
    "    mediump float shadow = mix(_LightShadowData.x, 1.0, lit);\n"
    "    atten *= mix(shadow, 1.0, clamp(fadeDistance * _LightShadowData.z + _LightShadowData.w, 0.0, 1.0));\n";

// The screen variant only multiplies by the red channel, since the collecting shader has already
// applied strength and fade. The compared spot variant hands the sampler all of coord and gets the
// result of the test back, while the plain one reads the stored depth and compares it itself. The
// cube variant rebuilds a distance from four channels and shortens the measured one by 3 percent
// against self-shadowing: a pixel at 0.5 of the range is tested as 0.485, so a stored 0.5 leaves
// it lit.
const PrePassShadowVariant kPrePassShadowVariants[] = {
    {"\"SHADOWS_OFF\"", "", "", "", false},
    {"\"SHADOWS_SCREEN\"", "uniform sampler2D _ShadowMapTexture;\n",
        "  atten *= $TEX2D(_ShadowMapTexture, xlv_TEXCOORD0).r;\n", " SetTexture 4 [_ShadowMapTexture] 2D 4", false},
    {"\"SHADOWS_DEPTH\"", kPrePassDepthShadowDeclarations, kPrePassDepthShadow, " SetTexture 4 [_ShadowMapTexture] 2D 4",
        false, "sampler2D",
        "    mediump float lit = $TEX2D(_ShadowMapTexture, coord.xy).x < coord.z ? 0.0 : 1.0;\n"},
    {"\"SHADOWS_DEPTH\" \"SHADOWS_NATIVE\"", kPrePassDepthShadowDeclarations, kPrePassDepthShadow,
        " SetTexture 4 [_ShadowMapTexture] 2D 4", true, "sampler2DShadow",
        "    mediump float lit = texture(_ShadowMapTexture, coord);\n"},
    {"\"SHADOWS_CUBE\"",
        "uniform highp samplerCube _ShadowMapTexture;\nuniform highp vec4 _LightPositionRange;\nuniform highp vec4 _LightShadowData;\n",
        "  {\n"
        "    highp vec3 away = position - _LightPositionRange.xyz;\n"
        "    highp vec4 encoded = $TEXCUBE(_ShadowMapTexture, away);\n"
        "    highp float nearest = dot(encoded, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));\n"
        "    mediump float lit = nearest < length(away) * _LightPositionRange.w * 0.97 ? 0.0 : 1.0;\n"
        "$SHADOWFADE"
        "  }\n",
        " SetTexture 4 [_ShadowMapTexture] Cube 4", false},
};

// Writes the sub-programs of one light pass: each shadow variant, in each language that can
// express it, with a flat and with a cube cookie. Five variants give ten ES 3.0 programs, and the
// four without a comparing sampler give eight for ES 2.0, eighteen in all. The two arguments are
// the insides of a vec4 constructor: empty for a pixel whose normals buffer alpha is below 0.5,
// lit for the rest, where it may use _LightColor and diffuse.
std::string PrePassLightPrograms(const char* empty, const char* lit)
{
    std::string programs;
    for (const PrePassShadowVariant& variant : kPrePassShadowVariants)
    {
        for (int es3 = 0; es3 < 2; ++es3)
        {
            // Leaves out the comparing variant for ES 2.0; the plain SHADOWS_DEPTH entry is the
            // spot light form that language gets.
            if (variant.es3Only && es3 == 0)
                continue;
            // Only the spot light declarations contain $SAMPLER. For the other variants the search
            // finds nothing and the text passes through unchanged.
            const std::string declarations = ReplaceWords(variant.declarations, {{"$SAMPLER", variant.sampler}});
            // Completes the snippet before it is put into the program, whose own word list does
            // not know these three. $TEX2D inside the comparison is left for the API words at the
            // end. The fade text works in two steps: with _LightShadowData.x at 0.4 an unlit pixel
            // gets shadow 0.4, and halfway through the fade mix(0.4, 1.0, 0.5) lifts that to 0.7.
            const std::string shadow = ReplaceWords(variant.shadow,
                {{"$COMPARE", variant.compare}, {"$SHADOWFADE", kPrePassShadowFade},
                    {"$TEXCUBE", es3 != 0 ? "texture" : "textureCube"}});
            // A point light's cookie is a cube, looked up along the light's
            // own axes.
            for (int cube = 0; cube < 2; ++cube)
            {
                // The cookie keyword is added to the shadow keywords, so a shadow choice and a
                // cookie shape can be combined freely and the pair names one program.
                const std::string keywords = std::string(variant.keywords) + (cube != 0 ? " \"POINT_COOKIE\"" : "");
                // The cookie's strength is read from the alpha channel. The cube form looks up by
                // direction and needs no divide. The flat form serves two kinds of light: a spot
                // light, with _LightKind.x above 1.5, projects its cookie and divides by w, while
                // any other light lays it across a plane and uses xy directly. Hence the test is
                // made in the shader and not by another variant.
                const std::string read = cube != 0
                    ? std::string(es3 != 0 ? "texture" : "textureCube") + "(_LightTexture0, cookie.xyz).w"
                    : std::string(es3 != 0 ? "texture" : "texture2D") +
                        "(_LightTexture0, _LightKind.x > 1.5 ? cookie.xy / cookie.w : cookie.xy).w";
                // Words are replaced in list order, and $SHADOW is also the beginning of
                // $SHADOWDECL and $SHADOWTEX. Those two have to come first; otherwise the shorter
                // word would match inside them, insert the shadow code there and leave "DECL" or
                // "TEX" behind as stray text. The pointers taken with c_str() belong to the
                // strings declared just above, which outlive this call. The sampler type, the
                // texture dimension and the read all follow the same cube flag, because a mismatch
                // between them would not compile or bind.
                const std::string program = ReplaceWords(kPrePassLightProgram,
                    {{"$KEYWORDS", keywords.c_str()}, {"$SHADOWDECL", declarations.c_str()},
                        {"$COOKIESAMPLER", cube != 0 ? "lowp samplerCube" : "sampler2D"},
                        {"$COOKIEDIM", cube != 0 ? "Cube" : "2D"}, {"$COOKIEREAD", read.c_str()},
                        {"$SHADOWTEX", variant.textures}, {"$SHADOW", shadow.c_str()}, {"$EMPTY", empty},
                        {"$LIT", lit}, {"$LIGHTOUT", es3 != 0 ? "out mediump vec4 _glesFragData;\n" : ""}});
                // Last, so that $TEX2D and $FRAGCOLOR are translated in the inserted shadow code
                // as well as in the template.
                programs += WithApiWords(program, es3 != 0 ? kApiWordsES3 : kApiWordsES2);
            }
        }
    }
    return programs;
}

// A directional light's shadow gathered into a screen-size texture: each
// pixel's world position from the depth texture along the ray to the far
// plane (in the vertex normal), looked up in the light's shadow map. Red
// holds the shadow, green the depth over the far plane, for the blur.
const char* const kPrePassCollectShadowsHead = R"prismol(Shader "Hidden/Internal-PrePassCollectShadows" {
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Fog { Mode Off }
  Pass {
    Program "vp" {
)prismol";

// One program of the collecting pass; $SAMPLER and $LOOKUP choose between a plain and a comparing
// shadow map. Multiplying the depth by _ZBufferParams.y over .w brings it into the units of the
// split distances. Each component of inside is 1 if the pixel lies in that cascade: with near
// splits (0, 5, 20, 50), far splits (5, 20, 50, 100) and eye 10 it is (0, 1, 0, 0), so
// _World2Shadow1 alone survives the sum. Past the last split the sum is zero, and the test on w
// keeps lit at 1 and avoids dividing by zero.
const char* const kPrePassCollectProgram = R"prismol(      SubProgram "$API" { Keywords { $KEYWORDS } "$HEADER
#ifdef VERTEX
$IN vec4 _glesVertex;
$IN vec3 _glesNormal;
$IN vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
$OUT highp vec2 xlv_TEXCOORD0;
$OUT highp vec3 xlv_RAY;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_RAY = _glesNormal;
}
#endif
#ifdef FRAGMENT
uniform highp sampler2D _CameraDepthTexture;
uniform highp $SAMPLER _ShadowMapTexture;
uniform highp mat4 _CameraToWorld;
uniform highp mat4 _World2Shadow;
uniform highp mat4 _World2Shadow1;
uniform highp mat4 _World2Shadow2;
uniform highp mat4 _World2Shadow3;
uniform highp vec4 _LightSplitsNear;
uniform highp vec4 _LightSplitsFar;
uniform highp vec4 _ZBufferParams;
uniform highp vec4 _LightShadowData;
uniform highp vec4 nuvra_ShadowFadeCenterAndType;
uniform highp vec4 _WorldSpaceCameraPos;
$VARYING highp vec2 xlv_TEXCOORD0;
$VARYING highp vec3 xlv_RAY;
$FRAGOUTvoid main() {
  highp float depth = 1.0 / (_ZBufferParams.x * $TEX2D(_CameraDepthTexture, xlv_TEXCOORD0).r + _ZBufferParams.y);
  highp vec4 position = _CameraToWorld * vec4(xlv_RAY * depth, 1.0);
  // The cascade whose slice of the view holds the pixel; none past the last.
  highp float eye = depth * _ZBufferParams.y / _ZBufferParams.w;
  highp vec4 inside = vec4(greaterThanEqual(vec4(eye), _LightSplitsNear)) * vec4(lessThan(vec4(eye), _LightSplitsFar));
  highp vec4 shadowCoord = (_World2Shadow * position) * inside.x + (_World2Shadow1 * position) * inside.y +
    (_World2Shadow2 * position) * inside.z + (_World2Shadow3 * position) * inside.w;
  mediump float lit = 1.0;
  if (shadowCoord.w > 0.0) {
    highp vec3 coord = shadowCoord.xyz / shadowCoord.w;
    lit = $LOOKUP;
  }
  mediump float shadow = mix(_LightShadowData.x, 1.0, lit);
  highp float reach = mix(distance(position.xyz, _WorldSpaceCameraPos.xyz),
    length(position.xyz - nuvra_ShadowFadeCenterAndType.xyz), nuvra_ShadowFadeCenterAndType.w);
  shadow = mix(shadow, 1.0, clamp(reach * _LightShadowData.z + _LightShadowData.w, 0.0, 1.0));
  $FRAGCOLOR = vec4(shadow, depth, 0.0, 1.0);
}
#endif
" SetTexture 0 [_CameraDepthTexture] 2D 0 SetTexture 1 [_ShadowMapTexture] 2D 1 }
)prismol";

// The depth-normals texture made from the pre-pass's own buffers: each
// pixel's view-space normal (from the normals buffer) and its depth over the
// far plane (from the depth texture), encoded as the depth-normals shader
// encodes them. Pixels no pre-pass object covers keep the cleared value.
const char* const kCombineDepthNormalsProgram = R"prismol(      SubProgram "$API" { "$HEADER
#ifdef VERTEX
$IN vec4 _glesVertex;
$IN vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
$OUT highp vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _CameraNormalsTexture;
uniform highp sampler2D _CameraDepthTexture;
uniform highp vec4 _PrePassWorldToView0;
uniform highp vec4 _PrePassWorldToView1;
uniform highp vec4 _PrePassWorldToView2;
uniform highp vec4 _ZBufferParams;
$VARYING highp vec2 xlv_TEXCOORD0;
$FRAGOUTvoid main() {
  mediump vec4 stored = $TEX2D(_CameraNormalsTexture, xlv_TEXCOORD0);
  if (stored.a < 0.5) {
    $FRAGCOLOR = vec4(0.5, 0.5, 1.0, 1.0);
    return;
  }
  highp vec3 world = stored.xyz * 2.0 - 1.0;
  highp vec3 n = normalize(vec3(dot(_PrePassWorldToView0.xyz, world), dot(_PrePassWorldToView1.xyz, world),
    dot(_PrePassWorldToView2.xyz, world)));
  highp float depth = 1.0 / (_ZBufferParams.x * $TEX2D(_CameraDepthTexture, xlv_TEXCOORD0).r + _ZBufferParams.y);
  highp vec2 encoded = n.xy / (n.z + 1.0) / 1.7777 * 0.5 + 0.5;
  highp vec2 d = fract(vec2(1.0, 255.0) * clamp(depth, 0.0, 0.9999));
  $FRAGCOLOR = vec4(encoded, d.x - d.y / 255.0, d.y);
}
#endif
" SetTexture 0 [_CameraNormalsTexture] 2D 0 SetTexture 1 [_CameraDepthTexture] 2D 1 }
)prismol";

// Joins the head, the program in both languages and the closing braces on the first call, then
// hands out the same string. There are no keywords here, so one program per language is enough.
const char* CombineDepthNormalsShaderText()
{
    // The program stores the normal in two channels and the depth in two. A normal facing the
    // camera, (0, 0, 1), gives 0.5 in both, the same pair that uncovered pixels are given. Depth
    // 0.5 gives d = (0.5, 0.5), because 255 * 0.5 = 127.5 has the fraction 0.5; the stored pair is
    // 0.5 - 0.5 / 255 and 0.5, and first + second / 255 yields 0.5 again. The clamp to 0.9999
    // matters since fract(1.0) is 0, which would turn the farthest pixels into the nearest.
    static const std::string text = std::string(R"prismol(Shader "Hidden/Internal-CombineDepthNormals" {
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Fog { Mode Off }
  Pass {
    Program "vp" {
)prismol") + WithApiWords(kCombineDepthNormalsProgram, kApiWordsES2) +
        WithApiWords(kCombineDepthNormalsProgram, kApiWordsES3) + "    }\n  }\n}\nFallback Off\n}";
    return text.c_str();
}

// Builds the collecting shader from its head and three programs: the plain map in both languages,
// and the comparing map for ES 3.0 only. The work happens inside a lambda that initialises the
// static string, so it is done once, on the first request.
const char* PrePassCollectShadowsShaderText()
{
    static const std::string text = [] {
        std::string made = kPrePassCollectShadowsHead;
        // Fills the template's three words first and translates to the API second. The lookup
        // texts passed in already use the language's own read function, so they have to be paired
        // with the matching word table; the lambda does not check that.
        const auto program = [](const char* const (*words)[2], const char* keywords, const char* sampler,
                                 const char* lookup) {
            return WithApiWords(ReplaceWords(kPrePassCollectProgram,
                                    {{"$KEYWORDS", keywords}, {"$SAMPLER", sampler}, {"$LOOKUP", lookup}}),
                words);
        };
        // The map's value is the depth nearest to the light. With 0.4 stored and a pixel at 0.6,
        // something lies in between and the lookup gives 0; with the pixel at 0.4 or nearer it
        // gives 1. The keyword is the same for both languages, as the API name keeps the programs
        // apart.
        made += program(kApiWordsES2, "\"SHADOWS_DEPTH\"", "sampler2D",
            "texture2D(_ShadowMapTexture, coord.xy).x < coord.z ? 0.0 : 1.0");
        made += program(kApiWordsES3, "\"SHADOWS_DEPTH\"", "sampler2D",
            "texture(_ShadowMapTexture, coord.xy).x < coord.z ? 0.0 : 1.0");
        // The sampler compares coord.z with the map itself and returns the result, so no
        // comparison is written out. Its second keyword distinguishes it from the plain ES 3.0
        // program, which carries SHADOWS_DEPTH alone.
        made += program(kApiWordsES3, "\"SHADOWS_DEPTH\" \"SHADOWS_NATIVE\"", "sampler2DShadow",
            "texture(_ShadowMapTexture, coord)");
        made += "    }\n  }\n}\nFallback Off\n}";
        return made;
    }();
    return text.c_str();
}

// Closes the sub-shader and the shader that the lighting head leaves open; the passes have to go
// between the two.
const char* const kPrePassLightingTail = R"prismol(}
Fallback Off
})prismol";

// Softens a directional light's screen-space shadow (shadow in red, depth
// over the far plane in green): eight taps at the blur offsets, each weighed
// by how close its depth is to the centre's.
const char* const kShadowScreenBlur = R"prismol(Shader "Hidden/Shadow-ScreenBlur" {
Properties {
  _MainTex ("Shadow", 2D) = "white" {}
}
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Fog { Mode Off }
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
varying highp vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform highp vec4 nuvra_ShadowBlurParams;
uniform highp vec4 _BlurOffsets0;
uniform highp vec4 _BlurOffsets1;
uniform highp vec4 _BlurOffsets2;
uniform highp vec4 _BlurOffsets3;
uniform highp vec4 _BlurOffsets4;
uniform highp vec4 _BlurOffsets5;
uniform highp vec4 _BlurOffsets6;
uniform highp vec4 _BlurOffsets7;
varying highp vec2 xlv_TEXCOORD0;
void main() {
  mediump vec4 centre = texture2D(_MainTex, xlv_TEXCOORD0);
  highp float radius = 1.0 / (1.0 + centre.g * nuvra_ShadowBlurParams.y);
  mediump float sum = centre.r;
  mediump float weight = 1.0;
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets0.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets1.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets2.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets3.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets4.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets5.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets6.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + _BlurOffsets7.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  gl_FragColor = vec4(sum / weight, centre.g, centre.b, centre.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out highp vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform highp vec4 nuvra_ShadowBlurParams;
uniform highp vec4 _BlurOffsets0;
uniform highp vec4 _BlurOffsets1;
uniform highp vec4 _BlurOffsets2;
uniform highp vec4 _BlurOffsets3;
uniform highp vec4 _BlurOffsets4;
uniform highp vec4 _BlurOffsets5;
uniform highp vec4 _BlurOffsets6;
uniform highp vec4 _BlurOffsets7;
in highp vec2 xlv_TEXCOORD0;
out mediump vec4 _glesFragData;
void main() {
  mediump vec4 centre = texture(_MainTex, xlv_TEXCOORD0);
  highp float radius = 1.0 / (1.0 + centre.g * nuvra_ShadowBlurParams.y);
  mediump float sum = centre.r;
  mediump float weight = 1.0;
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets0.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets1.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets2.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets3.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets4.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets5.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets6.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + _BlurOffsets7.xy * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  _glesFragData = vec4(sum / weight, centre.g, centre.b, centre.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

// The same blur with the taps turned by a per-pixel angle, which trades
// banding for noise.
const char* const kShadowScreenBlurRotated = R"prismol(Shader "Hidden/Shadow-ScreenBlurRotated" {
Properties {
  _MainTex ("Shadow", 2D) = "white" {}
}
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Fog { Mode Off }
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
varying highp vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform highp vec4 nuvra_ShadowBlurParams;
uniform highp vec4 _BlurOffsets0;
uniform highp vec4 _BlurOffsets1;
uniform highp vec4 _BlurOffsets2;
uniform highp vec4 _BlurOffsets3;
uniform highp vec4 _BlurOffsets4;
uniform highp vec4 _BlurOffsets5;
uniform highp vec4 _BlurOffsets6;
uniform highp vec4 _BlurOffsets7;
varying highp vec2 xlv_TEXCOORD0;
void main() {
  mediump vec4 centre = texture2D(_MainTex, xlv_TEXCOORD0);
  highp float radius = 1.0 / (1.0 + centre.g * nuvra_ShadowBlurParams.y);
  highp float angle = fract(sin(dot(xlv_TEXCOORD0, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831853;
  highp mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
  mediump float sum = centre.r;
  mediump float weight = 1.0;
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets0.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets1.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets2.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets3.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets4.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets5.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets6.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture2D(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets7.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  gl_FragColor = vec4(sum / weight, centre.g, centre.b, centre.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out highp vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform highp vec4 nuvra_ShadowBlurParams;
uniform highp vec4 _BlurOffsets0;
uniform highp vec4 _BlurOffsets1;
uniform highp vec4 _BlurOffsets2;
uniform highp vec4 _BlurOffsets3;
uniform highp vec4 _BlurOffsets4;
uniform highp vec4 _BlurOffsets5;
uniform highp vec4 _BlurOffsets6;
uniform highp vec4 _BlurOffsets7;
in highp vec2 xlv_TEXCOORD0;
out mediump vec4 _glesFragData;
void main() {
  mediump vec4 centre = texture(_MainTex, xlv_TEXCOORD0);
  highp float radius = 1.0 / (1.0 + centre.g * nuvra_ShadowBlurParams.y);
  highp float angle = fract(sin(dot(xlv_TEXCOORD0, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831853;
  highp mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
  mediump float sum = centre.r;
  mediump float weight = 1.0;
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets0.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets1.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets2.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets3.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets4.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets5.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets6.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  {
    mediump vec4 tap = texture(_MainTex, xlv_TEXCOORD0 + (turn * _BlurOffsets7.xy) * radius);
    mediump float w = clamp(1.0 - abs(tap.g - centre.g) / max(nuvra_ShadowBlurParams.x, 0.0001), 0.0, 1.0);
    sum += tap.r * w;
    weight += w;
  }
  _glesFragData = vec4(sum / weight, centre.g, centre.b, centre.a);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

// Copies _MainTex over the target unchanged: the blits' default material and
// the image filters' last copy.
const char* const kBlitCopyShader = R"prismol(Shader "Hidden/BlitCopy" {
Properties {
  _MainTex ("Texture", 2D) = "white" {}
}
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Fog { Mode Off }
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
  gl_FragColor = texture2D(_MainTex, xlv_TEXCOORD0);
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
  _glesFragData = texture(_MainTex, xlv_TEXCOORD0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

// The camera's depth and normals texture: the view-space normal in two
// channels (stereographic), the distance over the far plane in two.
const char* const kCameraDepthNormalTexture = R"prismol(Shader "Hidden/Camera-DepthNormalTexture" {
SubShader {
  Tags { "RenderType" = "Opaque" }
  Pass {
    Fog { Mode Off }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp mat4 glstate_matrix_invtrans_modelview0;
uniform highp vec4 _ProjectionParams;
varying highp vec4 xlv_NORMALDEPTH;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_NORMALDEPTH.xyz = normalize((glstate_matrix_invtrans_modelview0 * vec4(_glesNormal, 0.0)).xyz);
  xlv_NORMALDEPTH.w = -(glstate_matrix_modelview0 * _glesVertex).z * _ProjectionParams.w;
}
#endif
#ifdef FRAGMENT
varying highp vec4 xlv_NORMALDEPTH;
void main() {
  highp vec2 n = xlv_NORMALDEPTH.xy / (xlv_NORMALDEPTH.z + 1.0) / 1.7777 * 0.5 + 0.5;
  highp vec2 d = fract(vec2(1.0, 255.0) * clamp(xlv_NORMALDEPTH.w, 0.0, 0.9999));
  gl_FragColor = vec4(n, d.x - d.y / 255.0, d.y);
}
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec3 _glesNormal;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp mat4 glstate_matrix_invtrans_modelview0;
uniform highp vec4 _ProjectionParams;
out highp vec4 xlv_NORMALDEPTH;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_NORMALDEPTH.xyz = normalize((glstate_matrix_invtrans_modelview0 * vec4(_glesNormal, 0.0)).xyz);
  xlv_NORMALDEPTH.w = -(glstate_matrix_modelview0 * _glesVertex).z * _ProjectionParams.w;
}
#endif
#ifdef FRAGMENT
in highp vec4 xlv_NORMALDEPTH;
out highp vec4 _glesFragData;
void main() {
  highp vec2 n = xlv_NORMALDEPTH.xy / (xlv_NORMALDEPTH.z + 1.0) / 1.7777 * 0.5 + 0.5;
  highp vec2 d = fract(vec2(1.0, 255.0) * clamp(xlv_NORMALDEPTH.w, 0.0, 0.9999));
  _glesFragData = vec4(n, d.x - d.y / 255.0, d.y);
}
#endif
" }
    }
  }
}
Fallback Off
}
)prismol";

// Canvas UI: vertex colour times the texture (the font form takes only the
// glyph alpha), stencil and colour mask from the material so mask copies can
// write and clear stencil bits, depth test from the global
// nuvra_GUIZTestMode the canvas frame hooks set.
const char* const kUIShaderTemplate = R"prismol(Shader "$NAME" {
Properties {
  _MainTex ("$TEXTURE", 2D) = "white" {}
  _StencilComp ("Stencil Comparison", Float) = 8
  _Stencil ("Stencil ID", Float) = 0
  _StencilOp ("Stencil Operation", Float) = 0
  _StencilWriteMask ("Stencil Write Mask", Float) = 255
  _StencilReadMask ("Stencil Read Mask", Float) = 255
  _ColorMask ("Color Mask", Float) = 15
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Stencil {
    Ref [_Stencil]
    Comp [_StencilComp]
    Pass [_StencilOp]
    ReadMask [_StencilReadMask]
    WriteMask [_StencilWriteMask]
  }
  Cull Off
  Lighting Off
  ZWrite Off
  ZTest [nuvra_GUIZTestMode]
  Fog { Mode Off }
  Blend SrcAlpha OneMinusSrcAlpha
  ColorMask [_ColorMask]
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
  gl_FragColor = $COLOR2;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
out lowp vec4 _glesFragData;
void main() {
  _glesFragData = $COLOR3;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

// The canvas shader text with its name, texture label and the fragment
// colour of each language put in place of the $ words.
std::string MakeUIShaderText(const char* name, const char* texture, const char* color2, const char* color3)
{
    // Works on a copy, so the template can serve again for the next shader.
    std::string text = kUIShaderTemplate;
    const std::pair<const char*, const char*> words[] = {
        {"$NAME", name}, {"$TEXTURE", texture}, {"$COLOR2", color2}, {"$COLOR3", color3}};
    for (const auto& word : words)
    {
        // Replaces the first place of a word only, which is enough because the template contains
        // each of the four exactly once. A word missing from the template would make find return
        // npos and replace throw std::out_of_range, so a word taken out of the template has to be
        // taken out of the table above too.
        const size_t at = text.find(word.first);
        text.replace(at, std::strlen(word.first), word.second);
    }
    return text;
}

// The sprite form multiplies all four channels of the texture by the vertex colour. The two
// expressions differ only in the name of the read function, texture2D against texture, and have to
// be changed together or the two devices draw different pictures.
const char* UIDefaultShaderText()
{
    static const std::string text = MakeUIShaderText("UI/Default", "Sprite Texture",
        "texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR", "texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR");
    return text.c_str();
}

const char* UIDefaultFontShaderText()
{
    // A font texture supplies coverage, not colour: the vertex colour passes through and only its
    // alpha is scaled. A vertex alpha of 0.8 at a glyph edge with coverage 0.5 draws at 0.4. The
    // expression is written for each language because the read function has another name in each.
    static const std::string text = MakeUIShaderText("UI/Default Font", "Font Texture",
        "vec4(xlv_COLOR.rgb, xlv_COLOR.a * texture2D(_MainTex, xlv_TEXCOORD0).a)",
        "vec4(xlv_COLOR.rgb, xlv_COLOR.a * texture(_MainTex, xlv_TEXCOORD0).a)");
    return text.c_str();
}

// The immediate-mode GUI's three shaders. Each draws in the vertex colour and
// multiplies its alpha by the clip texture, read at the eye-space position
// through the clip stack's matrix: the visible rectangle maps onto the
// texture's opaque inside, everything outside it onto the transparent
// border. $BLEND is the blend line, $COLOR2 and $COLOR3 the fragment colour
// before clipping in each language.
const char* const kGUIClipShaderTemplate = R"prismol(Shader "$NAME" {
Properties {
  _MainTex ("$TEXTURE", 2D) = "white" {}
  _Color ("Tint", Color) = (1, 1, 1, 1)
}
SubShader {
  Tags { "Queue" = "Transparent" "IgnoreProjector" = "True" "RenderType" = "Transparent" }
  Cull Off
  Lighting Off
  ZTest Always
  ZWrite Off
  Fog { Mode Off }
  $BLEND
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
varying mediump vec2 xlv_TEXCOORD0;
varying mediump vec2 xlv_TEXCOORD1;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp mat4 _GUIClipTextureMatrix;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_TEXCOORD1 = (_GUIClipTextureMatrix * (glstate_matrix_modelview0 * _glesVertex)).xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _GUIClipTexture;
uniform lowp vec4 _Color;
void main() {
  lowp vec4 c = $COLOR2;
  c.a *= texture2D(_GUIClipTexture, xlv_TEXCOORD1).a;
  gl_FragColor = c;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_GUIClipTexture] 2D 1 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
in vec4 _glesColor;
in vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp mat4 _GUIClipTextureMatrix;
out lowp vec4 xlv_COLOR;
out mediump vec2 xlv_TEXCOORD0;
out mediump vec2 xlv_TEXCOORD1;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_COLOR = _glesColor;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  xlv_TEXCOORD1 = (_GUIClipTextureMatrix * (glstate_matrix_modelview0 * _glesVertex)).xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _GUIClipTexture;
uniform lowp vec4 _Color;
in lowp vec4 xlv_COLOR;
in mediump vec2 xlv_TEXCOORD0;
in mediump vec2 xlv_TEXCOORD1;
out lowp vec4 _glesFragData;
void main() {
  lowp vec4 c = $COLOR3;
  c.a *= texture(_GUIClipTexture, xlv_TEXCOORD1).a;
  _glesFragData = c;
}
#endif
" SetTexture 0 [_MainTex] 2D 0 SetTexture 1 [_GUIClipTexture] 2D 1 }
    }
  }
}
Fallback Off
}
)prismol";

// Every place of each word in text, replaced by its value.
std::string ReplaceWords(std::string text, std::initializer_list<std::pair<const char*, const char*>> words)
{
    // Finishes one word over the whole text before turning to the next. A later word is therefore
    // also replaced inside the values of earlier ones, and a word that begins another word has to
    // be listed after the longer one.
    for (const auto& word : words)
    {
        size_t at = 0;
        // The word must not be empty: an empty search string matches at any position, and the loop
        // would not end.
        while ((at = text.find(word.first, at)) != std::string::npos)
        {
            text.replace(at, std::strlen(word.first), word.second);
            // Continues behind the inserted value, so a value that contains its own word is put in
            // once and not expanded over and over. It also keeps the search from going back over
            // text already dealt with.
            at += std::strlen(word.second);
        }
    }
    return text;
}

// Makes one of the clipped GUI shaders from the shared template. blend is a whole state line,
// while color2 and color3 are expressions assigned to c before its alpha is multiplied by the clip
// texture; they may use xlv_COLOR, xlv_TEXCOORD0, _MainTex and _Color, which the template declares
// for them.
std::string MakeGUIClipShaderText(const char* name, const char* texture, const char* blend, const char* color2,
    const char* color3)
{
    return ReplaceWords(kGUIClipShaderTemplate,
        {{"$NAME", name}, {"$TEXTURE", texture}, {"$BLEND", blend}, {"$COLOR2", color2}, {"$COLOR3", color3}});
}

// The pre-pass lighting shader: the LDR pass multiplies 2^-light into a
// buffer that starts white, the HDR pass adds the light into one that starts
// black.
const char* PrePassLightingShaderText()
{
    // Storing 2^-light lets multiplication add lights up: lights of 1 and 2 write 0.5 and 0.25, a
    // white buffer ends at 0.125, and -log2 of that is 3. An uncovered pixel writes 1.0, which
    // leaves the product as it was. The values stay between 0 and 1 however many lights there are,
    // which suits a buffer that cannot hold more.
    static const std::string ldr = PrePassLightPrograms("1.0", "exp2(-_LightColor.rgb * diffuse), 1.0");
    // Here the sum is formed directly: lights of 1 and 2 leave 3 in a buffer that starts black.
    // The value for an uncovered pixel has to be 0.0, the number that changes nothing under
    // addition, as 1.0 does under multiplication.
    static const std::string hdr = PrePassLightPrograms("0.0", "_LightColor.rgb * diffuse, 0.0");
    // Initialised after the two program lists, whose contents it copies into the passes. The LDR
    // pass comes first and the HDR pass second, the order the note in the shader's head describes;
    // swapping them would apply each kind of light to the wrong buffer.
    static const std::string text = std::string(kPrePassLightingHead) +
        ReplaceWords(kPrePassLightPassTemplate, {{"$BLEND", ""}, {"$PROGRAMS", ldr.c_str()}}) +
        ReplaceWords(kPrePassLightPassTemplate, {{"$BLEND", "    Blend One One\n"}, {"$PROGRAMS", hdr.c_str()}}) +
        kPrePassLightingTail;
    return text.c_str();
}

// Backgrounds, images and text-editing marks: the texture in the vertex colour.
const char* GUITextureClipShaderText()
{
    // The source alpha weighs the picture against what is already drawn, so the clip texture,
    // multiplied into that alpha, makes the picture vanish outside the visible rectangle: alpha 1
    // times clip 0 leaves the frame as it was.
    static const std::string text = MakeGUIClipShaderText("Hidden/Internal-GUITextureClip", "Texture",
        "Blend SrcAlpha OneMinusSrcAlpha", "texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR",
        "texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR");
    return text.c_str();
}

// Text: the glyphs' coverage as alpha, in the vertex colour under the tint.
const char* GUITextureClipTextShaderText()
{
    // Three alphas are multiplied, those of the vertex, the tint and the glyph, and the clip then
    // scales the product. The texture's colour channels are not read at all, so a font texture
    // needs only its alpha filled.
    static const std::string text = MakeGUIClipShaderText("Hidden/Internal-GUITextureClipText", "Font Texture",
        "Blend SrcAlpha OneMinusSrcAlpha",
        "vec4(xlv_COLOR.rgb * _Color.rgb, xlv_COLOR.a * _Color.a * texture2D(_MainTex, xlv_TEXCOORD0).a)",
        "vec4(xlv_COLOR.rgb * _Color.rgb, xlv_COLOR.a * _Color.a * texture(_MainTex, xlv_TEXCOORD0).a)");
    return text.c_str();
}

// Opaque pictures scripts draw: no blending, the clip still cuts them off.
const char* GUITextureBlitShaderText()
{
    static const std::string text = MakeGUIClipShaderText("Hidden/Internal-GUITextureBlit", "Texture", "Blend Off",
        "texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR", "texture(_MainTex, xlv_TEXCOORD0) * xlv_COLOR");
    return text.c_str();
}


}

// Maps a resource file name to its shader text, by exact and case-sensitive comparison. The file
// name is not the name the shader declares: "Font.shader" yields "GUI/Text Shader". The pointer
// leads to a literal or to a function's static string, so the caller must not free it and may keep
// it while the program runs. Texts assembled from templates are built on their first request, the
// others are there from the start.
const char* GetBuiltinShaderText(const std::string& resourceName)
{
    if (resourceName == "Internal-ErrorShader.shader")
        return kErrorShader;
    if (resourceName == "Diffuse.shader")
        return DiffuseShaderText();
    // The fragment multiplies its colour by its alpha, which goes with Blend One OneMinusSrcAlpha:
    // the colour is added as it is and the background is scaled by 1 - alpha. Red at alpha 0.25
    // writes 0.25 and keeps 0.75 of what is behind. Changing either the multiplication or the
    // blend line alone would weigh alpha twice or not at all.
    if (resourceName == "Sprites-Default.shader")
        return kSpritesDefault;
    // Uses plain alpha blending with the depth test off, so text draws over whatever is in the
    // frame. Only the font texture's alpha is read; both the vertex colour and _Color shape the
    // final colour and transparency.
    if (resourceName == "Font.shader")
        return kFontShader;
    // The falloff depends on the distance of the texture coordinate from (0.5, 0.5). At the centre
    // d is 1; at (0.75, 0.5) the length is 0.25, d is 0.5 and its square 0.25, so a quarter of the
    // brightness is left; from a distance of 0.5 outwards d is clamped to 0. With the default
    // strength of 0.5 the factor 2.0 brings the centre to exactly the vertex colour.
    if (resourceName == "Internal-Halo.shader")
        return kHaloShader;
    // Adds its colour with Blend One One, so black parts of the flare texture change nothing and
    // need no alpha. ZTest Always is what lets a flare show through nearer geometry; hiding it is
    // not this shader's work.
    if (resourceName == "Internal-Flare.shader")
        return kFlareShader;
    // The factor 2.0 covers alpha as well as colour, so a vertex colour of 0.5 in all four
    // channels is the neutral value. An alpha of 0.5 with an opaque texture draws fully opaque,
    // and a vertex grey above 0.5 brightens the image.
    if (resourceName == "Internal-GUITexture.shader")
        return kGUITextureShader;
    if (resourceName == "Internal-GUITextureClip.shader")
        return GUITextureClipShaderText();
    if (resourceName == "Internal-GUITextureClipText.shader")
        return GUITextureClipTextShaderText();
    if (resourceName == "Internal-GUITextureBlit.shader")
        return GUITextureBlitShaderText();
    // View space looks along negative z, hence the sign change before the division by the far
    // distance. Each channel holds the fraction the one before it could not store, and that part
    // is subtracted from the earlier channel: depth 0.5 gives 0.5 in all four after fract, and the
    // first becomes 0.5 - 0.5 / 255 = 127 / 255, a value 8 bits hold exactly. A reader adds the
    // channels up with the weights 1, 1 / 255, 1 / 65025 and 1 / 16581375. The clamp below 1 keeps
    // the far plane from wrapping to 0.
    if (resourceName == "Camera-DepthTexture.shader")
        return kCameraDepthTexture;
    // Encodes with the same formula as the combining shader, so readers can treat both results
    // alike; a change to one has to be made in the other. A view-space normal of (0.6, 0, 0.8)
    // gives 0.6 / 1.8 / 1.7777 * 0.5 + 0.5, about 0.594, in the first channel and 0.5 in the
    // second. The normal goes through the inverse transpose matrix, which keeps it at right angles
    // to the surface under uneven scaling.
    if (resourceName == "Camera-DepthNormalTexture.shader")
        return kCameraDepthNormalTexture;
    if (resourceName == "Internal-BlitCopy.shader")
        return kBlitCopyShader;
    // Asking for this text the first time also builds its two lists of sub-programs, which makes
    // it the longest of the texts assembled here.
    if (resourceName == "Internal-PrePassLighting.shader")
        return PrePassLightingShaderText();
    if (resourceName == "Internal-CombineDepthNormals.shader")
        return CombineDepthNormalsShaderText();
    if (resourceName == "Internal-PrePassCollectShadows.shader")
        return PrePassCollectShadowsShaderText();
    // The centre counts with weight 1, so the divisor is never below 1 even if all eight taps are
    // rejected. A tap's weight falls linearly with its depth difference: with
    // nuvra_ShadowBlurParams.x at 0.01, a difference of 0.0025 gives 0.75 and one of 0.01 or more
    // gives 0, which stops shadows bleeding across edges. The max with 0.0001 guards the division
    // when that parameter is 0. The radius shrinks as the depth grows, and green is passed on
    // unchanged, so the result can be blurred again by the same rule.
    if (resourceName == "Shadow-ScreenBlur.shader")
        return kShadowScreenBlur;
    // The angle comes from a hash of the texture coordinate, so a pixel gets the same angle in
    // each frame as long as its coordinate stays put. One rotation turns all eight offsets of a
    // pixel together and keeps their lengths; the weights and the divisor follow the unrotated
    // shader, and a change to one of the two belongs in the other as well.
    if (resourceName == "Shadow-ScreenBlurRotated.shader")
        return kShadowScreenBlurRotated;
    // The stencil settings and the colour mask are named in brackets, which makes them material
    // properties and not fixed state: one shader text serves for drawing, for writing a mask and
    // for clearing it again, depending on the values a material copy carries.
    if (resourceName == "UI-Default.shader")
        return UIDefaultShaderText();
    if (resourceName == "UI-DefaultFont.shader")
        return UIDefaultFontShaderText();
    // An unknown name is not reported here; the caller has to test for null.
    return nullptr;
}
