// GL functions defined in the graphics test executable: each records its call
// with the active GLCallRecorder and forwards to the GL library. Because the
// engine libraries are linked statically into this executable, their GL calls
// bind to these definitions; the real functions are found once with
// dlsym(RTLD_NEXT).
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <GLES3/gl3.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

// void functions: name, parameter list, argument list.
#define GLTEST_VOID_FUNCTIONS(V)                                                                                          \
    V(glActiveTexture, (GLenum texture), (texture))                                                                       \
    V(glAttachShader, (GLuint program, GLuint shader), (program, shader))                                                 \
    V(glBindAttribLocation, (GLuint program, GLuint index, const GLchar* name), (program, index, name))                   \
    V(glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))                                                     \
    V(glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))                                      \
    V(glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))                                   \
    V(glBindTexture, (GLenum target, GLuint texture), (target, texture))                                                  \
    V(glBlitFramebuffer, (GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1, GLint dy1,      \
        GLbitfield mask, GLenum filter), (sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mask, filter))                          \
    V(glBlendColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                                           \
    V(glBlendEquation, (GLenum mode), (mode))                                                                             \
    V(glBlendEquationSeparate, (GLenum rgb, GLenum alpha), (rgb, alpha))                                                  \
    V(glBlendFunc, (GLenum s, GLenum d), (s, d))                                                                          \
    V(glBlendFuncSeparate, (GLenum sc, GLenum dc, GLenum sa, GLenum da), (sc, dc, sa, da))                                \
    V(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))        \
    V(glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void* data), (target, offset, size, data)) \
    V(glClear, (GLbitfield mask), (mask))                                                                                 \
    V(glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                                           \
    V(glClearDepthf, (GLfloat d), (d))                                                                                    \
    V(glClearStencil, (GLint s), (s))                                                                                     \
    V(glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a))                                    \
    V(glCompileShader, (GLuint shader), (shader))                                                                         \
    V(glCompressedTexImage2D,                                                                                             \
        (GLenum target, GLint level, GLenum internal, GLsizei w, GLsizei h, GLint border, GLsizei size, const void* data),  \
        (target, level, internal, w, h, border, size, data))                                                              \
    V(glCopyTexSubImage2D, (GLenum target, GLint level, GLint xo, GLint yo, GLint x, GLint y, GLsizei w, GLsizei h),     \
        (target, level, xo, yo, x, y, w, h))                                                                              \
    V(glCullFace, (GLenum mode), (mode))                                                                                  \
    V(glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))                                                  \
    V(glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))                                   \
    V(glDeleteProgram, (GLuint program), (program))                                                                       \
    V(glDeleteShader, (GLuint shader), (shader))                                                                          \
    V(glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))                                               \
    V(glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))                                               \
    V(glDepthFunc, (GLenum func), (func))                                                                                 \
    V(glDepthMask, (GLboolean flag), (flag))                                                                              \
    V(glDisable, (GLenum cap), (cap))                                                                                     \
    V(glDisableVertexAttribArray, (GLuint index), (index))                                                                \
    V(glDrawBuffers, (GLsizei n, const GLenum* bufs), (n, bufs))                                                          \
    V(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))                                      \
    V(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))       \
    V(glEnable, (GLenum cap), (cap))                                                                                      \
    V(glEnableVertexAttribArray, (GLuint index), (index))                                                                 \
    V(glFinish, (void), ())                                                                                               \
    V(glFlush, (void), ())                                                                                                \
    V(glFrontFace, (GLenum mode), (mode))                                                                                 \
    V(glGenBuffers, (GLsizei n, GLuint * buffers), (n, buffers))                                                          \
    V(glGenFramebuffers, (GLsizei n, GLuint * framebuffers), (n, framebuffers))                                           \
    V(glGenTextures, (GLsizei n, GLuint * textures), (n, textures))                                                       \
    V(glGenVertexArrays, (GLsizei n, GLuint* arrays), (n, arrays))                                                        \
    V(glGetProgramBinary, (GLuint p, GLsizei size, GLsizei * length, GLenum * format, void* binary),                      \
        (p, size, length, format, binary))                                                                                \
    V(glInvalidateFramebuffer, (GLenum target, GLsizei n, const GLenum* attachments), (target, n, attachments))           \
    V(glLinkProgram, (GLuint program), (program))                                                                         \
    V(glPixelStorei, (GLenum pname, GLint param), (pname, param))                                                         \
    V(glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units))                                                  \
    V(glProgramBinary, (GLuint p, GLenum format, const void* binary, GLsizei length), (p, format, binary, length))        \
    V(glReadPixels, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* pixels),                   \
        (x, y, w, h, format, type, pixels))                                                                               \
    V(glScissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))                                                  \
    V(glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),                   \
        (shader, count, string, length))                                                                                  \
    V(glStencilFunc, (GLenum func, GLint ref, GLuint mask), (func, ref, mask))                                            \
    V(glStencilFuncSeparate, (GLenum face, GLenum func, GLint ref, GLuint mask), (face, func, ref, mask))                 \
    V(glStencilMask, (GLuint mask), (mask))                                                                               \
    V(glStencilOp, (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass))                                       \
    V(glStencilOpSeparate, (GLenum face, GLenum fail, GLenum zfail, GLenum zpass), (face, fail, zfail, zpass))            \
    V(glTexImage2D,                                                                                                       \
        (GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border, GLenum format, GLenum type,      \
            const void* pixels),                                                                                          \
        (target, level, internal, w, h, border, format, type, pixels))                                                    \
    V(glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))                                \
    V(glTexSubImage2D,                                                                                                    \
        (GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, const void* p),    \
        (target, level, x, y, w, h, format, type, p))                                                                     \
    V(glUniform1fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))                      \
    V(glUniform2fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))                      \
    V(glUniform3fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))                      \
    V(glUniform4fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))                      \
    V(glUniform1iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))                        \
    V(glUniform2iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))                        \
    V(glUniform3iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))                        \
    V(glUniform4iv, (GLint location, GLsizei count, const GLint* value), (location, count, value))                        \
    V(glUniform1i, (GLint location, GLint v0), (location, v0))                                                            \
    V(glUniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),                     \
        (location, count, transpose, value))                                                                              \
    V(glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),                     \
        (location, count, transpose, value))                                                                              \
    V(glUseProgram, (GLuint program), (program))                                                                          \
    V(glVertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* p), \
        (index, size, type, normalized, stride, p))                                                                       \
    V(glViewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))

