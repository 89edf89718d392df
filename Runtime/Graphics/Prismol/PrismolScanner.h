// The lexical level of the shader description language: splits shader text
// into keyword, value, literal and single-character tokens for the parser.
//
// Keywords are case-insensitive and depend on the scanner's mode, which the
// scanner switches itself from the tokens it returns (a texture block after
// SetTexture, compare functions after ZTest, channel names after Bind ...).
// At each position the longest match of the rules active in the mode wins;
// on equal length the mode's own rules win over the common ones, and among
// those the earlier rule wins.
//
// All state lives in one Scanner object per scan: several texts may be
// scanned at once on different threads. The scanner never ends the process;
// problems in the text become diagnostics and end the token stream.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Prismol
{
class ShaderErrors;

// Token codes. A character that no rule matches is returned as its own code
// (1 to 255); 0 is the end of input.
enum Token : int
{
    kTokenEnd = 0,
    kTokenFirstKeyword = 258,

    // Structure.
    kTokenShader = kTokenFirstKeyword,
    kTokenProperties,
    kTokenSubShader,
    kTokenCategory,
    kTokenFallback,
    kTokenDependency,
    kTokenCustomEditor,
    kTokenTags,
    kTokenLOD,
    kTokenName,
    kTokenPass,
    kTokenGrabPass,
    kTokenUsePass,
    kTokenProgram,
    kTokenSubProgram,
    kTokenGpuProgramID,
    kTokenRange,
    // Switches: On and True, Off and False.
    kTokenOn,
    kTokenOff,
    // State commands.
    kTokenBind,
    kTokenBindChannels,
    kTokenSeparateSpecular,
    kTokenOffset,
    kTokenZWrite,
    kTokenZTest,
    kTokenAlphaTest,
    kTokenFog,
    kTokenStencil,
    kTokenColorMask,
    kTokenAlphaToMask,
    kTokenCull,
    kTokenMaterial,
    kTokenAmbient,
    kTokenDiffuse,
    kTokenSpecular,
    kTokenEmission,
    kTokenShininess,
    kTokenBlend,
    kTokenBlendOp,
    kTokenColorMaterial,
    kTokenColor,
    kTokenLighting,
    // Program parameter keywords.
    kTokenSetTexture,
    kTokenFloat,
    kTokenVector,
    kTokenMatrix,
    kTokenKeywords,
    kTokenConstBuffer,
    kTokenBindCB,
    kTokenSetBuffer,
    kTokenVectorInt,
    kTokenScalarInt,
    kTokenVectorBool,
    kTokenScalarBool,
    // Texture block.
    kTokenConstantColor,
    kTokenCombine,
    kTokenOne,
    kTokenQuad,
    kTokenDouble,
    kTokenLerp,
    kTokenDot3,
    kTokenDot3RGBA,
    kTokenLightmapMode,
    kTokenTexGen,
    // Fog block.
    kTokenMode,
    kTokenDensity,
    // Stencil block; its Pass is not the pass keyword.
    kTokenRef,
    kTokenReadMask,
    kTokenWriteMask,
    kTokenComp,
    kTokenCompFront,
    kTokenCompBack,
    kTokenStencilPass,
    kTokenFail,
    kTokenZFail,
    kTokenPassFront,
    kTokenFailFront,
    kTokenZFailFront,
    kTokenPassBack,
    kTokenFailBack,
    kTokenZFailBack,

    // Value tokens: the value is TokenValue::integer.
    kTokenCompareFunction,
    kTokenBlendFactor,
    kTokenBlendOperation,
    kTokenCullMode,
    kTokenStencilOperation,
    kTokenFogMode,
    kTokenTexGenMode,
    kTokenChannelName,
    kTokenTextureDimension,
    kTokenCombinerSource,
    kTokenColorMaterialMode,
    kTokenColorMaskValue,

    // Literals: Number in TokenValue::number, the others in TokenValue::text.
    kTokenNumber,
    kTokenIdentifier,
    kTokenString,
    kTokenBracketName,

    kTokenAfterLast,
};

enum ScannerMode
{
    kModeInitial,
    kModeTextureBlock,
    kModeFogBlock,
    kModeStencilBlock,
    kModeCompareArgument,
    kModeColorMaskArgument,
    kModeChannelArgument,
    kModeTexGenArgument,
    kModeColorMaterialArgument,
    kModeCount,
};

struct TokenValue
{
    int integer = 0;
    float number = 0.0f;
    // Identifier, string and bracket-name text; valid for the scanner's life.
    const char* text = nullptr;
};

// What the scanner found wrong or was told by the text. Parse errors end the
// token stream; "#warning" and "#error" lines are recorded and scanning goes
// on (the shader build fails on a recorded error).
struct ScanDiagnostic
{
    enum Kind
    {
        kParseError,
        kWarning,
        kError,
    };
    Kind kind;
    std::string message;
    int line;
};

class Scanner
{
public:
    // Copies the text; a NUL byte ends it. Line 1, mode Initial.
    Scanner(const char* bytes, size_t length) { SetInput(bytes, length); }
    explicit Scanner(std::string_view text) : Scanner(text.data(), text.size()) {}
    // Starts over on a new text, forgetting tokens and diagnostics.
    void SetInput(const char* bytes, size_t length);
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // The next token code; its value is in GetValue(). After the end of input
    // (or a parse error) every further call answers kTokenEnd.
    int Next();

    const TokenValue& GetValue() const { return m_Value; }
    // The line counter: the line the scanner has reached, which after Next()
    // is the line of the token just returned (or of its end, for strings that
    // span lines).
    int GetLine() const { return m_Line; }
    ScannerMode GetMode() const { return m_Mode; }
    const std::vector<ScanDiagnostic>& GetDiagnostics() const { return m_Diagnostics; }
    // Adds the diagnostics to a shader's error set (transient entries):
    // parse errors as "Parse error: %s" errors, "#error" texts as errors,
    // "#warning" texts as warnings, each with its line. The set orders its
    // entries itself, so when this runs does not matter.
    void ReportDiagnostics(ShaderErrors& errors) const;

private:
    int ScanColorMaterialArgument();
    bool SkipBlockComment();
    bool ReadLineDirective();
    bool ReadMessageDirective(bool isError);
    void ReportParseError(const char* message);
    const char* KeepText(const char* begin, size_t length);

    char Peek(size_t ahead = 0) const { return m_Pos + ahead < m_Text.size() ? m_Text[m_Pos + ahead] : '\0'; }
    bool AtEnd() const { return m_Pos >= m_Text.size(); }

    std::string m_Text;
    size_t m_Pos = 0;
    ScannerMode m_Mode = kModeInitial;
    int m_Line = 1;
    bool m_Ended = false;
    TokenValue m_Value;
    // Texts handed out in token values; a deque keeps them in place.
    std::deque<std::string> m_Strings;
    std::vector<ScanDiagnostic> m_Diagnostics;
};

// The parser's two calls by their customary names: PrismolSetInput is
// Scanner::SetInput, PrismolScanner is Scanner::Next.
inline void PrismolSetInput(Scanner& scanner, const char* bytes, size_t length)
{
    scanner.SetInput(bytes, length);
}
inline int PrismolScanner(Scanner& scanner)
{
    return scanner.Next();
}

// The token's name as the grammar calls it ("Shader", "CompareFunction",
// "Identifier"); a character gives "'c'", the end "end of input".
std::string TokenName(int token);
}
