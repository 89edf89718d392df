// The shader-language scanner: per-mode keyword tables, the common rules and
// the longest-match choice between them.
#include "Runtime/Graphics/Prismol/PrismolScanner.h"

#include "Runtime/Graphics/Prismol/ShaderErrors.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace Prismol
{
namespace
{
// Turns shader text into tokens, one per call of Next, with the current mode deciding which words
// count as keywords. Each mode has its own keyword table, built once and shared; at every position
// the keywords of the mode and the common rules compete, the longest match wins, and a tie goes to
// the rule offered first. Many keywords also set the mode for the text after them, so a word such
// as One or Pass gives a different token inside a block than outside it. SetInput must run first,
// since it copies the text and resets position, mode, line and diagnostics. Errors met while
// scanning are collected and handed over by ReportDiagnostics at the end.
enum { kNoModeChange = -1 };

// One keyword of a mode's table. Tables are copied by value, so the struct stays a plain aggregate
// that the brace lists can fill.
struct KeywordRule
{
    // Not owned: points at a string literal or into ModeTables::names, both of which last as long
    // as the tables.
    const char* text;
    int token;
    // Goes into TokenValue::integer. It tells apart keywords that share a token, as Front (1) and
    // Back (2) share kTokenCullMode.
    int value;
    // Mode for the text after the keyword, or kNoModeChange. An int rather than a ScannerMode
    // because it also holds that -1.
    int mode;
};

// Group S: structure, switches and state commands, and the blend and cull
// values.
const KeywordRule kGroupS[] = {
    {"Shader", kTokenShader, 0, kNoModeChange},
    {"Properties", kTokenProperties, 0, kNoModeChange},
    {"SubShader", kTokenSubShader, 0, kNoModeChange},
    {"Category", kTokenCategory, 0, kNoModeChange},
    {"Fallback", kTokenFallback, 0, kNoModeChange},
    {"Dependency", kTokenDependency, 0, kNoModeChange},
    {"CustomEditor", kTokenCustomEditor, 0, kNoModeChange},
    {"Tags", kTokenTags, 0, kNoModeChange},
    {"LOD", kTokenLOD, 0, kNoModeChange},
    {"Name", kTokenName, 0, kNoModeChange},
    {"Pass", kTokenPass, 0, kModeInitial},
    {"GrabPass", kTokenGrabPass, 0, kModeInitial},
    {"UsePass", kTokenUsePass, 0, kModeInitial},
    {"Program", kTokenProgram, 0, kModeInitial},
    {"SubProgram", kTokenSubProgram, 0, kModeInitial},
    {"GpuProgramID", kTokenGpuProgramID, 0, kNoModeChange},
    {"Range", kTokenRange, 0, kNoModeChange},
    {"On", kTokenOn, 0, kNoModeChange},
    {"True", kTokenOn, 0, kNoModeChange},
    {"Off", kTokenOff, 0, kNoModeChange},
    {"False", kTokenOff, 0, kNoModeChange},
    {"Bind", kTokenBind, 0, kModeChannelArgument},
    {"BindChannels", kTokenBindChannels, 0, kNoModeChange},
    {"SeparateSpecular", kTokenSeparateSpecular, 0, kNoModeChange},
    {"Offset", kTokenOffset, 0, kNoModeChange},
    {"ZWrite", kTokenZWrite, 0, kNoModeChange},
    {"ZTest", kTokenZTest, 0, kModeCompareArgument},
    {"AlphaTest", kTokenAlphaTest, 0, kModeCompareArgument},
    {"Fog", kTokenFog, 0, kModeFogBlock},
    {"Stencil", kTokenStencil, 0, kModeStencilBlock},
    {"ColorMask", kTokenColorMask, 0, kModeColorMaskArgument},
    {"AlphaToMask", kTokenAlphaToMask, 0, kNoModeChange},
    {"Cull", kTokenCull, 0, kNoModeChange},
    {"Material", kTokenMaterial, 0, kNoModeChange},
    {"Ambient", kTokenAmbient, 0, kNoModeChange},
    {"Diffuse", kTokenDiffuse, 0, kNoModeChange},
    {"Specular", kTokenSpecular, 0, kNoModeChange},
    {"Emission", kTokenEmission, 0, kNoModeChange},
    {"Shininess", kTokenShininess, 0, kNoModeChange},
    {"Blend", kTokenBlend, 0, kModeInitial},
    {"BlendOp", kTokenBlendOp, 0, kModeInitial},
    {"ColorMaterial", kTokenColorMaterial, 0, kModeColorMaterialArgument},
    {"Color", kTokenColor, 0, kNoModeChange},
    {"Lighting", kTokenLighting, 0, kNoModeChange},
    {"Front", kTokenCullMode, 1, kNoModeChange},
    {"Back", kTokenCullMode, 2, kNoModeChange},
    {"Zero", kTokenBlendFactor, 0, kNoModeChange},
    {"One", kTokenBlendFactor, 1, kNoModeChange},
    {"DstColor", kTokenBlendFactor, 2, kNoModeChange},
    {"SrcColor", kTokenBlendFactor, 3, kNoModeChange},
    {"OneMinusDstColor", kTokenBlendFactor, 4, kNoModeChange},
    {"SrcAlpha", kTokenBlendFactor, 5, kNoModeChange},
    {"OneMinusSrcColor", kTokenBlendFactor, 6, kNoModeChange},
    {"DstAlpha", kTokenBlendFactor, 7, kNoModeChange},
    {"OneMinusDstAlpha", kTokenBlendFactor, 8, kNoModeChange},
    {"SrcAlphaSaturate", kTokenBlendFactor, 9, kNoModeChange},
    {"OneMinusSrcAlpha", kTokenBlendFactor, 10, kNoModeChange},
    // The constant factors read as One and Zero.
    {"ConstantColor", kTokenBlendFactor, 1, kNoModeChange},
    {"ConstantAlpha", kTokenBlendFactor, 1, kNoModeChange},
    {"OneMinusConstantColor", kTokenBlendFactor, 0, kNoModeChange},
    {"OneMinusConstantAlpha", kTokenBlendFactor, 0, kNoModeChange},
    {"Add", kTokenBlendOperation, 0, kNoModeChange},
    {"Sub", kTokenBlendOperation, 1, kNoModeChange},
    {"RevSub", kTokenBlendOperation, 2, kNoModeChange},
    {"Min", kTokenBlendOperation, 3, kNoModeChange},
    {"Max", kTokenBlendOperation, 4, kNoModeChange},
    {"LogicalClear", kTokenBlendOperation, 5, kNoModeChange},
    {"LogicalSet", kTokenBlendOperation, 6, kNoModeChange},
    {"LogicalCopy", kTokenBlendOperation, 7, kNoModeChange},
    {"LogicalCopyInverted", kTokenBlendOperation, 8, kNoModeChange},
    {"LogicalNoop", kTokenBlendOperation, 9, kNoModeChange},
    {"LogicalInvert", kTokenBlendOperation, 10, kNoModeChange},
    {"LogicalAnd", kTokenBlendOperation, 11, kNoModeChange},
    {"LogicalNand", kTokenBlendOperation, 12, kNoModeChange},
    {"LogicalOr", kTokenBlendOperation, 13, kNoModeChange},
    {"LogicalNor", kTokenBlendOperation, 14, kNoModeChange},
    {"LogicalXor", kTokenBlendOperation, 15, kNoModeChange},
    {"LogicalEquiv", kTokenBlendOperation, 16, kNoModeChange},
    {"LogicalAndReverse", kTokenBlendOperation, 17, kNoModeChange},
    {"LogicalAndInverted", kTokenBlendOperation, 18, kNoModeChange},
    {"LogicalOrReverse", kTokenBlendOperation, 19, kNoModeChange},
    {"LogicalOrInverted", kTokenBlendOperation, 20, kNoModeChange},
};

// Group P: texture commands, dimensions and program parameter keywords.
const KeywordRule kGroupP[] = {
    {"SetTexture", kTokenSetTexture, 0, kModeTextureBlock},
    {"2D", kTokenTextureDimension, 2, kModeTextureBlock},
    {"Rect", kTokenTextureDimension, 2, kModeTextureBlock},
    {"3D", kTokenTextureDimension, 3, kModeTextureBlock},
    {"Cube", kTokenTextureDimension, 4, kModeTextureBlock},
    {"Any", kTokenTextureDimension, 5, kModeTextureBlock},
    {"Float", kTokenFloat, 0, kNoModeChange},
    {"Int", kTokenFloat, 0, kNoModeChange},
    {"Vector", kTokenVector, 0, kNoModeChange},
    {"Matrix", kTokenMatrix, 0, kNoModeChange},
    {"Keywords", kTokenKeywords, 0, kNoModeChange},
    {"ConstBuffer", kTokenConstBuffer, 0, kNoModeChange},
    {"BindCB", kTokenBindCB, 0, kNoModeChange},
    {"SetBuffer", kTokenSetBuffer, 0, kNoModeChange},
    {"VectorInt", kTokenVectorInt, 0, kNoModeChange},
    {"ScalarInt", kTokenScalarInt, 0, kNoModeChange},
    {"VectorBool", kTokenVectorBool, 0, kNoModeChange},
    {"ScalarBool", kTokenScalarBool, 0, kNoModeChange},
};

// Active from SetTexture, or from a texture dimension such as 2D, up to the next closing brace.
// Group S is not loaded here, which lets One and ConstantColor be combiner words instead of blend
// factors. TexGen leaves for its own argument mode, and the TexGen modes lead back here.
const KeywordRule kTextureBlock[] = {
    {"Bind", kTokenBind, 0, kNoModeChange},
    {"ConstantColor", kTokenConstantColor, 0, kNoModeChange},
    {"Combine", kTokenCombine, 0, kNoModeChange},
    {"One", kTokenOne, 0, kNoModeChange},
    {"Quad", kTokenQuad, 0, kNoModeChange},
    {"Double", kTokenDouble, 0, kNoModeChange},
    {"Lerp", kTokenLerp, 0, kNoModeChange},
    {"Dot3", kTokenDot3, 0, kNoModeChange},
    {"Dot3RGBA", kTokenDot3RGBA, 0, kNoModeChange},
    {"LightmapMode", kTokenLightmapMode, 0, kNoModeChange},
    {"TexGen", kTokenTexGen, 0, kModeTexGenArgument},
    {"Previous", kTokenCombinerSource, 0, kNoModeChange},
    {"Texture", kTokenCombinerSource, 1, kNoModeChange},
    {"Constant", kTokenCombinerSource, 2, kNoModeChange},
    {"Primary", kTokenCombinerSource, 3, kNoModeChange},
    // Exactly one space: with two, "Previous" and an identifier.
    {"Previous Alpha", kTokenCombinerSource, 4, kNoModeChange},
    {"Texture Alpha", kTokenCombinerSource, 5, kNoModeChange},
    {"Constant Alpha", kTokenCombinerSource, 6, kNoModeChange},
    {"Primary Alpha", kTokenCombinerSource, 7, kNoModeChange},
};

// The Fog keyword itself switches to this table, so it already applies at the opening brace. Off
// is a fog mode with value 0 here, not kTokenOff. Color and Range are listed again, with the
// tokens they have in group S, because group S is not loaded in this mode.
const KeywordRule kFogBlock[] = {
    {"Color", kTokenColor, 0, kNoModeChange},
    {"Mode", kTokenMode, 0, kNoModeChange},
    {"Density", kTokenDensity, 0, kNoModeChange},
    {"Range", kTokenRange, 0, kNoModeChange},
    {"Off", kTokenFogMode, 0, kNoModeChange},
    {"Linear", kTokenFogMode, 1, kNoModeChange},
    {"Exp", kTokenFogMode, 2, kNoModeChange},
    {"Exp2", kTokenFogMode, 3, kNoModeChange},
    {"Global", kTokenFogMode, -1, kNoModeChange},
};

// Pass yields kTokenStencilPass here, while in the initial mode it opens a pass, and Zero is
// stencil operation 1 instead of blend factor 0. No entry changes the mode; only the closing brace
// does.
const KeywordRule kStencilBlock[] = {
    {"Ref", kTokenRef, 0, kNoModeChange},
    {"ReadMask", kTokenReadMask, 0, kNoModeChange},
    {"WriteMask", kTokenWriteMask, 0, kNoModeChange},
    {"Comp", kTokenComp, 0, kNoModeChange},
    {"CompFront", kTokenCompFront, 0, kNoModeChange},
    {"CompBack", kTokenCompBack, 0, kNoModeChange},
    {"Pass", kTokenStencilPass, 0, kNoModeChange},
    {"Fail", kTokenFail, 0, kNoModeChange},
    {"ZFail", kTokenZFail, 0, kNoModeChange},
    {"PassFront", kTokenPassFront, 0, kNoModeChange},
    {"FailFront", kTokenFailFront, 0, kNoModeChange},
    {"ZFailFront", kTokenZFailFront, 0, kNoModeChange},
    {"PassBack", kTokenPassBack, 0, kNoModeChange},
    {"FailBack", kTokenFailBack, 0, kNoModeChange},
    {"ZFailBack", kTokenZFailBack, 0, kNoModeChange},
    {"Keep", kTokenStencilOperation, 0, kNoModeChange},
    {"Zero", kTokenStencilOperation, 1, kNoModeChange},
    {"Replace", kTokenStencilOperation, 2, kNoModeChange},
    {"IncrSat", kTokenStencilOperation, 3, kNoModeChange},
    {"DecrSat", kTokenStencilOperation, 4, kNoModeChange},
    {"Invert", kTokenStencilOperation, 5, kNoModeChange},
    {"IncrWrap", kTokenStencilOperation, 6, kNoModeChange},
    {"DecrWrap", kTokenStencilOperation, 7, kNoModeChange},
};

// The order matters: a function's value is its index plus one, so Never is 1, LEqual 4 and Always
// 8. No name gives 0.
const char* const kCompareFunctions[] = {
    "Never", "Less", "Equal", "LEqual", "Greater", "NotEqual", "GEqual", "Always",
};

// Each of these returns to the texture block, because TexGen is a keyword only there.
const KeywordRule kTexGenModes[] = {
    {"SphereMap", kTokenTexGenMode, 1, kModeTextureBlock},
    {"ObjectLinear", kTokenTexGenMode, 2, kModeTextureBlock},
    {"EyeLinear", kTokenTexGenMode, 3, kModeTextureBlock},
    {"CubeReflect", kTokenTexGenMode, 4, kModeTextureBlock},
    {"CubeNormal", kTokenTexGenMode, 5, kModeTextureBlock},
};

// The only words that end ScanColorMaterialArgument's search before the end of the text.
const KeywordRule kColorMaterialModes[] = {
    {"Emission", kTokenColorMaterialMode, 1, kModeInitial},
    {"AmbientAndDiffuse", kTokenColorMaterialMode, 2, kModeInitial},
};

// Folds ASCII letters only and ignores the locale, so keywords match alike on every machine and
// bytes above 127 pass through unchanged.
inline char Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The keyword rules of each mode, in priority order, and for each mode the
// rules by the folded first character of their text (same order), so a
// position only tries the keywords that can start there.
struct ModeTables
{
    // In priority order: of two keywords with equally long matches, the earlier one wins.
    std::vector<KeywordRule> rules[kModeCount];
    // Points into rules, so it is filled last; growing or copying rules afterwards would leave
    // these pointers dangling.
    std::vector<const KeywordRule*> byFirst[kModeCount][256];
    // Channel names are built, so their texts live here.
    std::deque<std::string> names;

    ModeTables()
    {
        // Appends, so the order of the calls below is the priority order within a mode.
        auto add = [this](ScannerMode mode, const KeywordRule* first, const KeywordRule* last) {
            rules[mode].insert(rules[mode].end(), first, last);
        };
        auto addGroup = [&](ScannerMode mode, const auto& group) { add(mode, std::begin(group), std::end(group)); };
        // The function names take part in two modes that go on differently: a stencil block stays
        // in its mode after one, while the argument of ZTest or AlphaTest ends with it. Hence the
        // next mode is a parameter.
        auto addCompare = [this](ScannerMode mode, int nextMode) {
            for (int i = 0; i < 8; ++i)
                rules[mode].push_back({kCompareFunctions[i], kTokenCompareFunction, i + 1, nextMode});
        };

        addGroup(kModeInitial, kGroupS);
        addGroup(kModeInitial, kGroupP);

        addGroup(kModeTextureBlock, kGroupP);
        addGroup(kModeTextureBlock, kTextureBlock);

        addGroup(kModeFogBlock, kFogBlock);

        addGroup(kModeStencilBlock, kStencilBlock);
        addCompare(kModeStencilBlock, kNoModeChange);

        // Group S stays loaded so that a word like Off, or the next state command, is still a
        // keyword after ZTest or AlphaTest. The compare names lead back to the initial mode.
        addGroup(kModeCompareArgument, kGroupS);
        addCompare(kModeCompareArgument, kModeInitial);

        // The mask value itself is a pattern, matched apart from the tables.
        addGroup(kModeColorMaskArgument, kGroupS);

        // Color is left out because it is also a channel name. Both would match five characters,
        // and the group S rule, being added first, would win the tie, so the channel could not be
        // named.
        for (const KeywordRule& rule : kGroupS)
            if (rule.token != kTokenColor)
                rules[kModeChannelArgument].push_back(rule);
        // names must be a deque: growing it at the end leaves existing strings where they are. In
        // a vector, a reallocation would move short strings, which store their characters inside
        // the object, and the c_str pointers taken here would dangle.
        auto channel = [this](std::string name, int value) {
            names.push_back(std::move(name));
            rules[kModeChannelArgument].push_back({names.back().c_str(), kTokenChannelName, value, kModeInitial});
        };
        channel("Vertex", 1);
        channel("Color", 2);
        channel("Color0", 2);
        channel("Normal", 3);
        channel("TexCoord", 4);
        // TexCoord0 to TexCoord7 become 5 to 12, and Attr0 to Attr15 become 13 to 28. Plain
        // TexCoord keeps its own value, 4. For the text Attr10, both Attr1 and Attr10 match, and
        // the longer one wins with value 23.
        for (int i = 0; i < 8; ++i)
            channel("TexCoord" + std::to_string(i), 5 + i);
        for (int i = 0; i < 16; ++i)
            channel("Attr" + std::to_string(i), 13 + i);

        addGroup(kModeTexGenArgument, kGroupS);
        addGroup(kModeTexGenArgument, kTexGenModes);

        addGroup(kModeColorMaterialArgument, kColorMaterialModes);

        // Runs only after every table is complete, since it stores the addresses of the rules.
        // Visiting them in order keeps the priority order inside each bucket.
        for (int mode = 0; mode < kModeCount; ++mode)
            for (const KeywordRule& rule : rules[mode])
            {
                const unsigned char first = static_cast<unsigned char>(rule.text[0]);
                const unsigned char folded = static_cast<unsigned char>(Fold(char(first)));
                byFirst[mode][folded].push_back(&rule);
                // Letters are looked up by either case.
                if (folded >= 'a' && folded <= 'z')
                    byFirst[mode][folded - 'a' + 'A'].push_back(&rule);
            }
    }
};

// Built on first use. The language guarantees that a function-local static is initialized once
// even when threads race to it, and after that the tables are only read, so scanners on several
// threads share them without a lock.
const ModeTables& Tables()
{
    static const ModeTables tables;
    return tables;
}

inline bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The # counts as an identifier start, so #LINE, #warning and #error also match as identifiers.
// Next has to offer the directives first for them to win that tie.
inline bool IsIdentifierStart(char c)
{
    return IsLetter(c) || c == '_' || c == '#';
}

inline bool IsIdentifierChar(char c)
{
    return IsIdentifierStart(c) || IsDigit(c);
}

// The digit 0 is allowed so that a mask can say "write nothing".
inline bool IsMaskChar(char c)
{
    const char f = Fold(c);
    return f == 'r' || f == 'g' || f == 'b' || f == 'a' || f == '0';
}

// Length of `keyword` at `text` compared ignoring ASCII case, 0 if it does
// not match.
size_t MatchKeyword(std::string_view text, const char* keyword)
{
    size_t i = 0;
    for (; keyword[i]; ++i)
        if (i >= text.size() || Fold(text[i]) != Fold(keyword[i]))
            return 0;
    return i;
}

// Returns the length with both brackets, or 0. The name must start like an identifier, so "[0]" is
// no bracket name and comes out as '[', a number and ']'. Later characters may also be spaces,
// dots, commas and parentheses, so "[Name(A, B)]" is one token. Newlines are not allowed, which is
// why the line count needs no update for this token.
size_t MatchBracketName(std::string_view text)
{
    if (text.size() < 3 || text[0] != '[' || !IsIdentifierStart(text[1]))
        return 0;
    for (size_t i = 2; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == ']')
            return i + 1;
        if (!(IsIdentifierChar(c) || c == ' ' || c == '.' || c == '(' || c == ')' || c == ','))
            return 0;
    }
    return 0;
}

// -?[0-9]+(\.[0-9]+)? or -?\.[0-9]+
size_t MatchNumber(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const bool integerPart = i > digitsStart;
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]))
    {
        i += 1;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i;
    }
    return integerPart ? i : 0;
}