// Functions with a result: type, name, parameter list, argument list.
#define GLTEST_VALUE_FUNCTIONS(R)                    \
    R(GLuint, glCreateProgram, (void), ())           \
    R(GLuint, glCreateShader, (GLenum type), (type)) \
    R(GLenum, glCheckFramebufferStatus, (GLenum target), (target))

namespace GLCallRecorderDetail
{
// Top of a stack of recorders linked through m_Previous; null while no recorder exists, and then
// the GL definitions below still forward but log nothing. It is a plain pointer with no lock or
// atomic, so GL calls from a second thread would race with it and with the active log.
inline GLTest::GLCallRecorder* g_Active = nullptr;

// Turns one GL argument into a double. A double holds integers up to 2^53 exactly, so 32-bit
// enums, names and sizes survive unchanged, and a GLfloat widens without loss. For a pointer only
// the address is kept, not what it points to: two glUniform4fv calls from the same array look
// alike in the log even if its contents changed between them.
template <typename T>
double ToNumber(T value)
{
    // The test has to be `if constexpr`: a pointer cannot be converted with double(value), and a
    // float cannot be reinterpret_cast to uintptr_t, so the branch that doesn't fit T must be
    // discarded before it is compiled.
    if constexpr (std::is_pointer_v<T>)
        return double(reinterpret_cast<uintptr_t>(value));
    else
        return double(value);
}

// Packs a whole argument list in order. The GL definitions write `Numbers args`, where `args`
// already carries its parentheses, so (target, buffer) becomes Numbers(target, buffer), and the ()
// of glFinish becomes Numbers() and gives an empty vector.
template <typename... A>
std::vector<double> Numbers(A... args)
{
    // Braces choose the initializer-list constructor, so a single argument of 5 gives one element
    // with the value 5. With round parentheses the same call would make a vector of five zeros.
    return std::vector<double>{ToNumber(args)...};
}

// The GL library's function of that name; a test cannot run without it.
inline void* Real(const char* name)
{
    // RTLD_NEXT starts the search after the object that makes the call, which skips the
    // definitions in this executable. An ordinary lookup by name could return the recording
    // function itself, which would then call itself without end.
    void* function = dlsym(RTLD_NEXT, name);
    // Stopping here names the missing function; otherwise the caller would keep a null pointer and
    // crash when calling through it. The lookup runs on the first call of a function, so a missing
    // one goes unnoticed until some test uses it.
    if (function == nullptr)
    {
        std::fprintf(stderr, "GLCallRecorder: no GL function %s\n", name);
        std::abort();
    }
    return function;
}

// Built from the same two lists as the definitions below, so IsRecorded cannot disagree with what
// is really intercepted. One new entry in a list adds both the function and its name here. #name
// turns the identifier into the string that Record also receives.
constexpr const char* kRecordedNames[] = {
#define GLTEST_NAME_V(name, params, args) #name,
#define GLTEST_NAME_R(type, name, params, args) #name,
    GLTEST_VOID_FUNCTIONS(GLTEST_NAME_V) GLTEST_VALUE_FUNCTIONS(GLTEST_NAME_R)
#undef GLTEST_NAME_V
#undef GLTEST_NAME_R
};
}

