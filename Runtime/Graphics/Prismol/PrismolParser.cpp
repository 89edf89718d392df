// The shader-language parser: one function per construct, each reading its
// tokens and applying its action to the state on top of the state stack or
// to the parsed tree.
#include "Runtime/Graphics/Prismol/PrismolParser.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Prismol/PrismolScanner.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Runtime/Graphics/Prismol/ShaderPlatforms.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"

#include <climits>
#include <cmath>
#include <deque>
#include <vector>

namespace Prismol
{
// Number tokens carry floats, so ExpectInt passes every integer field through here. The conversion
// drops the fraction (2.9 gives 2, -2.7 gives -2) and pins values that an int cannot hold, since
// casting such a float directly is undefined behaviour in C++.
int SaturatingInt(float value)
{
    // NaN compares false with everything, so it would slip past both range checks below and reach
    // the cast.
    if (std::isnan(value))
        return 0;
    // INT_MAX has no exact float form: this literal rounds up to 2147483648. The test must
    // therefore be >=, because that value already overflows an int, while the next smaller float,
    // 2147483520, still fits.
    if (value >= 2147483647.0f)
        return INT_MAX;
    // This bound is exactly representable, so -2147483648 returns the same result here as the cast
    // would give.
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

// Builds the state at the bottom of the parser's stack. Blocks start from a copy of the state
// around them, so a value set here reaches every pass whose enclosing blocks do not override it.
ParserState MakeDefaultParserState()
{
    ParserState state;
    // The same value that ZTest On stores in ParseStateCommand, so writing ZTest On in a shader
    // without other ZTest commands changes nothing.
    state.zTest = FloatRef::Literal(4.0f);
    // Matches ZWrite On, which ParseSwitchOrProperty turns into the literal 1.
    state.zWrite = FloatRef::Literal(1.0f);
    state.cull = FloatRef::Literal(2.0f);
    state.blendSourceColor = FloatRef::Literal(1.0f);
    state.blendSourceAlpha = FloatRef::Literal(1.0f);
    state.colorMask = FloatRef::Literal(15.0f);
    const ColorRef opaqueBlack = ColorRef::Literal(0.0f, 0.0f, 0.0f, 1.0f);
    state.color = state.diffuse = state.ambient = state.specular = state.emission = opaqueBlack;
    // Index 3 of each face array is the compare field and 0 to 2 are pass, fail and depth-fail,
    // the layout that ParseStencilBlock writes. Only the compare entry is given a value here.
    for (FloatRef* face : {state.stencil, state.stencilFront, state.stencilBack})
        face[3] = FloatRef::Literal(8.0f);
    state.stencilReadMask = FloatRef::Literal(255.0f);
    state.stencilWriteMask = FloatRef::Literal(255.0f);
    // Fog values start as references to named properties rather than literals. A shader without a
    // Fog block thus keeps these names in its state, and a Fog block replaces only the ones it
    // mentions.
    state.fogStart = FloatRef{0.0f, FastPropertyName::Intern("nuvra_FogStart")};
    state.fogEnd = FloatRef{0.0f, FastPropertyName::Intern("nuvra_FogEnd")};
    state.fogDensity = FloatRef{0.0f, FastPropertyName::Intern("nuvra_FogDensity")};
    state.fogColor = ColorRef{};
    state.fogColor.property = FastPropertyName::Intern("nuvra_FogColor");
    // Stays -1 until a Mode line in a Fog block stores a mode, so -1 marks a state in which no
    // mode was given.
    state.fogMode = -1;
    state.gpuProgramID = -1;
    return state;
}

namespace
{
// A token code with its payload. Which member of the value is meaningful depends on the code: text
// for names and strings, number for kTokenNumber, integer for tokens that stand for an enumerated
// value.
struct ReadToken
{
    int code = kTokenEnd;
    TokenValue value;
};

// Copies the token's text into an owned string and maps a null pointer to an empty one, because
// constructing std::string from null is undefined.
std::string Text(const ReadToken& token)
{
    return token.value.text ? token.value.text : "";
}

// Slots count from 1, so 0 is free to mean an unknown type: "vp" gives 1, "dp" gives 5 and "xx"
// gives 0. The comparison is case-sensitive. ParseProgram uses the result as an index into
// m_Programs, so the array needs at least six entries.
int ProgramSlot(const std::string& type)
{
    static const char* const kTypes[] = {"vp", "fp", "gp", "hp", "dp"};
    for (int slot = 0; slot < 5; ++slot)
        if (type == kTypes[slot])
            return slot + 1;
    return 0;
}

bool IsPassStart(int code)
{
    return code == kTokenPass || code == kTokenGrabPass || code == kTokenUsePass;
}

// Decides when the loops in ParseCategory, ParseSubShader and ParsePass hand over to
// ParseStateCommand. The list must stay equal to the cases of that switch: a command missing here
// is rejected as a syntax error before its case can run, and one missing there ends in the default
// branch.
bool IsStateCommandStart(int code)
{
    switch (code)
    {
        case kTokenLOD: case kTokenName: case kTokenTags: case kTokenBindChannels: case kTokenMaterial:
        case kTokenFog: case kTokenColor: case kTokenLighting: case kTokenSeparateSpecular:
        case kTokenAlphaToMask: case kTokenZTest: case kTokenZWrite: case kTokenColorMaterial:
        case kTokenColorMask: case kTokenAlphaTest: case kTokenCull: case kTokenBlend: case kTokenBlendOp:
        case kTokenStencil: case kTokenOffset: case kTokenGpuProgramID: case kTokenProgram:
            return true;
        default:
            return false;
    }
}

const char* const kStateCommands = "a state command";

// Recursive-descent parser with one token of lookahead. Parsing functions return false once an
// error has stopped the parse, and callers pass that straight up without cleaning up, so the state
// stack may be left unbalanced after a failure. One instance therefore serves a single Run.
class Parser
{
public:
    Parser(Scanner& scanner, ParserShader& shader, ShaderErrors& errors, int renderer, std::string& shaderName)
        : m_Scanner(scanner), m_Shader(shader), m_Errors(errors), m_Renderer(renderer), m_ShaderName(shaderName)
    {
        // The base state belongs to no block and stays on the stack for the whole parse, so Top()
        // is valid even before the first Category or SubShader is opened.
        m_States.push_back(MakeDefaultParserState());
    }

    // Scanner diagnostics are handed over after parsing, whether it succeeded or not, so they
    // follow the parser's own messages in the error list. They do not change the returned result.
    int Run()
    {
        ParseShader();
        m_Scanner.ReportDiagnostics(m_Errors);
        return m_Result;
    }

private:
    // --- Tokens -----------------------------------------------------------

    int Peek()
    {
        // Reads from the scanner only when the buffer is empty, so repeated peeks are cheap and
        // return the same token. The scanner may thus be one token ahead of what has been
        // consumed, and GetLine() then reports the position of the lookahead.
        if (!m_HaveLookahead)
        {
            m_Lookahead.code = m_Scanner.Next();
            m_Lookahead.value = m_Scanner.GetValue();
            m_HaveLookahead = true;
        }
        return m_Lookahead.code;
    }

    // Returns a copy and only clears the flag, leaving the buffer's content as it was. A caller
    // that took a token too early can put it back by restoring m_Lookahead and the flag, provided
    // nothing has been peeked in between.
    ReadToken Take()
    {
        Peek();
        m_HaveLookahead = false;
        return m_Lookahead;
    }

    // Consumes the token only on a match, which makes it the test for optional parts. On a
    // mismatch no error is recorded and the token stays for the next check.
    bool Accept(int code)
    {
        if (Peek() != code)
            return false;
        Take();
        return true;
    }

    // Records the syntax error at the lookahead token, once, and answers
    // false so that callers can return it.
    bool Fail(const std::string& expecting)
    {
        // The first failure wins. Errors reported while callers unwind are dropped, as is any that
        // follows the nesting-limit error from ParseCategory.
        if (m_Result != kParseSucceeded)
            return false;
        const int code = Peek();
        std::string found = "unexpected " + TokenName(code);
        // Only these token kinds get their text appended, and only when there is some; a number
        // gets its value through std::to_string, so 2 is shown as 2.000000.
        if ((code == kTokenIdentifier || code == kTokenString || code == kTokenBracketName) && m_Lookahead.value.text)
            found += " '" + std::string(m_Lookahead.value.text) + "'";
        else if (code == kTokenNumber)
            found += " " + std::to_string(m_Lookahead.value.number);
        m_Errors.Add("Parse error: syntax error", m_Scanner.GetLine(), false, false, found + ", expecting " + expecting);
        m_Result = kParseSyntaxError;
        return false;
    }

    // Consumes the required token or records the syntax error. The output is written only on
    // success, so a caller's default survives a mismatch.
    bool Expect(int code, ReadToken* out = nullptr)
    {
        if (Peek() != code)
            return Fail(TokenName(code));
        ReadToken token = Take();
        if (out)
            *out = token;
        return true;
    }

    bool ExpectText(int code, std::string& out)
    {
        ReadToken token;
        if (!Expect(code, &token))
            return false;
        out = Text(token);
        return true;
    }

    bool ExpectNumber(float& out)
    {
        ReadToken token;
        if (!Expect(kTokenNumber, &token))
            return false;
        out = token.value.number;
        return true;
    }

    bool ExpectInt(int& out)
    {
        float number;
        if (!ExpectNumber(number))
            return false;
        out = SaturatingInt(number);
        return true;
    }

    // Reads a bracketed name and returns its interned id. Use it where a number is not allowed,
    // such as the texture of a SetTexture stage.
    bool ExpectProperty(int& out)
    {
        ReadToken token;
        if (!Expect(kTokenBracketName, &token))
            return false;
        out = FastPropertyName::Intern(Text(token).c_str());
        return true;
    }

    // --- State stack ------------------------------------------------------

    ParserState& Top() { return m_States.back(); }
    // Copies the whole top state, which is how inheritance works: the new block sees all outer
    // values, and its own changes vanish with PopState unless they are copied down first.
    void PushState() { m_States.push_back(m_States.back()); }
    void PopState() { m_States.pop_back(); }
    // Needs at least two states on the stack. The callers are blocks that have just pushed one
    // themselves, so the state below is the one the block was opened in.
    ParserState& Below() { return m_States[m_States.size() - 2]; }

    // --- Values -----------------------------------------------------------

    bool ParseNumberOrProperty(FloatRef& out)
    {
        if (Peek() == kTokenNumber)
        {
            out = FloatRef::Literal(Take().value.number);
            return true;
        }
        if (Peek() == kTokenBracketName)
        {
            out = FloatRef{0.0f, FastPropertyName::Intern(Take().value.text)};
            return true;
        }
        return Fail("Number or [property]");
    }

    // A value token of class `valueToken`, or a bracketed property.
    bool ParseValueOrProperty(int valueToken, FloatRef& out)
    {
        if (Peek() == valueToken)
        {
            out = FloatRef::Literal(float(Take().value.integer));
            return true;
        }
        if (Peek() == kTokenBracketName)
        {
            out = FloatRef{0.0f, FastPropertyName::Intern(Take().value.text)};
            return true;
        }
        return Fail(TokenName(valueToken) + " or [property]");
    }

    bool ParseSwitch(bool& out)
    {
        if (Accept(kTokenOn))
            out = true;
        else if (Accept(kTokenOff))
            out = false;
        else
            return Fail("On or Off");
        return true;
    }

    // Differs from ParseSwitch in its target: a plain bool cannot refer to a property, so commands
    // whose field is a FloatRef use this one and store On as 1 and Off as 0.
    bool ParseSwitchOrProperty(FloatRef& out)
    {
        if (Peek() == kTokenOn || Peek() == kTokenOff)
        {
            out = FloatRef::Literal(Take().code == kTokenOn ? 1.0f : 0.0f);
            return true;
        }
        if (Peek() == kTokenBracketName)
        {
            out = FloatRef{0.0f, FastPropertyName::Intern(Take().value.text)};
            return true;
        }
        return Fail("On, Off or [property]");
    }

    // Accepts one property for the whole colour, or a list in which each component may itself be a
    // number or a property. The output is assigned only after the closing parenthesis, so a failed
    // parse leaves the old colour in place.
    bool ParseColor(ColorRef& out)
    {
        if (Peek() == kTokenBracketName)
        {
            // Resets the components first, so that values inherited from an outer block do not
            // remain beside the new property id.
            out = ColorRef{};
            out.property = FastPropertyName::Intern(Take().value.text);
            return true;
        }
        if (!Expect('('))
            return false;
        ColorRef color;
        FloatRef* parts[] = {&color.r, &color.g, &color.b, &color.a};
        for (int i = 0; i < 3; ++i)
        {
            if (i > 0 && !Expect(','))
                return false;
            if (!ParseNumberOrProperty(*parts[i]))
                return false;
        }
        // Alpha is optional and defaults to 1: (0.2, 0.4, 0.6) gives 0.2, 0.4, 0.6, 1. The default
        // has to be set before the optional comma is tested, since a fourth component overwrites
        // it.
        color.a = FloatRef::Literal(1.0f);
        if (Accept(',') && !ParseNumberOrProperty(color.a))
            return false;
        if (!Expect(')'))
            return false;
        out = color;
        return true;
    }

    // The numbers-only counterpart of ParseColor, used for property defaults, which cannot refer
    // to other properties. It writes into the output as it goes, so the contents count only when
    // it returns true. A missing fourth number becomes 1.
    bool ParseVectorLiteral(float out[4])
    {
        if (!Expect('('))
            return false;
        for (int i = 0; i < 3; ++i)
            if ((i > 0 && !Expect(',')) || !ExpectNumber(out[i]))
                return false;
        out[3] = 1.0f;
        if (Accept(',') && !ExpectNumber(out[3]))
            return false;
        return Expect(')');
    }

    // --- Shader structure -------------------------------------------------

    void ParseShader()
    {
        std::string name;
        if (!Expect(kTokenShader) || !ExpectText(kTokenString, name))
            return;
        m_Shader.name = name;
        // Stored as soon as it is read, separately from the tree, so the caller still learns the
        // name when a later error makes ParseShaderText discard the tree.
        m_ShaderName = name;
        if (!Expect('{'))
            return;
        // The Properties block is optional and accepted only here, ahead of everything else in the
        // body.
        if (Peek() == kTokenProperties && !ParseProperties())
            return;
        while (Peek() != '}')
            if (!ParseBodyItem(0))
                return;
        Take();
        // Text after the closing brace is a syntax error, so one input holds exactly one shader.
        if (Peek() != kTokenEnd)
            Fail("end of input");
    }

    // Handles what may stand directly in the shader body or in a Category. Fallback, Dependency
    // and CustomEditor write to the shader itself at any depth; they are not scoped to the
    // Category around them. The depth argument counts the enclosing categories.
    bool ParseBodyItem(int categoryDepth)
    {
        switch (Peek())
        {
            case kTokenCategory: return ParseCategory(categoryDepth);
            case kTokenSubShader: return ParseSubShader();
            case kTokenFallback:
            {
                Take();
                if (Accept(kTokenOff))
                {
                    m_Shader.fallbackOff = true;
                    return true;
                }
                float ignored;
                if (!ExpectText(kTokenString, m_Shader.fallback))
                    return false;
                // A number may follow the fallback name after a comma. It is checked for syntax
                // and then dropped.
                return !Accept(',') || ExpectNumber(ignored);
            }
            case kTokenDependency:
            {
                Take();
                std::string key, name;
                if (!ExpectText(kTokenString, key) || !Expect('=') || !ExpectText(kTokenString, name))
                    return false;
                m_Shader.dependencies.emplace_back(key, name);
                return true;
            }
            case kTokenCustomEditor:
                Take();
                return ExpectText(kTokenString, m_Shader.customEditor);
            default:
                return Fail("Category, SubShader, Fallback, Dependency, CustomEditor or '}'");
        }
    }

    // State commands must come first and apply to everything nested in the category. After the
    // first body item, another state command is a syntax error, because the second loop does not
    // accept them.
    bool ParseCategory(int depth)
    {
        Take();
        if (!Expect('{'))
            return false;
        // Categories recurse through ParseBodyItem, so the limit bounds both the call stack and
        // the state stack. Depth starts at 0: with a limit of 3, depths 0, 1 and 2 are accepted
        // and a fourth nested category is refused. The result is set by hand because this is not a
        // syntax error and must not go through Fail.
        if (depth >= kMaxCategoryDepth)
        {
            m_Errors.Add("Parse error: memory exhausted", m_Scanner.GetLine(), false, false);
            m_Result = kParseMemoryExhausted;
            return false;
        }
        PushState();
        while (IsStateCommandStart(Peek()))
            if (!ParseStateCommand())
                return false;
        while (Peek() != '}')
            if (!ParseBodyItem(depth + 1))
                return false;
        Take();
        PopState();
        return true;
    }

    bool ParseSubShader()
    {
        Take();
        if (!Expect('{'))
            return false;
        PushState();
        auto subShader = std::make_unique<ParserSubShader>();
        // The do-while demands at least one pass. State commands may stand before any pass and
        // affect the passes after them, not the earlier ones, which have already copied their
        // state. Commands after the last pass are an error, since each round must end with a pass.
        do
        {
            while (IsStateCommandStart(Peek()))
                if (!ParseStateCommand())
                    return false;
            if (!IsPassStart(Peek()))
                return Fail(subShader->passes.empty() ? "Pass, GrabPass, UsePass or a state command"
                                                      : "Pass, GrabPass, UsePass, a state command or '}'");
            if (!ParsePass(*subShader))
                return false;
        } while (Peek() != '}');
        Take();
        // Tags and LOD are read from the state after the whole body, so they include values
        // inherited from a Category as well as commands placed between passes. This must happen
        // before PopState discards that state.
        subShader->tags = Top().tags;
        subShader->lod = Top().lod;
        PopState();
        m_Shader.subShaders.push_back(std::move(subShader));
        return true;
    }

    // The keyword picks one of three forms. UsePass is a bare string without a block, GrabPass has
    // its own small body and pushes no state, and only a normal pass inherits and changes render
    // state.
    bool ParsePass(ParserSubShader& subShader)
    {
        const int kind = Take().code;
        if (kind == kTokenUsePass)
        {
            std::string reference;
            if (!ExpectText(kTokenString, reference))
                return false;
            subShader.passes.push_back(std::make_unique<ParserUsePass>(reference));
            return true;
        }
        if (!Expect('{'))
            return false;
        if (kind == kTokenGrabPass)
            return ParseGrabPassBody(subShader);

        PushState();
        // Programs are collected in a parser member, not in the state, so they do not follow the
        // stack. Clearing the slots makes the duplicate check in ParseProgram apply to this pass
        // alone.
        for (auto& programs : m_Programs)
            programs.reset();
        while (IsStateCommandStart(Peek()))
            if (!ParseStateCommand())
                return false;
        // Texture stages come after all state commands. Once the first SetTexture is read, a state
        // command can no longer appear in the pass.
        std::vector<ParserTextureStage> stages;
        while (Peek() == kTokenSetTexture)
            if (!ParseTextureStage(stages))
                return false;
        if (Peek() != '}')
            return Fail(stages.empty() ? "a state command, SetTexture or '}'" : "SetTexture or '}'");
        Take();
        // The pass takes its render state from the top of the stack, so it has to be built before
        // PopState.
        auto pass = std::make_unique<ParserPass>(Top());
        for (int slot = 0; slot < ParserPass::kProgramSlotCount; ++slot)
            pass->programs[slot] = std::move(m_Programs[slot]);
        pass->stages = std::move(stages);
        PopState();
        subShader.passes.push_back(std::move(pass));
        return true;
    }

    // Entries may come in any order and all are optional. A bare string sets the texture name, and
    // if there are several, the last one stays.
    bool ParseGrabPassBody(ParserSubShader& subShader)
    {
        auto grab = std::make_unique<ParserGrabPass>();
        while (Peek() != '}')
        {
            if (Peek() == kTokenTags)
            {
                Take();
                if (!ParseTagBlock(grab->tags))
                    return false;
            }
            else if (Accept(kTokenName))
            {
                std::string name;
                if (!ExpectText(kTokenString, name))
                    return false;
                grab->SetName(name);
            }
            else if (Peek() == kTokenString)
                grab->textureName = Text(Take());
            else
                return Fail("Tags, Name, a String or '}'");
        }
        Take();
        subShader.passes.push_back(std::move(grab));
        return true;
    }

    // `{` tag ... `}` after Tags.
    bool ParseTagBlock(ParserTags& tags)
    {
        if (!Expect('{'))
            return false;
        while (Peek() != '}')
        {
            // Key and value must be of the same kind: both identifiers or both quoted strings. The
            // kind of the key is remembered and demanded again for the value, so a quoted key with
            // an unquoted value fails.
            const int kind = Peek();
            if (kind != kTokenIdentifier && kind != kTokenString)
                return Fail("Identifier = Identifier, String = String or '}'");
            const std::string key = Text(Take());
            std::string value;
            if (!Expect('=') || !ExpectText(kind, value))
                return false;
            // A repeated key replaces the earlier value. In a state this also overrides a tag
            // copied from an enclosing block, while inherited tags with other keys remain.
            tags[ShaderTag::Intern(key.c_str())] = ShaderTag::Intern(value.c_str());
        }
        Take();
        return true;
    }

    // --- Properties -------------------------------------------------------

    bool ParseProperties()
    {
        Take();
        if (!Expect('{'))
            return false;
        while (Peek() != '}')
            if (!ParseProperty())
                return false;
        Take();
        return true;
    }

    // Reads attributes, name, description and type, then a default whose form depends on the type.
    // The closing parenthesis is left to each case, because Range has arguments of its own before
    // it.
    bool ParseProperty()
    {
        std::vector<std::string> attributes;
        while (Peek() == kTokenBracketName)
            attributes.push_back(Text(Take()));
        std::string name, description;
        if (!ExpectText(kTokenIdentifier, name) || !Expect('(') || !ExpectText(kTokenString, description) ||
            !Expect(','))
            return false;
        const ReadToken type = Take();
        switch (type.code)
        {
            case kTokenColor:
            case kTokenVector:
            case kTokenFloat:
            {
                if (!Expect(')') || !Expect('='))
                    return false;
                // A Float whose default is a number becomes a float property. With a parenthesised
                // default it falls through to the vector code below, so Float with (1, 2, 3) is
                // added as a vector property 1, 2, 3, 1.
                if (type.code == kTokenFloat && Peek() == kTokenNumber)
                {
                    m_Shader.AddFloatProperty(name, description, attributes, Take().value.number);
                    return true;
                }
                float value[4];
                if (!ParseVectorLiteral(value))
                    return false;
                if (type.code == kTokenColor)
                    m_Shader.AddColorProperty(name, description, attributes, value);
                else
                    m_Shader.AddVectorProperty(name, description, attributes, value);
                return true;
            }
            case kTokenRange:
            {
                float minimum, maximum, value;
                // The first ')' closes the Range arguments and the second closes the property's
                // own parentheses. The source gives minimum, maximum, then default, whereas
                // AddRangeProperty takes the default first. The default is passed on as read,
                // without being compared with the limits.
                if (!Expect('(') || !ExpectNumber(minimum) || !Expect(',') || !ExpectNumber(maximum) ||
                    !Expect(')') || !Expect(')') || !Expect('=') || !ExpectNumber(value))
                    return false;
                m_Shader.AddRangeProperty(name, description, attributes, value, minimum, maximum);
                return true;
            }
            case kTokenTextureDimension:
            {
                ParserTextureOptions options;
                options.dimension = type.value.integer;
                if (!Expect(')') || !Expect('=') || !ExpectText(kTokenString, options.defaultTexture))
                    return false;
                // The options block is optional: without a '{' the right-hand side is not
                // evaluated and the options keep the values set so far.
                if (Accept('{') && !ParseTextureOptions(options))
                    return false;
                m_Shader.AddTextureProperty(name, description, attributes, options);
                return true;
            }
            default:
                // Report at the type token itself.
                m_Lookahead = type;
                // The type was already consumed, so it is put back before failing; otherwise the
                // message would name the token after it. This works because nothing was peeked
                // since the Take.
                m_HaveLookahead = true;
                return Fail("Color, Float, Vector, Range or a texture dimension");
        }
    }

    bool ParseTextureOptions(ParserTextureOptions& options)
    {
        while (Peek() != '}')
        {
            // A dimension inside the block overrides the one from the property's type, as both
            // write the same field.
            if (Peek() == kTokenTextureDimension)
                options.dimension = Take().value.integer;
            else if (Accept(kTokenTexGen))
            {
                ReadToken mode;
                if (!Expect(kTokenTexGenMode, &mode))
                    return false;
                options.texGenMode = mode.value.integer;
            }
            else if (Accept(kTokenMatrix))
            {
                if (!ExpectText(kTokenBracketName, options.matrixName))
                    return false;
            }
            else if (!Accept(kTokenLightmapMode))
                return Fail("TexGen, Matrix, LightmapMode, a texture dimension or '}'");
        }
        Take();
        return true;
    }

    // --- State commands ---------------------------------------------------

    bool ParseStateCommand()
    {
        ParserState& state = Top();
        switch (Take().code)
        {
            case kTokenLOD: return ExpectInt(state.lod);
            case kTokenGpuProgramID: return ExpectInt(state.gpuProgramID);
            case kTokenName:
            {
                std::string name;
                if (!ExpectText(kTokenString, name))
                    return false;
                // Upper-cases ASCII letters only, independent of the locale: "Forward2" becomes
                // "FORWARD2", and bytes outside a to z are left as they are.
                for (char& c : name)
                    if (c >= 'a' && c <= 'z')
                        c = char(c - 'a' + 'A');
                state.name = name;
                return true;
            }
            case kTokenTags: return ParseTagBlock(state.tags);
            case kTokenBindChannels: return ParseBindChannels();
            case kTokenMaterial: return ParseMaterialBlock();
            case kTokenFog: return ParseFogBlock();
            case kTokenStencil: return ParseStencilBlock();
            case kTokenColor: return ParseColor(state.color);
            case kTokenLighting: return ParseSwitch(state.lighting);
            case kTokenSeparateSpecular: return ParseSwitch(state.separateSpecular);
            case kTokenAlphaToMask: return ParseSwitchOrProperty(state.alphaToMask);
            case kTokenZWrite: return ParseSwitchOrProperty(state.zWrite);
            case kTokenZTest:
                if (Accept(kTokenOn))
                    state.zTest = FloatRef::Literal(4.0f);
                else if (Accept(kTokenOff))
                    state.zTest = FloatRef::Literal(0.0f);
                else
                    return ParseValueOrProperty(kTokenCompareFunction, state.zTest);
                return true;
            case kTokenColorMaterial:
            {
                ReadToken mode;
                if (!Expect(kTokenColorMaterialMode, &mode))
                    return false;
                state.colorMaterialMode = mode.value.integer;
                return true;
            }
            case kTokenColorMask:
                if (Accept(kTokenOff))
                {
                    state.colorMask = FloatRef::Literal(0.0f);
                    return true;
                }
                return ParseValueOrProperty(kTokenColorMaskValue, state.colorMask);
            case kTokenAlphaTest:
                // Off takes no reference value and leaves the stored one untouched. Every other
                // form, including On and a property, must be followed by a reference, which is
                // read at the end of this case.
                if (Accept(kTokenOff))
                {
                    state.alphaTestFunction = FloatRef::Literal(0.0f);
                    return true;
                }
                if (Accept(kTokenOn))
                    state.alphaTestFunction = FloatRef::Literal(4.0f);
                else if (!ParseValueOrProperty(kTokenCompareFunction, state.alphaTestFunction))
                    return false;
                return ParseNumberOrProperty(state.alphaTestReference);
            case kTokenCull:
                if (Accept(kTokenOff))
                {
                    state.cull = FloatRef::Literal(0.0f);
                    return true;
                }
                return ParseValueOrProperty(kTokenCullMode, state.cull);
            case kTokenBlend: return ParseBlend(state);
            case kTokenBlendOp:
                if (!ParseValueOrProperty(kTokenBlendOperation, state.blendOpColor))
                    return false;
                // One operation serves both colour and alpha. The copy must come before the comma
                // test, because an operation after the comma then replaces only the alpha one.
                state.blendOpAlpha = state.blendOpColor;
                return !Accept(',') || ParseValueOrProperty(kTokenBlendOperation, state.blendOpAlpha);
            case kTokenOffset:
                return ParseNumberOrProperty(state.offsetFactor) && Expect(',') &&
                    ParseNumberOrProperty(state.offsetUnits);
            case kTokenProgram: return ParseProgram();
            default:
                return Fail(kStateCommands);
        }
    }

    // Accepts Off, one factor pair, or two pairs separated by a comma. With "A B" both colour and
    // alpha use A and B; with "A B, C D" colour uses A and B while alpha uses C and D.
    bool ParseBlend(ParserState& state)
    {
        if (Accept(kTokenOff))
        {
            // Off is stored as source 1 and destination 0, not as a separate flag, so it also
            // overrides factors inherited from an outer block.
            state.blendSourceColor = state.blendSourceAlpha = FloatRef::Literal(1.0f);
            state.blendDestinationColor = state.blendDestinationAlpha = FloatRef::Literal(0.0f);
            return true;
        }
        // The first pair is read into locals, so the state is not half changed when the second
        // factor is missing.
        FloatRef source, destination;
        if (!ParseValueOrProperty(kTokenBlendFactor, source) || !ParseValueOrProperty(kTokenBlendFactor, destination))
            return false;
        state.blendSourceColor = state.blendSourceAlpha = source;
        state.blendDestinationColor = state.blendDestinationAlpha = destination;
        if (!Accept(','))
            return true;
        return ParseValueOrProperty(kTokenBlendFactor, state.blendSourceAlpha) &&
            ParseValueOrProperty(kTokenBlendFactor, state.blendDestinationAlpha);
    }

    bool ParseBindChannels()
    {
        if (!Expect('{'))
            return false;
        // Bindings are gathered in a table of their own and merged into the state once the block
        // is complete. The do-while means an empty BindChannels block is a syntax error.
        PassChannels table;
        do
        {
            std::string source;
            ReadToken channel;
            if (!Expect(kTokenBind) || !ExpectText(kTokenString, source) || !Expect(',') ||
                !Expect(kTokenChannelName, &channel))
                return false;
            AddChannelBinding(table, VertexChannelMap::GetChannelFromName(source.c_str()), channel.value.integer,
                true, m_Errors);
        } while (Peek() != '}');
        Take();
        MergeChannelBindings(Top().channels, table);
        return true;
    }

    // Works on a pushed copy and then copies the five material fields to the state below. As the
    // copy starts with the outer values, a block that sets only Diffuse leaves the other four
    // unchanged. A field added to this block must also be added to the copy-back, or PopState
    // loses it.
    bool ParseMaterialBlock()
    {
        if (!Expect('{'))
            return false;
        PushState();
        while (Peek() != '}')
        {
            ParserState& state = Top();
            switch (Peek())
            {
                case kTokenAmbient: Take(); if (!ParseColor(state.ambient)) return false; break;
                case kTokenDiffuse: Take(); if (!ParseColor(state.diffuse)) return false; break;
                case kTokenSpecular: Take(); if (!ParseColor(state.specular)) return false; break;
                case kTokenEmission: Take(); if (!ParseColor(state.emission)) return false; break;
                case kTokenShininess: Take(); if (!ParseNumberOrProperty(state.shininess)) return false; break;
                default: return Fail("Ambient, Diffuse, Specular, Emission, Shininess or '}'");
            }
        }
        Take();
        ParserState& below = Below();
        below.diffuse = Top().diffuse;
        below.ambient = Top().ambient;
        below.specular = Top().specular;
        below.emission = Top().emission;
        below.shininess = Top().shininess;
        PopState();
        return true;
    }

    bool ParseFogBlock()
    {
        if (!Expect('{'))
            return false;
        PushState();
        // Uses the same push, edit and copy-back scheme as the material block. Fields that the
        // block does not mention keep the inherited values, or the named fog properties from the
        // default state.
        while (Peek() != '}')
        {
            ParserState& state = Top();
            if (Accept(kTokenColor))
            {
                if (!ParseColor(state.fogColor))
                    return false;
            }
            else if (Accept(kTokenMode))
            {
                ReadToken mode;
                if (!Expect(kTokenFogMode, &mode))
                    return false;
                state.fogMode = mode.value.integer;
            }
            else if (Accept(kTokenDensity))
            {
                if (!ParseNumberOrProperty(state.fogDensity))
                    return false;
            }
            else if (Accept(kTokenRange))
            {
                // A Range line sets start and end together, and both are required; each may be a
                // number or a property.
                if (!ParseNumberOrProperty(state.fogStart) || !Expect(',') || !ParseNumberOrProperty(state.fogEnd))
                    return false;
            }
            else
                return Fail("Color, Mode, Density, Range or '}'");
        }
        Take();
        ParserState& below = Below();
        below.fogColor = Top().fogColor;
        below.fogMode = Top().fogMode;
        below.fogDensity = Top().fogDensity;
        below.fogStart = Top().fogStart;
        below.fogEnd = Top().fogEnd;
        PopState();
        return true;
    }

    // Commands without a suffix write to the stencil array, and the Front and Back forms write to
    // arrays of their own. Setting one leaves the other two as they were, so Comp does not change
    // the compare fields of stencilFront or stencilBack.
    bool ParseStencilBlock()
    {
        if (!Expect('{'))
            return false;
        PushState();
        while (Peek() != '}')
        {
            ParserState& state = Top();
            const int code = Take().code;
            // Face fields are pass, fail, depth-fail, compare.
            FloatRef* field = nullptr;
            // Tells the shared parsing step below which kind of value to expect. Stencil
            // operations are the default, so only the compare and numeric cases change it, and 0
            // means a number instead of a token class.
            int valueToken = kTokenStencilOperation;
            switch (code)
            {
                case kTokenRef: field = &state.stencilRef; valueToken = 0; break;
                case kTokenReadMask: field = &state.stencilReadMask; valueToken = 0; break;
                case kTokenWriteMask: field = &state.stencilWriteMask; valueToken = 0; break;
                case kTokenComp: field = &state.stencil[3]; valueToken = kTokenCompareFunction; break;
                case kTokenCompFront: field = &state.stencilFront[3]; valueToken = kTokenCompareFunction; break;
                case kTokenCompBack: field = &state.stencilBack[3]; valueToken = kTokenCompareFunction; break;
                case kTokenStencilPass: field = &state.stencil[0]; break;
                case kTokenFail: field = &state.stencil[1]; break;
                case kTokenZFail: field = &state.stencil[2]; break;
                case kTokenPassFront: field = &state.stencilFront[0]; break;
                case kTokenFailFront: field = &state.stencilFront[1]; break;
                case kTokenZFailFront: field = &state.stencilFront[2]; break;
                case kTokenPassBack: field = &state.stencilBack[0]; break;
                case kTokenFailBack: field = &state.stencilBack[1]; break;
                case kTokenZFailBack: field = &state.stencilBack[2]; break;
                default:
                    return Fail("a stencil command or '}'");
            }
            if (!(valueToken == 0 ? ParseNumberOrProperty(*field) : ParseValueOrProperty(valueToken, *field)))
                return false;
        }
        Take();
        ParserState& below = Below();
        // All twelve face entries are copied back, changed or not. Unchanged ones equal the values
        // below already, since the block began as a copy.
        for (int i = 0; i < 4; ++i)
        {
            below.stencil[i] = Top().stencil[i];
            below.stencilFront[i] = Top().stencilFront[i];
            below.stencilBack[i] = Top().stencilBack[i];
        }
        below.stencilRef = Top().stencilRef;
        below.stencilReadMask = Top().stencilReadMask;
        below.stencilWriteMask = Top().stencilWriteMask;
        PopState();
        return true;
    }

    // --- Texture stages ---------------------------------------------------

    bool ParseTextureStage(std::vector<ParserTextureStage>& stages)
    {
        Take();
        ParserTextureStage stage;
        if (!ExpectProperty(stage.texture))
            return false;
        // The block is optional, so a SetTexture line with just a texture name adds a stage with
        // default settings.
        if (Accept('{'))
        {
            while (Peek() != '}')
            {
                if (Accept(kTokenConstantColor))
                {
                    if (!ParseColor(stage.constantColor))
                        return false;
                    stage.hasConstantColor = true;
                }
                else if (Accept(kTokenCombine))
                {
                    uint32_t color;
                    if (!ParseCombiner(color))
                        return false;
                    // A single combiner serves colour and alpha alike. If a comma follows, the
                    // second combiner replaces the alpha half after conversion by AsAlphaCombiner.
                    // A second Combine line in the same block overwrites both.
                    stage.colorCombiner = stage.alphaCombiner = color;
                    if (Accept(','))
                    {
                        uint32_t alpha;
                        if (!ParseCombiner(alpha))
                            return false;
                        stage.alphaCombiner = CombinerPacking::AsAlphaCombiner(alpha);
                    }
                }
                else if (Accept(kTokenMatrix))
                {
                    if (!ExpectProperty(stage.matrix))
                        return false;
                }
                else
                    return Fail("ConstantColor, Combine, Matrix or '}'");
            }
            Take();
        }
        stages.push_back(stage);
        return true;
    }

    // Reads a source, optionally written as "one - source". The inversion is not an operation of
    // its own but a bit set in the source value, which lets any operand that goes through this
    // function be inverted.
    bool ParseCombinerSource(int& out)
    {
        int oneMinus = 0;
        if (Accept(kTokenOne))
        {
            if (!Expect('-'))
                return false;
            oneMinus = CombinerPacking::kSourceOneMinusBit;
        }
        ReadToken source;
        if (!Expect(kTokenCombinerSource, &source))
            return false;
        out = source.value.integer | oneMinus;
        return true;
    }

    bool ParseCombiner(uint32_t& out)
    {
        using namespace CombinerPacking;
        // With no operator after the first source these defaults stand, so a lone A is packed as
        // Pack(1, A, kReplace, 0).
        int first = 0, second = 0, third = 0, operation = kReplace;
        bool threeOperands = false;
        if (!ParseCombinerSource(first))
            return false;
        switch (Peek())
        {
            case '*':
                Take();
                if (!ParseCombinerSource(second))
                    return false;
                operation = kMultiply;
                if (Accept('+'))
                {
                    // A '-' directly after the '+' belongs to the operator: "A * B + C" is
                    // kMultiplyAdd, while "A * B +- C" is kMultiplyAddSigned. It has to be
                    // consumed here, because ParseCombinerSource does not accept a leading '-'.
                    operation = Accept('-') ? kMultiplyAddSigned : kMultiplyAdd;
                    threeOperands = true;
                }
                else if (Accept('-'))
                {
                    operation = kMultiplySubtract;
                    threeOperands = true;
                }
                if (threeOperands && !ParseCombinerSource(third))
                    return false;
                break;
            case '+':
                Take();
                operation = Accept('-') ? kAddSigned : kAdd;
                if (!ParseCombinerSource(second))
                    return false;
                break;
            case '-':
                Take();
                operation = kSubtract;
                if (!ParseCombinerSource(second))
                    return false;
                break;
            case kTokenDot3:
            case kTokenDot3RGBA:
                operation = Take().code == kTokenDot3 ? kDot3 : kDot3RGBA;
                if (!ParseCombinerSource(second))
                    return false;
                break;
            case kTokenLerp:
            {
                Take();
                ReadToken lerpSource;
                if (!Expect('(') || !Expect(kTokenCombinerSource, &lerpSource) || !Expect(')') ||
                    !ParseCombinerSource(second))
                    return false;
                // The source in parentheses is folded into the operation code by adding it to
                // kLerp, leaving the two operand places for the outer sources. It is read with
                // Expect and not ParseCombinerSource, so the "one -" form is not allowed there.
                operation = kLerp + lerpSource.value.integer;
                break;
            }
            default:
                break;
        }
        int scale = 1;
        if (Accept(kTokenDouble))
            scale = 2;
        else if (Accept(kTokenQuad))
            scale = 4;
        // Pack has room for three values besides the scale. With three operands the second one
        // shares a value with the operation: "A * B + C Double" becomes Pack(2, A, kMultiplyAdd |
        // B, C), whereas "A * B" becomes Pack(1, A, kMultiply, B).
        out = threeOperands ? Pack(scale, first, operation | second, third) : Pack(scale, first, operation, second);
        return true;
    }

    // --- Programs ---------------------------------------------------------

    bool ParseProgram()
    {
        std::string type;
        if (!ExpectText(kTokenString, type) || !Expect('{'))
            return false;
        auto programs = std::make_unique<ParserProgramList>();
        while (Peek() != '}')
            if (!ParseSubProgram(*programs))
                return false;
        Take();
        const int slot = ProgramSlot(type);
        // Read while the closing brace is the last token scanned. A Peek before this line could
        // move the scanner on to a later line and shift the reported position.
        const int line = m_Scanner.GetLine();
        if (slot == 0)
        {
            m_Errors.Add("Shader program had errors", line, false, false);
            return true;
        }
        // A duplicate is reported but does not stop the parse; the later program list replaces the
        // earlier one.
        if (m_Programs[slot])
            m_Errors.Add("Shader program of type '" + type + "' already exists", line, false, false);
        m_Programs[slot] = std::move(programs);
        return true;
    }

    bool ParseSubProgram(ParserProgramList& programs)
    {
        if (!Expect(kTokenSubProgram))
            return false;
        bool skip = false;
        // The platform string is optional. Without it the sub-program is kept for every renderer.
        if (Peek() == kTokenString)
            skip = ProgramTextLacksPlatform(m_Renderer, Take().value.text);
        if (!Expect('{'))
            return false;
        // Sub-programs for other platforms must still be parsed to find their closing brace, and
        // their syntax errors still count. Their contents go into this local, which is discarded,
        // so the list holds only the kept ones.
        ParserSubProgram ignored;
        ParserSubProgram* program = &ignored;
        if (!skip)
        {
            programs.emplace_back();
            program = &programs.back();
        }
        m_Skipping = skip;
        while (Peek() != '}')
            if (!ParseSubProgramItem(*program))
                return false;
        m_Skipping = false;
        Take();
        return true;
    }

    // A parameter index, size or sampler: a number, refused when negative.
    bool ExpectIndex(int& out)
    {
        if (!ExpectInt(out))
            return false;
        // A negative index is a recorded error but not a syntax error: -3 is reported, replaced by
        // 0, and parsing goes on. While skipping, the value passes unreported and unchanged, as it
        // ends up in the discarded sub-program.
        if (out < 0 && !m_Skipping)
        {
            m_Errors.Add("Invalid program parameter index " + std::to_string(out), m_Scanner.GetLine(), false,
                false);
            out = 0;
        }
        return true;
    }

    // A row count: 1 to 4, else refused.
    bool ExpectRows(int& out)
    {
        if (!ExpectInt(out))
            return false;
        // Follows the same scheme as ExpectIndex, but falls back to 1, the smallest valid count: a
        // row count of 7 is reported and becomes 1.
        if ((out < 1 || out > 4) && !m_Skipping)
        {
            m_Errors.Add("Invalid program parameter row count " + std::to_string(out), m_Scanner.GetLine(),
                false, false);
            out = 1;
        }
        return true;
    }

    // Parses one line of a sub-program, chosen by its first token. No line begins with a number,
    // so a number after a complete parameter can only be its optional last field, and one token of
    // lookahead is enough to tell.
    bool ParseSubProgramItem(ParserSubProgram& program)
    {
        const ReadToken head = Take();
        int index = 0, rows = 0;
        std::string name;
        switch (head.code)
        {
            case kTokenString:
                program.programText = Text(head);
                return true;
            case kTokenBind:
            {
                ReadToken channel;
                if (!ExpectText(kTokenString, name) || !Expect(kTokenChannelName, &channel))
                    return false;
                AddChannelBinding(program.channels, VertexChannelMap::GetChannelFromName(name.c_str()),
                    channel.value.integer, false, m_Errors);
                return true;
            }
            case kTokenFloat: case kTokenScalarInt: case kTokenScalarBool:
            case kTokenVector: case kTokenVectorInt: case kTokenVectorBool:
            {
                if (!ExpectIndex(index) || !ExpectText(kTokenBracketName, name))
                    return false;
                const bool scalar = head.code == kTokenFloat || head.code == kTokenScalarInt ||
                    head.code == kTokenScalarBool;
                // Scalars have one row and read no count. Vector defaults to 4 and takes an
                // optional count, so "Vector 16 [x]" gives 4 rows and "Vector 16 [x] 2" gives 2.
                // The int and bool vectors must state theirs, and that count replaces the 4.
                rows = scalar ? 1 : 4;
                const bool rowsRequired = head.code == kTokenVectorInt || head.code == kTokenVectorBool;
                if ((rowsRequired || (head.code == kTokenVector && Peek() == kTokenNumber)) && !ExpectRows(rows))
                    return false;
                const int kind = (head.code == kTokenScalarInt || head.code == kTokenVectorInt) ? kValueInt
                    : (head.code == kTokenScalarBool || head.code == kTokenVectorBool)       ? kValueBool
                                                                                             : kValueFloat;
                program.AddValueParam(kind, index, rows, name);
                return true;
            }
            case kTokenMatrix:
                rows = 4;
                if (!ExpectIndex(index) || !ExpectText(kTokenBracketName, name) ||
                    (Peek() == kTokenNumber && !ExpectRows(rows)))
                    return false;
                program.AddMatrixParam(index, name, rows);
                return true;
            case kTokenSetTexture:
            {
                ReadToken dimension;
                if (Peek() == kTokenBracketName)
                {
                    name = Text(Take());
                    if (!Expect(kTokenTextureDimension, &dimension))
                        return false;
                    // The short form gives no index, so the number of textures added so far serves
                    // as both index and sampler: with two already present, the new one gets 2 and
                    // 2. It must be read before AddTextureParam adds the entry.
                    const int next = int(program.textureParams.size());
                    program.AddTextureParam(next, name, dimension.value.integer, next);
                    return true;
                }
                if (!ExpectIndex(index) || !ExpectText(kTokenBracketName, name) ||
                    !Expect(kTokenTextureDimension, &dimension))
                    return false;
                // The sampler defaults to the texture index, and a number after the dimension
                // overrides it.
                int sampler = index;
                if (Peek() == kTokenNumber && !ExpectIndex(sampler))
                    return false;
                program.AddTextureParam(index, name, dimension.value.integer, sampler);
                return true;
            }
            case kTokenKeywords:
            {
                if (!Expect('{'))
                    return false;
                std::vector<std::string> keywords;
                // The list may be empty, in which case SetKeywords receives an empty vector.
                // Anything other than a string ends the loop and must be the closing brace.
                while (Peek() == kTokenString)
                    keywords.push_back(Text(Take()));
                if (!Expect('}'))
                    return false;
                program.SetKeywords(keywords);
                return true;
            }
            case kTokenConstBuffer:
                if (!ExpectText(kTokenString, name) || !ExpectIndex(index))
                    return false;
                program.AddConstantBuffer(name, index);
                return true;
            case kTokenBindCB:
                if (!ExpectText(kTokenString, name) || !ExpectIndex(index))
                    return false;
                program.AddConstantBufferBinding(name, index);
                return true;
            case kTokenSetBuffer:
                if (!ExpectIndex(index) || !ExpectText(kTokenBracketName, name))
                    return false;
                program.AddBufferParam(index, name);
                return true;
            default:
                // Puts the line's first token back so that Fail names it and not the token after
                // it.
                m_Lookahead = head;
                m_HaveLookahead = true;
                return Fail("a String, Bind, a parameter line, SetTexture, Keywords, ConstBuffer, BindCB, "
                            "SetBuffer or '}'");
        }
    }

    Scanner& m_Scanner;
    ParserShader& m_Shader;
    ShaderErrors& m_Errors;
    int m_Renderer;
    std::string& m_ShaderName;
    // A deque keeps references to existing elements valid when another is pushed at the end.
    // ParseStateCommand relies on this: it holds a reference to the top state while block commands
    // push a copy above it.
    std::deque<ParserState> m_States;
    // Programs of the pass being read, indexed by ProgramSlot; entry 0 stays empty. ParsePass
    // clears them at the start and moves them into the finished pass.
    std::unique_ptr<ParserProgramList> m_Programs[ParserPass::kProgramSlotCount];
    ReadToken m_Lookahead;
    bool m_HaveLookahead = false;
    // Inside a sub-program of another platform: its lines are read, not judged.
    bool m_Skipping = false;
    // Changes at most once, from success to the first fatal error. Errors that do not stop the
    // parse are only added to m_Errors and leave it as it is.
    int m_Result = kParseSucceeded;
};
}

int PrismolParse(Scanner& scanner, ParserShader& shader, ShaderErrors& errors, int renderer, std::string& shaderName)
{
    Parser parser(scanner, shader, errors, renderer, shaderName);
    return parser.Run();
}

// Returns null only when the parse was stopped by an error. A non-null tree can still come with
// recorded errors, such as a duplicate program type, so callers have to look at the error list as
// well.
std::unique_ptr<ParserShader> ParseShaderText(const char* text, size_t length, int renderer, ShaderErrors& errors,
    std::string* shaderName)
{
    // Skips a UTF-8 byte order mark, which would otherwise reach the scanner as part of the first
    // token. The length is tested first so that shorter text is not read past its end, and the
    // casts are needed because a signed char would not compare equal to 0xEF.
    if (length >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
    {
        text += 3;
        length -= 3;
    }
    auto shader = std::make_unique<ParserShader>();
    std::string name;
    Scanner scanner(text, length);
    const int result = PrismolParse(scanner, *shader, errors, renderer, name);
    // Written before the result is checked, so a caller gets the name for its messages even when
    // null is returned. It is empty if the parse failed before the name was read.
    if (shaderName)
        *shaderName = name;
    if (result != kParseSucceeded)
        return nullptr;
    return shader;
}
}