size_t MatchIdentifier(std::string_view text)
{
    if (text.empty() || !IsIdentifierStart(text[0]))
        return 0;
    size_t i = 1;
    while (i < text.size() && IsIdentifierChar(text[i]))
        ++i;
    return i;
}

// Has no escape sequences: the next quote ends the string, which may span lines. Without a closing
// quote the result is 0, and the opening quote comes out as a character token.
size_t MatchString(std::string_view text)
{
    if (text.empty() || text[0] != '"')
        return 0;
    const size_t close = text.find('"', 1);
    return close == std::string_view::npos ? 0 : close + 1;
}

size_t MatchMask(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsMaskChar(text[i]))
        ++i;
    return i;
}

// Ors the bits, so order and repetition do not matter: "RGB" is 8 + 4 + 2 = 14, "RGBA" 15. The
// character 0 adds nothing, which makes "0" the empty mask.
int MaskValue(std::string_view text)
{
    int value = 0;
    for (char c : text)
    {
        switch (Fold(c))
        {
            case 'r': value |= 8; break;
            case 'g': value |= 4; break;
            case 'b': value |= 2; break;
            case 'a': value |= 1; break;
            default: break;
        }
    }
    return value;
}

// The common rules in priority order.
enum CommonRule
{
    kRuleBracketName,
    kRuleNumber,
    kRuleLineDirective,
    kRuleWarningDirective,
    kRuleErrorDirective,
    kRuleIdentifier,
    kRuleString,
    kRuleSpaces,
    kRuleLineComment,
    kRuleNewline,
    kRuleBlockComment,
    kRuleCharacter,
};