// C linkage gives these functions the unmangled names that GL callers link against. They also have
// to agree with the declarations in gl3.h: a list entry with a different parameter or result type
// is rejected as a conflicting declaration.
extern "C"
{
// Body of a void GL function. `real` is a static local, so the lookup happens once, on the first
// call, and later calls reuse the pointer. Recording comes before forwarding, so the log shows the
// arguments as passed in; names that glGenTextures writes through its pointer are not in it. For
// example, glBindBuffer(GL_ARRAY_BUFFER, 7) logs {34962, 7} and then calls the library with the
// same two values. Keep // comments out of the body: the trailing backslash would join the
// following lines to them.
#define GLTEST_DEFINE_V(name, params, args)                                                   \
    GL_APICALL void GL_APIENTRY name params                                                   \
    {                                                                                         \
        using Fn = void(GL_APIENTRY*) params;                                                 \
        static Fn real = reinterpret_cast<Fn>(GLCallRecorderDetail::Real(#name));             \
        GLTest::GLCallRecorder::Record(#name, GLCallRecorderDetail::Numbers args);            \
        real args;                                                                            \
    }
// The same for functions with a result, which goes back to the caller unchanged but is not logged.
// After glCreateShader(GL_VERTEX_SHADER) the log holds the shader type, 35633, and not the name of
// the new shader.
#define GLTEST_DEFINE_R(type, name, params, args)                                             \
    GL_APICALL type GL_APIENTRY name params                                                   \
    {                                                                                         \
        using Fn = type(GL_APIENTRY*) params;                                                 \
        static Fn real = reinterpret_cast<Fn>(GLCallRecorderDetail::Real(#name));             \
        GLTest::GLCallRecorder::Record(#name, GLCallRecorderDetail::Numbers args);            \
        return real args;                                                                     \
    }
    // Both lists expand into real function definitions here. A GL function in neither list, such
    // as glGetError or glGenRenderbuffers, goes straight to the library and leaves no trace in any
    // log.
    GLTEST_VOID_FUNCTIONS(GLTEST_DEFINE_V)
    GLTEST_VALUE_FUNCTIONS(GLTEST_DEFINE_R)
#undef GLTEST_DEFINE_V
#undef GLTEST_DEFINE_R
}

namespace GLTest
{
// Remembers the recorder that was active, possibly null, before the body replaces it, so recorders
// can nest. While the inner one lives, calls go to its log alone; the outer log keeps its entries
// and does not receive the inner ones afterwards.
GLCallRecorder::GLCallRecorder() : m_Previous(GLCallRecorderDetail::g_Active)
{
    GLCallRecorderDetail::g_Active = this;
}

// Hands recording back to the recorder that was active at construction. m_Previous is a raw
// pointer, so nested recorders must be destroyed in the reverse order of their creation, as local
// variables in nested scopes are; the outer one has to outlive the inner.
GLCallRecorder::~GLCallRecorder()
{
    GLCallRecorderDetail::g_Active = m_Previous;
}

// Appends to the active log, or drops the call when no recorder is active. GLCall stores the
// `function` pointer and not a copy of the text, so it must stay valid as long as the log does;
// the GL definitions pass string literals, which do.
void GLCallRecorder::Record(const char* function, std::vector<double>&& args)
{
    if (GLCallRecorder* active = GLCallRecorderDetail::g_Active)
        active->m_Calls.push_back(GLCall{function, std::move(args)});
}

// Returns copies, so the result stays as it is when more calls are recorded or the log is cleared.
// If Mark() gave 3 and two calls followed, the log has 5 entries and the result holds those at
// index 3 and 4.
std::vector<GLCall> GLCallRecorder::CallsSince(size_t mark) const
{
    // Covers a mark with nothing recorded after it, and a mark left over from before Clear() that
    // now lies beyond the end, where begin() + mark would be invalid. Once the log has grown past
    // an old mark again this cannot tell: with mark 5, Clear() and seven new calls, only the last
    // two come back. Take a new mark after clearing.
    if (mark >= m_Calls.size())
        return {};
    return std::vector<GLCall>(m_Calls.begin() + long(mark), m_Calls.end());
}

// Compares names by content, because equal literals in different source files need not share an
// address. A misspelled or unlisted name simply counts 0, so a test that expects no calls should
// also check IsRecorded for that name.
size_t GLCallRecorder::Count(const char* function) const
{
    size_t count = 0;
    for (const GLCall& call : m_Calls)
        if (std::strcmp(call.function, function) == 0)
            ++count;
    return count;
}

// Only the first argument is compared, and exactly. That suits enums and integers, but a float
// argument was widened from GLfloat: glClearColor(0.1f, ...) matches a firstArg of 0.1f and not
// 0.1.
size_t GLCallRecorder::Count(const char* function, double firstArg) const
{
    size_t count = 0;
    // The empty() test must come before args[0], since functions without parameters, such as
    // glFlush, are logged with no arguments; they never match here.
    for (const GLCall& call : m_Calls)
        if (std::strcmp(call.function, function) == 0 && !call.args.empty() && call.args[0] == firstArg)
            ++count;
    return count;
}

std::string GLCallRecorder::Dump() const
{
    std::string text;
    // Room enough for one argument: %g prints at most 13 characters for a finite double, as in
    // -1.23457e-308, and the separator and the terminating zero bring that to 16.
    char number[32];
    for (const GLCall& call : m_Calls)
    {
        text += call.function;
        text += '(';
        for (size_t i = 0; i < call.args.size(); ++i)
        {
            // The separator is part of the format for all but the first argument, giving
            // "glBindBuffer(34962, 7)" and "glFlush()". %g keeps six significant digits, so
            // 1234567 prints as 1.23457e+06 and addresses are rounded as well. Use Calls() to
            // compare values and this text for reading.
            std::snprintf(number, sizeof(number), i ? ", %g" : "%g", call.args[i]);
            text += number;
        }
        text += ")\n";
    }
    return text;
}

// Looks in the generated name list and not in a log, so the answer is the same whether or not a
// recorder is active or the function was ever called.
bool GLCallRecorder::IsRecorded(const char* function)
{
    for (const char* name : GLCallRecorderDetail::kRecordedNames)
        if (std::strcmp(name, function) == 0)
            return true;
    return false;
}
}
