// The shader-language scanner, through token streams: each token is written
// as its name with its value, and "@n" marks where the line counter moved.
#include "Runtime/Graphics/Prismol/PrismolScanner.h"

#include "Runtime/Graphics/Prismol/ShaderErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace Prismol;

namespace PrismolScannerTestsDetail
{
// Turns one token into the text the expected streams are written in. The token number decides
// which member of `value` is read: `integer` for keywords that stand for a setting, `number` for
// numbers, `text` for names and strings. Other tokens show no value, so a new token kind that
// carries one needs a case here, or a wrong value would go unnoticed.
std::string Describe(int token, const TokenValue& value)
{
    switch (token)
    {
        case kTokenCompareFunction: case kTokenBlendFactor: case kTokenBlendOperation: case kTokenCullMode:
        case kTokenStencilOperation: case kTokenFogMode: case kTokenTexGenMode: case kTokenChannelName:
        case kTokenTextureDimension: case kTokenCombinerSource: case kTokenColorMaterialMode:
        case kTokenColorMaskValue:
            // The integer tells apart the words that share a token: after ZTest, `LEQUAL` prints
            // as CompareFunction=4 and `Always` as CompareFunction=8.
            return TokenName(token) + "=" + std::to_string(value.integer);
        case kTokenNumber:
        {
            char text[32];
            // `%g` keeps six significant digits and drops trailing zeros, so `2.` prints as 2, and
            // the float nearest to 0.1 prints as 0.1 without its rounding error.
            std::snprintf(text, sizeof(text), "%g", double(value.number));
            return std::string("Number=") + text;
        }
        case kTokenIdentifier: case kTokenString: case kTokenBracketName:
            return TokenName(token) + "(" + value.text + ")";
        default:
            // A character that no rule matches comes back as its own code. Codes outside printable
            // ASCII are written in hex to keep the expected text readable: the first byte of a
            // byte order mark becomes 0xEF, while `{` goes on to TokenName and prints as '{'.
            if (token > 0 && token < 256 && (token < 32 || token > 126))
            {
                char text[8];
                std::snprintf(text, sizeof(text), "0x%02X", unsigned(token));
                return text;
            }
            return TokenName(token);
    }
}

// The whole token stream of `text`, ending at the end of input.
std::string Scan(Scanner& scanner)
{
    std::string out;
    int line = 1;
    // The limit ends the loop even if the scanner never returns kTokenEnd, so such a bug shows up
    // as a mismatched stream instead of a hanging test. An input with 10000 tokens or more would
    // be cut off here.
    for (int guard = 0; guard < 10000; ++guard)
    {
        const int token = scanner.Next();
        if (token == kTokenEnd)
            break;
        if (!out.empty())
            out += ' ';
        if (scanner.GetLine() != line)
        {
            line = scanner.GetLine();
            out.append("@").append(std::to_string(line)).append(" ");
        }
        out += Describe(token, scanner.GetValue());
    }
    // Lines passed after the last token still get a marker. `#LINE x` yields no token and sets the
    // line to 0, which gives "@0" without a leading space; an unclosed comment after `a` gives
    // "Identifier(a) @3".
    if (scanner.GetLine() != line)
        out += (out.empty() ? "@" : " @") + std::to_string(scanner.GetLine());
    return out;
}

std::string Scan(const std::string& text)
{
    Scanner scanner(text);
    return Scan(scanner);
}

// One input with its expected stream. A case covers the whole stream, so an extra token, a missing
// one or a moved line makes it fail.
struct StreamCase
{
    // Becomes part of the test's name, so it must be unique within its suite and made of letters
    // and digits as googletest requires of parameter names it is given; here it is what PrintTo
    // shows for a failing case.
    const char* name;
    std::string text;
    const char* tokens;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StreamCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture holds no state. The Ties, Modes and Lines suites all run the one test body below
// with their own cases, so a new case needs only a new row.
class TokenStream : public testing::TestWithParam<StreamCase>
{
};

TEST_P(TokenStream, Matches)
{
    // The source text is added to the failure message because the token stream alone does not show
    // the spaces and comments that led to it.
    EXPECT_EQ(Scan(GetParam().text), GetParam().tokens) << GetParam().text;
}
}
using namespace PrismolScannerTestsDetail;

// Longest match, mode rules before common ones, earlier rule on a tie.
INSTANTIATE_TEST_SUITE_P(Ties, TokenStream, testing::Values(
    StreamCase{"KeywordBeatsIdentifierOfEqualLength", "SHADER shader ShAdEr", "Shader Shader Shader"},
    StreamCase{"LongerIdentifierBeatsKeyword", "Shaders Pass2", "Identifier(Shaders) Identifier(Pass2)"},
    StreamCase{"NumberHasNoExponentOrSuffix", "-.5 1.5f 1e5 2. -x", "Number=-0.5 Number=1.5 Identifier(f) Number=1 Identifier(e5) Number=2 '.' '-' Identifier(x)"},
    StreamCase{"DimensionBeatsNumber", "2D 3d 2Dx 2", "TextureDimension=2 TextureDimension=3 TextureDimension=2 Identifier(x) Number=2"},
    StreamCase{"LineDirectiveBeatsIdentifierOnlyAtEqualLength", "#LINE7\n#line 3\nx #pragma", "Identifier(#LINE7) @3 Identifier(x) Identifier(#pragma)"},
    StreamCase{"MaskBeatsNumberAndIdentifierOfEqualLength", "ColorMask 0 ColorMask rgb ColorMask RGBX", "ColorMask ColorMaskValue=0 ColorMask ColorMaskValue=14 ColorMask Identifier(RGBX)"},
    StreamCase{"MaskBeforeKeywordOfItsMode", "ColorMask Add ColorMask BA", "ColorMask BlendOperation=0 ColorMask ColorMaskValue=3"},
    StreamCase{"TwoWordSourceNeedsExactlyOneSpace", "SetTexture Previous Alpha Previous  Alpha Previous Alphas PREVIOUS ALPHA", "SetTexture CombinerSource=4 CombinerSource=0 Identifier(Alpha) CombinerSource=4 Identifier(s) CombinerSource=4"},
    StreamCase{"LongerKeywordOfTheSameMode", "Fog { Mode Exp Mode Exp2 }", "Fog '{' Mode FogMode=2 Mode FogMode=3 '}'"},
    StreamCase{"BracketNameNeedsALeadingNameCharAndAClose", "[_A b.(1,2)#] [ a ] [1a] [] [x", "BracketName(_A b.(1,2)#) '[' Identifier(a) ']' '[' Number=1 Identifier(a) ']' '[' ']' '[' Identifier(x)"},
    StreamCase{"UnclosedStringIsAQuoteCharacter", "\"abc", "'\"' Identifier(abc)"},
    StreamCase{"CommentsAndSlashes", "a//b\n/ /**/c", "Identifier(a) @2 '/' Identifier(c)"},
    StreamCase{"StrayCharactersComeBackThemselves", "; ? = * + - , ( )", "';' '?' '=' '*' '+' '-' ',' '(' ')'"},
    StreamCase{"ByteOrderMarkIsThreeCharacters", "\xEF\xBB\xBFShader", "0xEF 0xBB 0xBF Shader"}));

// Each mode: what enters it, what it recognises, what leaves it.
INSTANTIATE_TEST_SUITE_P(Modes, TokenStream, testing::Values(
    StreamCase{"CompareArgumentLeftByACompareFunction", "ZTest Always ZTEST LEQUAL AlphaTest Greater 0.5",
        "ZTest CompareFunction=8 ZTest CompareFunction=4 AlphaTest CompareFunction=5 Number=0.5"},
    StreamCase{"CompareArgumentStaysAfterABracketName", "ZTest [_ZT] SetTexture Less SetTexture",
        "ZTest BracketName(_ZT) Identifier(SetTexture) CompareFunction=2 SetTexture"},
    StreamCase{"FogBlock", "Fog { Mode Exp2 Color (1,0,0,1) Density 0.1 Range 1, 2 Off Global } Off",
        "Fog '{' Mode FogMode=3 Color '(' Number=1 ',' Number=0 ',' Number=0 ',' Number=1 ')' Density Number=0.1 Range Number=1 ',' Number=2 FogMode=0 FogMode=-1 '}' Off"},
    StreamCase{"StencilBlock", "Stencil { Ref 2 Comp always Pass replace ZFailBack IncrWrap Zero } Pass",
        "Stencil '{' Ref Number=2 Comp CompareFunction=8 StencilPass StencilOperation=2 ZFailBack StencilOperation=6 StencilOperation=1 '}' Pass"},
    StreamCase{"TextureBlockAndTexGen", "SetTexture [_T] { TexGen CubeReflect combine texture * primary double, One - Constant Alpha Bind } Bind",
        "SetTexture BracketName(_T) '{' TexGen TexGenMode=4 Combine CombinerSource=1 '*' CombinerSource=3 Double ',' One '-' CombinerSource=6 Bind '}' Bind"},
    StreamCase{"TexGenArgumentReturnsToTheTextureBlock", "SetTexture [_T] { TexGen Lighting EyeLinear Quad }",
        "SetTexture BracketName(_T) '{' TexGen Lighting TexGenMode=3 Quad '}'"},
    StreamCase{"TexturePropertyStaysInTheTextureBlockUntilABrace", "_A (\"a\", 2D) = \"white\" {} _B (\"b\", Float) = 1 _C (\"c\", Cube) = \"\" _D",
        "Identifier(_A) '(' String(a) ',' TextureDimension=2 ')' '=' String(white) '{' '}' Identifier(_B) '(' String(b) ',' Float ')' '=' Number=1 Identifier(_C) '(' String(c) ',' TextureDimension=4 ')' '=' String() Identifier(_D)"},
    StreamCase{"ChannelArgument", "Bind \"vertex\", vertex Bind \"color\", COLOR Bind \"x\", Attr15 Bind \"t\", TexCoord7 Color",
        "Bind String(vertex) ',' ChannelName=1 Bind String(color) ',' ChannelName=2 Bind String(x) ',' ChannelName=28 Bind String(t) ',' ChannelName=12 Color"},
    StreamCase{"ColorMaterialArgumentSkipsEverythingElse", "ColorMaterial { } \n ; AmbientAndDiffuse Lighting ColorMaterial xx Emission",
        "ColorMaterial ColorMaterialMode=2 Lighting ColorMaterial ColorMaterialMode=1"},
    StreamCase{"ColorMaterialArgumentAtTheEnd", "ColorMaterial nothing", "ColorMaterial"},
    StreamCase{"KeywordsThatResetTheMode", "ZTest Pass ZTest Blend ColorMask Program Less",
        "ZTest Pass ZTest Blend ColorMask Program Identifier(Less)"},
    StreamCase{"BlendAndOperations", "Blend SrcAlpha OneMinusSrcAlpha, One Zero BlendOp RevSub, LogicalOrInverted Cull Back",
        "Blend BlendFactor=5 BlendFactor=10 ',' BlendFactor=1 BlendFactor=0 BlendOp BlendOperation=2 ',' BlendOperation=20 Cull CullMode=2"},
    StreamCase{"ProgramParameters", "SubProgram \"gles \" { Keywords { \"A\" } Float 0 [_F] Vector 1 [_V] 2 Matrix 2 [_M] SetTexture 0 [_T] 2D 1 ConstBuffer \"cb\" 16 BindCB \"cb\" 0 SetBuffer 0 [_B] VectorInt ScalarInt VectorBool ScalarBool Int }",
        "SubProgram String(gles ) '{' Keywords '{' String(A) '}' Float Number=0 BracketName(_F) Vector Number=1 BracketName(_V) Number=2 Matrix Number=2 BracketName(_M) SetTexture Number=0 BracketName(_T) TextureDimension=2 Number=1 ConstBuffer String(cb) Number=16 BindCB String(cb) Number=0 SetBuffer Number=0 BracketName(_B) VectorInt ScalarInt VectorBool ScalarBool Float '}'"}));

// Newlines, comments and directives.
INSTANTIATE_TEST_SUITE_P(Lines, TokenStream, testing::Values(
    StreamCase{"NewlinePairsCountOnce", "a\r\nb\n\rc\rd\ne\n\nf\r\r\ng", "Identifier(a) @2 Identifier(b) @3 Identifier(c) @4 Identifier(d) @5 Identifier(e) @7 Identifier(f) @9 Identifier(g)"},
    StreamCase{"StringsCountTheirLineFeeds", "\"a\nb\r\nc\" d", "@3 String(a\nb\r\nc) Identifier(d)"},
    StreamCase{"LineDirectiveNamesTheNextLine", "a\n#LINE 42\nb\n#line 1 0 0\t\nc", "Identifier(a) @42 Identifier(b) @100 Identifier(c)"},
    StreamCase{"LineDirectiveWithoutDigitsIsZero", "#LINE x", "@0"},
    StreamCase{"NestedCommentSkippedWhole", "a /* a /* b */ c */ b", "Identifier(a) Identifier(b)"},
    StreamCase{"CommentCountsLines", "/*\n\r\n\r\r*/x", "@5 Identifier(x)"},
    StreamCase{"InnerCloseFollowedByStarOpensAgain", "/* /* */* */ x */ y", "Identifier(y)"},
    StreamCase{"SlashSlashInsideACommentOpensNothing", "/* //* */ z", "Identifier(z)"},
    StreamCase{"CloseAfterALoneCarriageReturn", "/* a\r*/ b", "@2 Identifier(b)"}));

namespace PrismolScannerTestsDetail
{
// An input that must leave exactly one diagnostic, together with the tokens that still come out
// around it.
struct DiagnosticCase
{
    const char* name;
    const char* text;
    // Shows whether scanning went on. After a parse error nothing more comes out, so the `x`
    // behind an empty #warning is missing here; after a recorded #error or #warning the next token
    // follows.
    const char* tokens;
    ScanDiagnostic::Kind kind;
    const char* message;
    int line;
};

void PrintTo(const DiagnosticCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScannerDiagnostics : public testing::TestWithParam<DiagnosticCase>
{
};

// Scans to the end first and looks at the diagnostics afterwards, because they are collected while
// Next runs.
TEST_P(ScannerDiagnostics, ReportsAndStopsOrGoesOn)
{
    const DiagnosticCase& c = GetParam();
    Scanner scanner(c.text, std::strlen(c.text));
    EXPECT_EQ(Scan(scanner), c.tokens);
    // An ASSERT, since the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(scanner.GetDiagnostics().size(), 1u);
    const ScanDiagnostic& d = scanner.GetDiagnostics()[0];
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.line, c.line);
    // The end is lasting: another call to Next after it, even after a parse error, must give the
    // end again and not resume in the remaining text.
    EXPECT_EQ(scanner.Next(), kTokenEnd);
}
}

// The first five rows are parse errors, which stop the scan; the last two are directives with
// text, which do not. The text starts after the blanks that follow the directive's name and keeps
// its trailing ones: `#WARNING`, a tab and `careful ` give "careful " with the space, but without
// the carriage return.
INSTANTIATE_TEST_SUITE_P(Scanner, ScannerDiagnostics, testing::Values(
    DiagnosticCase{"OpenComment", "a\n/* b\n", "Identifier(a) @3", ScanDiagnostic::kParseError, "Block comment not closed (EOF in comment)", 3},
    DiagnosticCase{"CommentEndingInAStar", "/* *", "", ScanDiagnostic::kParseError, "Block comment not closed (EOF in comment)", 1},
    DiagnosticCase{"LineDirectiveAtTheEnd", "a #LINE 12", "Identifier(a)", ScanDiagnostic::kParseError, "EOF in #LINE directive", 1},
    DiagnosticCase{"WarningWithoutText", "#warning  \nx", "", ScanDiagnostic::kParseError, "#warning not terminated", 1},
    DiagnosticCase{"ErrorAtTheEndOfInput", "#error no newline", "", ScanDiagnostic::kParseError, "#error not terminated", 1},
    DiagnosticCase{"ErrorIsRecordedAndScanningGoesOn", "a\n#error Not for this platform\nb", "Identifier(a) @2 Identifier(b)", ScanDiagnostic::kError, "Not for this platform", 2},
    DiagnosticCase{"WarningIsRecorded", "#WARNING\tcareful \r\nb", "@2 Identifier(b)", ScanDiagnostic::kWarning, "careful ", 1}));

// A line number too large for an int is held at 2147483647 and does not wrap. The line break
// between `x` and `y` must not push it over either, so no second marker appears.
TEST(Scanner, LineNumbersSaturate)
{
    EXPECT_EQ(Scan("#LINE 99999999999999999999999999\nx\ny"), "@2147483647 Identifier(x) Identifier(y)");
}

TEST(Scanner, HugeNumbersBecomeInfinite)
{
    // Sixty nines are about 1e60, which a double can hold but a float, with its limit near 3.4e38,
    // cannot. The minus sign belongs to the second number, so that one token becomes negative
    // infinity.
    Scanner scanner(std::string(60, '9') + " -" + std::string(60, '9'));
    // `number` is meaningful only for a number token, so the kind is asserted before the value is
    // read.
    ASSERT_EQ(scanner.Next(), kTokenNumber);
    EXPECT_EQ(scanner.GetValue().number, HUGE_VALF);
    ASSERT_EQ(scanner.Next(), kTokenNumber);
    EXPECT_EQ(scanner.GetValue().number, -HUGE_VALF);
}

TEST(Scanner, NulByteEndsTheText)
{
    const char text[] = "a\0b";
    // The length is 3: it leaves out the literal's terminator but includes the inner NUL and the
    // `b`. The scan must therefore stop at the NUL itself and not because the given length ran
    // out.
    Scanner scanner(text, sizeof(text) - 1);
    EXPECT_EQ(Scan(scanner), "Identifier(a)");
}

TEST(Scanner, TokenTextsStayValidForTheScan)
{
    Scanner scanner(std::string_view("\"first\" second [third]"));
    scanner.Next();
    // The pointer is kept across two more calls to Next. If the scanner reused one buffer for its
    // token texts, `first` would read "third" by the time it is compared.
    const char* first = scanner.GetValue().text;
    scanner.Next();
    scanner.Next();
    EXPECT_STREQ(first, "first");
    EXPECT_STREQ(scanner.GetValue().text, "third");
}

namespace PrismolScannerTestsDetail
{
// The token stream with a line break wherever the line counter moved.
std::string ScanByLine(Scanner& scanner)
{
    std::string out = "@1";
    int line = 1;
    while (true)
    {
        const int token = scanner.Next();
        // Checked before the end test, so that line breaks after the last token are still shown as
        // a final marker.
        if (scanner.GetLine() != line)
        {
            line = scanner.GetLine();
            out.append("\n@").append(std::to_string(line));
        }
        if (token == kTokenEnd)
            break;
        out += ' ' + Describe(token, scanner.GetValue());
    }
    return out;
}
}

TEST(ScannerShaderTexts, EdgeCases)
{
    // The text begins directly after the opening parenthesis. A line break there would shift the
    // expected line numbers by one.
    Scanner scanner(std::string_view(R"T(Shader "A" {SubShader{Pass{}}}
Shader "B" { SubShader {} } trailing
Shader "C" {
Properties { _MainTex ("Base", 2D) = "white" {} _Color ("Tint", Color) = (1,1,1,1) _Last ("Last", 2D) = "bump" }
SubShader {
Tags { "Queue" = "Transparent" }
Pass { Blend One One ZTest LEqual }
Tags { "LightMode" = "Always" }
Pass { Blend SrcAlpha OneMinusSrcAlpha, One Zero ZTest [_ZT] Cull Off Less }
Pass { Blend Off ZTest Off Program "xp" { SubProgram "d3d9 " { "vs_2_0 dp4" } SubProgram "gles " { "!!GLES" } } }
UsePass "Other/BASE"
}
Fallback "Diffuse", 1
})T"));
    EXPECT_EQ(ScanByLine(scanner), R"T(@1 Shader String(A) '{' SubShader '{' Pass '{' '}' '}' '}'
@2 Shader String(B) '{' SubShader '{' '}' '}' Identifier(trailing)
@3 Shader String(C) '{'
@4 Properties '{' Identifier(_MainTex) '(' String(Base) ',' TextureDimension=2 ')' '=' String(white) '{' '}' Identifier(_Color) '(' String(Tint) ',' Color ')' '=' '(' Number=1 ',' Number=1 ',' Number=1 ',' Number=1 ')' Identifier(_Last) '(' String(Last) ',' TextureDimension=2 ')' '=' String(bump) '}'
@5 SubShader '{'
@6 Tags '{' String(Queue) '=' String(Transparent) '}'
@7 Pass '{' Blend BlendFactor=1 BlendFactor=1 ZTest CompareFunction=4 '}'
@8 Tags '{' String(LightMode) '=' String(Always) '}'
@9 Pass '{' Blend BlendFactor=5 BlendFactor=10 ',' BlendFactor=1 BlendFactor=0 ZTest BracketName(_ZT) Cull Off CompareFunction=2 '}'
@10 Pass '{' Blend Off ZTest Off Program String(xp) '{' SubProgram String(d3d9 ) '{' String(vs_2_0 dp4) '}' SubProgram String(gles ) '{' String(!!GLES) '}' '}' '}'
@11 UsePass String(Other/BASE)
@12 '}'
@13 Fallback String(Diffuse) ',' Number=1
@14 '}')T");
    // The stream does not show diagnostics, so their absence has to be checked separately.
    EXPECT_TRUE(scanner.GetDiagnostics().empty());
}

TEST(ScannerShaderTexts, FixedFunctionShaderWithEveryCommand)
{
    // The raw string needs the delimiter T: the property name "Base (RGB)" contains a parenthesis
    // followed by a quote, which would end a raw string without one.
    Scanner scanner(std::string_view(R"T(Shader "Test/Fixed" {
Properties {
[HideInInspector] [Toggle(X)] _Color ("Main Color", Color) = (1,0.5,0.5,1)
_SpecColor ("Spec", Color) = (1,1,1)
_Shininess ("Shininess", Range (0.01, 1)) = 0.7
_Offset ("Offset", Int) = -1
_Dir ("Direction", Vector) = (0,1,0,0)
_MainTex ("Base (RGB)", 2D) = "white" { TexGen SphereMap }
_Cube ("Reflection", Cube) = "_Skybox" { TexGen CubeNormal Matrix [_Rot] }
_Vol ("Volume", 3D) = "" {}
_Any ("Any", Any) = "black" { LightmapMode }
_Rect ("Rect", Rect) = "gray" {}
}
SubShader {
Tags { "Queue" = "Geometry+1" "RenderType" = "Opaque" }
LOD 200
Pass {
Name "Base"
Material { Diffuse [_Color] Ambient (1,1,1,1) Specular [_SpecColor] Emission (0,0,0,0) Shininess [_Shininess] }
Lighting On SeparateSpecular True
ColorMaterial AmbientAndDiffuse
Cull Front ZWrite False ZTest GEqual AlphaTest NotEqual [_Cut] Offset [_Offset], -1
ColorMask RGBA AlphaToMask Off
Blend DstColor Zero BlendOp Max
Fog { Mode Linear Color (0,0,0,0) Range 1, 100 Density 0.5 }
Stencil { Ref 1 ReadMask 255 WriteMask 255 CompBack Equal PassFront Invert FailBack IncrSat ZFailFront DecrWrap }
BindChannels { Bind "Vertex", vertex Bind "normal", normal Bind "texcoord", texcoord0 Bind "color", color }
SetTexture [_MainTex] { constantColor (1,1,1,1) combine texture * primary double, texture alpha }
SetTexture [_Cube] { Matrix [_Reflection] combine texture * previous + constant, previous }
SetTexture [_Vol] { combine one - texture lerp (previous) primary quad }
SetTexture [_Any] { combine previous dot3rgba texture, constant alpha + - primary alpha }
}
GrabPass { Name "grab" "_Grab" }
}
Category { LOD 100 SubShader { Pass { Color (1,0,0,1) } } }
Dependency "BaseShader" = "Diffuse"
CustomEditor "Editor"
Fallback Off
})T"));
    EXPECT_EQ(ScanByLine(scanner), R"T(@1 Shader String(Test/Fixed) '{'
@2 Properties '{'
@3 BracketName(HideInInspector) BracketName(Toggle(X)) Identifier(_Color) '(' String(Main Color) ',' Color ')' '=' '(' Number=1 ',' Number=0.5 ',' Number=0.5 ',' Number=1 ')'
@4 Identifier(_SpecColor) '(' String(Spec) ',' Color ')' '=' '(' Number=1 ',' Number=1 ',' Number=1 ')'
@5 Identifier(_Shininess) '(' String(Shininess) ',' Range '(' Number=0.01 ',' Number=1 ')' ')' '=' Number=0.7
@6 Identifier(_Offset) '(' String(Offset) ',' Float ')' '=' Number=-1
@7 Identifier(_Dir) '(' String(Direction) ',' Vector ')' '=' '(' Number=0 ',' Number=1 ',' Number=0 ',' Number=0 ')'
@8 Identifier(_MainTex) '(' String(Base (RGB)) ',' TextureDimension=2 ')' '=' String(white) '{' TexGen TexGenMode=1 '}'
@9 Identifier(_Cube) '(' String(Reflection) ',' TextureDimension=4 ')' '=' String(_Skybox) '{' TexGen TexGenMode=5 Matrix BracketName(_Rot) '}'
@10 Identifier(_Vol) '(' String(Volume) ',' TextureDimension=3 ')' '=' String() '{' '}'
@11 Identifier(_Any) '(' String(Any) ',' TextureDimension=5 ')' '=' String(black) '{' LightmapMode '}'
@12 Identifier(_Rect) '(' String(Rect) ',' TextureDimension=2 ')' '=' String(gray) '{' '}'
@13 '}'
@14 SubShader '{'
@15 Tags '{' String(Queue) '=' String(Geometry+1) String(RenderType) '=' String(Opaque) '}'
@16 LOD Number=200
@17 Pass '{'
@18 Name String(Base)
@19 Material '{' Diffuse BracketName(_Color) Ambient '(' Number=1 ',' Number=1 ',' Number=1 ',' Number=1 ')' Specular BracketName(_SpecColor) Emission '(' Number=0 ',' Number=0 ',' Number=0 ',' Number=0 ')' Shininess BracketName(_Shininess) '}'
@20 Lighting On SeparateSpecular On
@21 ColorMaterial ColorMaterialMode=2
@22 Cull CullMode=1 ZWrite Off ZTest CompareFunction=7 AlphaTest CompareFunction=6 BracketName(_Cut) Offset BracketName(_Offset) ',' Number=-1
@23 ColorMask ColorMaskValue=15 AlphaToMask Off
@24 Blend BlendFactor=2 BlendFactor=0 BlendOp BlendOperation=4
@25 Fog '{' Mode FogMode=1 Color '(' Number=0 ',' Number=0 ',' Number=0 ',' Number=0 ')' Range Number=1 ',' Number=100 Density Number=0.5 '}'
@26 Stencil '{' Ref Number=1 ReadMask Number=255 WriteMask Number=255 CompBack CompareFunction=3 PassFront StencilOperation=5 FailBack StencilOperation=3 ZFailFront StencilOperation=7 '}'
@27 BindChannels '{' Bind String(Vertex) ',' ChannelName=1 Bind String(normal) ',' ChannelName=3 Bind String(texcoord) ',' ChannelName=5 Bind String(color) ',' ChannelName=2 '}'
@28 SetTexture BracketName(_MainTex) '{' ConstantColor '(' Number=1 ',' Number=1 ',' Number=1 ',' Number=1 ')' Combine CombinerSource=1 '*' CombinerSource=3 Double ',' CombinerSource=5 '}'
@29 SetTexture BracketName(_Cube) '{' Matrix BracketName(_Reflection) Combine CombinerSource=1 '*' CombinerSource=0 '+' CombinerSource=2 ',' CombinerSource=0 '}'
@30 SetTexture BracketName(_Vol) '{' Combine One '-' CombinerSource=1 Lerp '(' CombinerSource=0 ')' CombinerSource=3 Quad '}'
@31 SetTexture BracketName(_Any) '{' Combine CombinerSource=0 Dot3RGBA CombinerSource=1 ',' CombinerSource=6 '+' '-' CombinerSource=7 '}'
@32 '}'
@33 GrabPass '{' Name String(grab) String(_Grab) '}'
@34 '}'
@35 Category '{' LOD Number=100 SubShader '{' Pass '{' Color '(' Number=1 ',' Number=0 ',' Number=0 ',' Number=1 ')' '}' '}' '}'
@36 Dependency String(BaseShader) '=' String(Diffuse)
@37 CustomEditor String(Editor)
@38 Fallback Off
@39 '}')T");
    EXPECT_TRUE(scanner.GetDiagnostics().empty());
}

TEST(ScannerShaderTexts, LexicalStress)
{
    Scanner scanner(std::string_view("\xEF\xBB\xBFsHaDeR \"Stress\" { // comment\r\n"
                                     "/* outer /* inner */ still outer\r\n */ SUBSHADER {\n\r"
                                     "#line 100\n"
                                     "pass { colormaterial /* skipped */ {x} EMISSION\r"
                                     "#warning check this\n"
                                     "SetTexture [_T] {combine previous alpha * PREVIOUS  ALPHA}\r\r"
                                     "#ERROR Stop here\n"
                                     "} } }"));
    // ColorMaterial drops whatever is not one of its modes, so `{x}` leaves no tokens. `previous
    // alpha` is one source, but with two spaces it splits into CombinerSource=0 and an identifier.
    EXPECT_EQ(ScanByLine(scanner), R"T(@1 0xEF 0xBB 0xBF Shader String(Stress) '{'
@3 SubShader '{'
@100 Pass '{' ColorMaterial ColorMaterialMode=1
@101 SetTexture BracketName(_T) '{' Combine CombinerSource=4 '*' CombinerSource=0 Identifier(ALPHA) '}'
@103 '}' '}' '}')T");
    ASSERT_EQ(scanner.GetDiagnostics().size(), 2u);
    EXPECT_EQ(scanner.GetDiagnostics()[0].kind, ScanDiagnostic::kWarning);
    EXPECT_EQ(scanner.GetDiagnostics()[0].message, "check this");
    // The same line as the SetTexture that follows, since the line break ending a directive is
    // left out of the count.
    EXPECT_EQ(scanner.GetDiagnostics()[0].line, 101);
    EXPECT_EQ(scanner.GetDiagnostics()[1].kind, ScanDiagnostic::kError);
    EXPECT_EQ(scanner.GetDiagnostics()[1].message, "Stop here");
    EXPECT_EQ(scanner.GetDiagnostics()[1].line, 103);
}

TEST(Scanner, DiagnosticsGoIntoTheShaderErrorSet)
{
    // One diagnostic of each kind. The open comment comes last because a parse error ends the
    // scan, and directives behind it would not be reached.
    Scanner scanner(std::string_view("#warning w\n#error e\n/* open"));
    while (scanner.Next() != kTokenEnd)
    {
    }
    ShaderErrors errors;
    scanner.ReportDiagnostics(errors);
    std::vector<std::string> entries;
    // Message, line and severity are joined into one string, so a single comparison covers them
    // together with their order.
    for (const ShaderError& error : errors.GetErrors())
        entries.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
    // All on line 1: a directive's newline is not counted.
    EXPECT_EQ(entries, (std::vector<std::string>{"Parse error: Block comment not closed (EOF in comment)@1e", "e@1e", "w@1w"}));
    // The set holds a warning as well, so this relies on the two entries marked "e".
    EXPECT_TRUE(errors.HasErrors());
}

TEST(Scanner, SetInputStartsOverInTheInitialMode)
{
    // Leaves three things behind for the new input to clear: the compare mode entered by ZTest, a
    // line counter at 3 and a parse error.
    Scanner scanner(std::string_view("ZTest\n\n/* open"));
    while (PrismolScanner(scanner) != kTokenEnd)
    {
    }
    // Confirms the starting condition. If the scanner were already back in its initial mode, the
    // checks below would pass without proving a reset.
    ASSERT_EQ(scanner.GetMode(), kModeCompareArgument);
    const char text[] = "Less Shader";
    PrismolSetInput(scanner, text, sizeof(text) - 1);
    EXPECT_TRUE(scanner.GetDiagnostics().empty());
    // In the compare mode `Less` would be CompareFunction=2, so the identifier shows that the mode
    // was reset. The missing line marker shows that the counter is back at 1.
    EXPECT_EQ(Scan(scanner), "Identifier(Less) Shader");
}