// The best match so far at one position. At most one of keyword, mask, closesBlock and common
// identifies the winner, and Next tests them in that order.
struct Candidate
{
    size_t length = 0;
    // A keyword of the mode's tables, or null.
    const KeywordRule* keyword = nullptr;
    bool mask = false;
    bool closesBlock = false;
    int common = -1;

    // Keeps the first of equally long matches: callers offer rules in
    // priority order.
    void Offer(size_t candidateLength, const KeywordRule* rule, bool isMask, bool isClose, int commonRule)
    {
        // Strictly longer is required, which both keeps the earlier rule on a tie and drops the
        // zero lengths that the Match functions return for no match.
        if (candidateLength <= length)
            return;
        length = candidateLength;
        keyword = rule;
        mask = isMask;
        closesBlock = isClose;
        common = commonRule;
    }
};
}

// Starts a new text on the same scanner. Null bytes count as empty text, and the text ends at its
// first NUL even if length goes further, so a character token is never 0. The text is copied, so
// the caller may free its buffer. Clearing m_Strings invalidates every text pointer returned for
// the previous input.
void Scanner::SetInput(const char* bytes, size_t length)
{
    std::string_view text(bytes ? bytes : "", bytes ? length : 0);
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    m_Text.assign(text);
    m_Pos = 0;
    m_Mode = kModeInitial;
    m_Line = 1;
    m_Ended = false;
    m_Value = TokenValue();
    m_Strings.clear();
    m_Diagnostics.clear();
}

