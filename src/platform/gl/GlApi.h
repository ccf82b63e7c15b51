// The OpenGL functions the renderer draws with, from one source for both builds: OpenGL
// 3.3 core through libepoxy on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser. The
// renderer keeps to what both have.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace gl_api {

// What every shader's source is put after: the language version, and the precisions
// that OpenGL ES asks for and the desktop's GLSL has no use for.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPrelude =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
inline constexpr const char* kShaderPrelude = "#version 330 core\n";
#endif

}  // namespace gl_api
