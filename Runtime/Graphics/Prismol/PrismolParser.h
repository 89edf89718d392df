// The grammar of the shader description language: reads the scanner's token
// stream as exactly one shader and fills a ParserShader with what each
// construct says (properties, subshaders, passes with their inherited state,
// texture stages, programs with their platform-filtered sub-programs).
//
// The parser is recursive descent with one token of lookahead, fetched only
// when a rule needs it, so that an action runs while the scanner's line is
// still that of the last token read. It stops at the first unexpected token.
// All parse state lives in one Parser object; several parses may run at once
// on different threads.
#pragma once

#include "Runtime/Graphics/Prismol/ParserShader.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Prismol
{
class Scanner;
class ShaderErrors;

enum ParseResult
{
    kParseSucceeded = 0,
    kParseSyntaxError = 1,
    // The text nests deeper than the parser allows.
    kParseMemoryExhausted = 2,
};

// Nested Category blocks a text may hold; deeper nesting ends the parse with
// "memory exhausted" instead of exhausting the thread's stack.
constexpr int kMaxCategoryDepth = 1000;

// Parses the whole token stream of `scanner` into `shader` (which should be
// empty). Errors go into `errors`: "Parse error: syntax error" with the line
// of the offending token and, as the entry's details, what was found and
// what was expected; the scanner's own diagnostics; and the program-slot
// errors, which do not stop the parse. `renderer` is the device's renderer
// code, which decides the sub-programs kept (ProgramTextLacksPlatform).
// `shaderName` receives the shader's name as soon as it is read.
int PrismolParse(Scanner& scanner, ParserShader& shader, ShaderErrors& errors, int renderer,
    std::string& shaderName);

// The parse driver: skips a UTF-8 byte-order mark, starts from the default
// state and parses `text`. Null when the parse failed (the reasons are in
// `errors`); errors added by the text itself (#error, program slots) do not
// make it null. `shaderName`, when given, receives the name read, even after
// a failure.
std::unique_ptr<ParserShader> ParseShaderText(const char* text, size_t length, int renderer, ShaderErrors& errors,
    std::string* shaderName = nullptr);

// The state at the bottom of every parse: what a pass that says nothing
// does (depth test LEqual and write on, back faces culled, no blending, all
// colour channels written, fog from the scene's built-in values).
ParserState MakeDefaultParserState();

// Number to integer for values stored as int: truncates toward zero and
// clamps to the int range (NaN gives 0).
int SaturatingInt(float value);
}