// Records the error at the current line and ends the scan: with m_Ended set, each later call of
// Next returns kTokenEnd.
void Scanner::ReportParseError(const char* message)
{
    m_Diagnostics.push_back({ScanDiagnostic::kParseError, message, m_Line});
    m_Ended = true;
}

// Gives token text a terminated copy. The pointer lives until SetInput clears m_Strings, provided
// that the container does not move its strings as it grows, so its type must not be changed to one
// that does.
const char* Scanner::KeepText(const char* begin, size_t length)
{
    m_Strings.emplace_back(begin, length);
    return m_Strings.back().c_str();
}

// Returns the next token and leaves its payload in m_Value. Spaces, comments, newlines and
// directives loop on without a token. After the end, or after a scan error, it keeps returning
// kTokenEnd.
int Scanner::Next()
{
    m_Value = TokenValue();
    while (!m_Ended)
    {
        // Tested first because this argument is searched for, not matched by the longest rule. The
        // function also deals with the end of the text itself.
        if (m_Mode == kModeColorMaterialArgument)
            return ScanColorMaterialArgument();
        if (AtEnd())
        {
            m_Ended = true;
            break;
        }

        const std::string_view rest(m_Text.data() + m_Pos, m_Text.size() - m_Pos);
        Candidate best;
        // The cast matters: a plain char may be signed, and a byte above 127 would then index
        // before the array.
        for (const KeywordRule* rule : Tables().byFirst[m_Mode][static_cast<unsigned char>(rest[0])])
            best.Offer(MatchKeyword(rest, rule->text), rule, false, false, -1);
        // Offered before the numbers, so "ColorMask 0" gives a mask of value 0 and not a number,
        // both being one character long. A longer keyword still wins over a mask: in Ambient the
        // mask rule matches only the A.
        if (m_Mode == kModeColorMaskArgument)
            best.Offer(MatchMask(rest), nullptr, true, false, -1);
        // Must come before the single-character rule, which ties at length 1. Either way the
        // parser gets '}', but only this candidate resets the mode. Braces are not counted, so the
        // first closing brace leaves the block mode.
        if ((m_Mode == kModeTextureBlock || m_Mode == kModeFogBlock || m_Mode == kModeStencilBlock) && rest[0] == '}')
            best.Offer(1, nullptr, false, true, -1);

        best.Offer(MatchBracketName(rest), nullptr, false, false, kRuleBracketName);
        best.Offer(MatchNumber(rest), nullptr, false, false, kRuleNumber);
        // The directives ignore case like keywords do. A longer word such as "#errors" is still an
        // identifier, because that match is longer.
        best.Offer(MatchKeyword(rest, "#LINE"), nullptr, false, false, kRuleLineDirective);
        best.Offer(MatchKeyword(rest, "#warning"), nullptr, false, false, kRuleWarningDirective);
        best.Offer(MatchKeyword(rest, "#error"), nullptr, false, false, kRuleErrorDirective);
        best.Offer(MatchIdentifier(rest), nullptr, false, false, kRuleIdentifier);
        best.Offer(MatchString(rest), nullptr, false, false, kRuleString);
        if (rest[0] == ' ' || rest[0] == '\t')
            best.Offer(rest.find_first_not_of(" \t") == std::string_view::npos ? rest.size() : rest.find_first_not_of(" \t"),
                nullptr, false, false, kRuleSpaces);
        // Stops before the line break, so that the newline rule still sees and counts it.
        if (rest.substr(0, 2) == "//")
            best.Offer(rest.find_first_of("\r\n") == std::string_view::npos ? rest.size() : rest.find_first_of("\r\n"),
                nullptr, false, false, kRuleLineComment);
        if (rest[0] == '\r' || rest[0] == '\n')
        {
            // CR LF and LF CR count as one line, while two equal characters are two lines and are
            // matched one at a time.
            const bool pair = rest.size() > 1 && (rest[1] == '\r' || rest[1] == '\n') && rest[1] != rest[0];
            best.Offer(pair ? 2 : 1, nullptr, false, false, kRuleNewline);
        }
        if (rest.substr(0, 2) == "/*")
            best.Offer(2, nullptr, false, false, kRuleBlockComment);
        // Matches any character, so best always has a length of at least 1 and the loop cannot
        // stall.
        best.Offer(1, nullptr, false, false, kRuleCharacter);

        const char* begin = rest.data();
        // Moved before the winner is handled, because the directive and comment helpers continue
        // from m_Pos, just after the matched text.
        m_Pos += best.length;

        if (best.keyword)
        {
            // The new mode governs the next token, not this one. After SetTexture, for instance,
            // the following word is already looked up in the texture block's table.
            m_Value.integer = best.keyword->value;
            if (best.keyword->mode != kNoModeChange)
                m_Mode = ScannerMode(best.keyword->mode);
            return best.keyword->token;
        }
        if (best.mask)
        {
            m_Value.integer = MaskValue(std::string_view(begin, best.length));
            m_Mode = kModeInitial;
            return kTokenColorMaskValue;
        }
        if (best.closesBlock)
        {
            m_Mode = kModeInitial;
            return '}';
        }
        switch (best.common)
        {
            case kRuleBracketName:
                m_Value.text = KeepText(begin + 1, best.length - 2);
                return kTokenBracketName;
            case kRuleNumber:
            {
                float value = 0.0f;
                // Independent of the locale, unlike strtof. from_chars leaves value untouched when
                // the number is out of range, so the result has to be set by hand: a 1 followed by
                // 39 zeros exceeds the float range and becomes infinity, with its sign taken from
                // the first character.
                const auto result = std::from_chars(begin, begin + best.length, value);
                if (result.ec == std::errc::result_out_of_range)
                    value = begin[0] == '-' ? -HUGE_VALF : HUGE_VALF;
                m_Value.number = value;
                return kTokenNumber;
            }
            case kRuleLineDirective:
                if (!ReadLineDirective())
                    return kTokenEnd;
                continue;
            case kRuleWarningDirective:
            case kRuleErrorDirective:
                if (!ReadMessageDirective(best.common == kRuleErrorDirective))
                    return kTokenEnd;
                continue;
            case kRuleIdentifier:
                m_Value.text = KeepText(begin, best.length);
                return kTokenIdentifier;
            case kRuleString:
                // A string may contain line feeds, and the newline rule does not see them, so they
                // are counted here. The line is then that of the closing quote when the token is
                // returned.
                for (size_t i = 1; i + 1 < best.length; ++i)
                    if (begin[i] == '\n' && m_Line < INT_MAX)
                        ++m_Line;
                m_Value.text = KeepText(begin + 1, best.length - 2);
                return kTokenString;
            case kRuleSpaces:
            case kRuleLineComment:
                continue;
            case kRuleNewline:
                if (m_Line < INT_MAX)
                    ++m_Line;
                continue;
            case kRuleBlockComment:
                if (!SkipBlockComment())
                    return kTokenEnd;
                continue;
            default:
                // Through unsigned char, so that bytes above 127 give 128 to 255 and not negative
                // tokens.
                return static_cast<unsigned char>(*begin);
        }
    }
    m_Value = TokenValue();
    return kTokenEnd;
}

