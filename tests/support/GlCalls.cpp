/*
 * Puts a counting layer between the program and the GL driver. The functions at the end take the
 * driver's names and signatures, so calls the program makes by those names arrive here first. They
 * hand their name to counted(), which raises that name's tally and finds the next definition, then
 * call it with the arguments unchanged. The tallies sit in one map for the whole process, which
 * has no lock, so GL calls and readings belong on one thread.
 */
#include "support/GlCalls.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace vt::test {

// The map is made on first use, so it is ready whichever caller comes first. Counts run on from
// test to test within a process; the reference lets a test clear them.
std::map<std::string, int>& glCalls()
{
    static std::map<std::string, int> calls;
    return calls;
}

namespace {

/// Counts the call, and gives the driver's function of that name.
template <class Function>
Function counted(const char* name)
{
    // A name without an entry starts at 0, so its first call leaves 1. RTLD_NEXT searches only
    // after the object that holds this code; a plain lookup could find the wrapper again and
    // recurse without end.
    ++glCalls()[name];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the loader gives functions as plain pointers.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

} // namespace vt::test

using vt::test::counted;

extern "C" {

// NOLINTBEGIN(readability-identifier-naming): these take the names of the driver's functions.
void glUseProgram(GLuint program)
{
    // The name is both the key and the symbol to look up, and the cast checks nothing, so name and
    // signature must match the function around them.
    counted<void (*)(GLuint)>("glUseProgram")(program);
}

void glBindTexture(GLenum target, GLuint texture)
{
    counted<void (*)(GLenum, GLuint)>("glBindTexture")(target, texture);
}

void glBindVertexArray(GLuint array)
{
    counted<void (*)(GLuint)>("glBindVertexArray")(array);
}

void glBindBuffer(GLenum target, GLuint buffer)
{
    counted<void (*)(GLenum, GLuint)>("glBindBuffer")(target, buffer);
}

void glEnable(GLenum capability)
{
    counted<void (*)(GLenum)>("glEnable")(capability);
}

void glDisable(GLenum capability)
{
    counted<void (*)(GLenum)>("glDisable")(capability);
}

void glBlendFunc(GLenum source, GLenum destination)
{
    counted<void (*)(GLenum, GLenum)>("glBlendFunc")(source, destination);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    counted<void (*)(GLint, GLint, GLsizei, GLsizei)>("glScissor")(x, y, width, height);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    counted<void (*)(GLint, GLint, GLsizei, GLsizei)>("glViewport")(x, y, width, height);
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    counted<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glClearColor")(red, green, blue, alpha);
}

void glTexParameteri(GLenum target, GLenum name, GLint value)
{
    counted<void (*)(GLenum, GLenum, GLint)>("glTexParameteri")(target, name, value);
}

void glActiveTexture(GLenum unit)
{
    counted<void (*)(GLenum)>("glActiveTexture")(unit);
}

void glUniform1iv(GLint location, GLsizei count, const GLint* values)
{
    // Setting several array elements in one call counts once, whatever the count argument says.
    counted<void (*)(GLint, GLsizei, const GLint*)>("glUniform1iv")(location, count, values);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    counted<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays")(mode, first, count);
}

void glUniform4fv(GLint location, GLsizei count, const GLfloat* values)
{
    counted<void (*)(GLint, GLsizei, const GLfloat*)>("glUniform4fv")(location, count, values);
}

void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data)
{
    counted<void (*)(GLenum, GLintptr, GLsizeiptr, const void*)>("glBufferSubData")(target, offset, size, data);
}
// NOLINTEND(readability-identifier-naming)
}