int Scanner::ScanColorMaterialArgument()
{
    // Everything but the two modes is skipped, newlines included.
    while (!AtEnd())
    {
        const std::string_view rest(m_Text.data() + m_Pos, m_Text.size() - m_Pos);
        // Takes the first match instead of the longest, which is enough because the two modes
        // start with different letters.
        for (const KeywordRule* rule : Tables().byFirst[kModeColorMaterialArgument][static_cast<unsigned char>(rest[0])])
        {
            const size_t length = MatchKeyword(rest, rule->text);
            if (length)
            {
                m_Pos += length;
                m_Value.integer = rule->value;
                m_Mode = ScannerMode(rule->mode);
                return rule->token;
            }
        }
        ++m_Pos;
    }
    m_Ended = true;
    return kTokenEnd;
}

bool Scanner::SkipBlockComment()
{
    // After "/*": depth counts the open levels. A character read right after
    // a "/" or a run of "*" that does not complete a pair has no meaning.
    int depth = 1;
    auto fail = [this]() {
        ReportParseError("Block comment not closed (EOF in comment)");
        return false;
    };
    auto countLine = [this]() {
        if (m_Line < INT_MAX)
            ++m_Line;
    };
    while (true)
    {
        if (AtEnd())
            return fail();
        char c = m_Text[m_Pos++];
        if (c == '/')
        {
            if (AtEnd())
                return fail();
            if (m_Text[m_Pos++] == '*')
                ++depth;
        }
        else if (c == '*')
        {
            while (!AtEnd() && m_Text[m_Pos] == '*')
                ++m_Pos;
            if (AtEnd())
                return fail();
            if (m_Text[m_Pos++] != '/')
                continue;
            if (--depth == 0)
                return true;
            // An inner level closed: what follows is read as if after a "/".
            if (AtEnd())
                return fail();
            if (m_Text[m_Pos++] == '*')
                ++depth;
        }
        else if (c == '\n')
            countLine();
        else if (c == '\r')
        {
            countLine();
            // A carriage return takes the line feed or carriage return after
            // it with it; any other character keeps its meaning, so a "*/"
            // right after a lone carriage return still closes the comment.
            if (!AtEnd() && (m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r'))
            {
                if (m_Text[m_Pos] == '\r')
                    countLine();
                ++m_Pos;
            }
        }
    }
}

bool Scanner::ReadLineDirective()
{
    // The digits may be spread between spaces and tabs; the first other
    // character ends the directive and is consumed without counting a line,
    // so the number given is the number of the next line. Values past the
    // largest line number saturate.
    long long value = 0;
    while (true)
    {
        if (AtEnd())
        {
            ReportParseError("EOF in #LINE directive");
            return false;
        }
        const char c = m_Text[m_Pos++];
        if (c == ' ' || c == '\t')
            continue;
        if (!IsDigit(c))
            break;
        value = value * 10 + (c - '0');
        // Clamped after every digit, so the multiplication starts from at most INT_MAX and cannot
        // overflow a long long, however many digits follow.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    m_Line = int(value);
    return true;
}

// Reads the rest of the line as the message. The message must not be empty, and a line break must
// follow it: a directive on an unfinished last line is a parse error that ends the scan. Otherwise
// the message is only recorded, even for #error, and scanning goes on.
bool Scanner::ReadMessageDirective(bool isError)
{
    const char* notTerminated = isError ? "#error not terminated" : "#warning not terminated";
    while (!AtEnd() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t'))
        ++m_Pos;
    if (AtEnd() || m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r')
    {
        ReportParseError(notTerminated);
        return false;
    }
    const size_t end = m_Text.find_first_of("\r\n", m_Pos);
    if (end == std::string::npos)
    {
        ReportParseError(notTerminated);
        return false;
    }
    m_Diagnostics.push_back({isError ? ScanDiagnostic::kError : ScanDiagnostic::kWarning,
        m_Text.substr(m_Pos, end - m_Pos), m_Line});
    // The newline goes with the directive and is not counted.
    m_Pos = end + 1;
    return true;
}

// Passes the diagnostics on in the order they were found. They are not cleared, so a second call
// would add them all again. Only scan failures get the "Parse error: " prefix; the text of #error
// and #warning goes out as written.
void Scanner::ReportDiagnostics(ShaderErrors& errors) const
{
    for (const ScanDiagnostic& diagnostic : m_Diagnostics)
    {
        const bool parseError = diagnostic.kind == ScanDiagnostic::kParseError;
        errors.Add(parseError ? "Parse error: " + diagnostic.message : diagnostic.message, diagnostic.line,
            diagnostic.kind == ScanDiagnostic::kWarning, false);
    }
}

// Names a token for messages. Words that share a token share its name: True is reported as "On",
// and SrcAlpha as "BlendFactor".
std::string TokenName(int token)
{
    static const char* const kNames[] = {
        "Shader", "Properties", "SubShader", "Category", "Fallback", "Dependency", "CustomEditor", "Tags", "LOD",
        "Name", "Pass", "GrabPass", "UsePass", "Program", "SubProgram", "GpuProgramID", "Range", "On", "Off",
        "Bind", "BindChannels", "SeparateSpecular", "Offset", "ZWrite", "ZTest", "AlphaTest", "Fog", "Stencil",
        "ColorMask", "AlphaToMask", "Cull", "Material", "Ambient", "Diffuse", "Specular", "Emission", "Shininess",
        "Blend", "BlendOp", "ColorMaterial", "Color", "Lighting", "SetTexture", "Float", "Vector", "Matrix",
        "Keywords", "ConstBuffer", "BindCB", "SetBuffer", "VectorInt", "ScalarInt", "VectorBool", "ScalarBool",
        "ConstantColor", "Combine", "One", "Quad", "Double", "Lerp", "Dot3", "Dot3RGBA", "LightmapMode", "TexGen",
        "Mode", "Density", "Ref", "ReadMask", "WriteMask", "Comp", "CompFront", "CompBack", "StencilPass", "Fail",
        "ZFail", "PassFront", "FailFront", "ZFailFront", "PassBack", "FailBack", "ZFailBack", "CompareFunction",
        "BlendFactor", "BlendOperation", "CullMode", "StencilOperation", "FogMode", "TexGenMode", "ChannelName",
        "TextureDimension", "CombinerSource", "ColorMaterialMode", "ColorMaskValue", "Number", "Identifier",
        "String", "BracketName",
    };
    // Checks only the number of names. The table is indexed by token, so a new token's name must
    // also go at the same place as in the token enum, or the names after it shift without a
    // compile error.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == kTokenAfterLast - kTokenFirstKeyword, "a name per token");
    if (token == kTokenEnd)
        return "end of input";
    if (token >= kTokenFirstKeyword && token < kTokenAfterLast)
        return kNames[token - kTokenFirstKeyword];
    if (token > 0 && token < 256)
        return std::string("'") + char(token) + "'";
    return "unknown token";
}
}
