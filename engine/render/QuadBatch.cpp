/*
 * Quads gather as vertices on the processor, with a run opened where the material changes or
 * stencil bits are to be cleared. A flush uploads the vertices once, then draws the runs in the
 * order they were added, setting the state of each first. It relies on the buffers, vertex layout
 * and uniforms that beginFrame sets, so that has to come first in a frame.
 */
#include "engine/render/QuadBatch.h"

#include <cstddef>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// With four corners each, the last quad's highest index is 4095 * 4 + 3 = 16383, which a GLushort
// still holds.
constexpr std::size_t kMostQuads = 4096;
constexpr GLushort kQuadIndices[] = {0, 1, 2, 0, 2, 3};

struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    std::size_t offset;
};

constexpr Attribute kAttributes[] = {
    {"a_position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"a_texel", 2, GL_FLOAT, offsetof(Vertex, texel)},
    {"a_tint", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint)},
};

// Window pixels become clip coordinates from -1 to 1: in a window 800 wide, x = 200 gives 200 /
// 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
    uniform vec2 u_window;
    attribute vec2 a_position;
    attribute vec2 a_texel;
    attribute vec4 a_tint;
    varying vec2 v_texel;
    varying vec4 v_tint;
    void main() {
        v_texel = a_texel;
        v_tint = a_tint;
        gl_Position = vec4(a_position / u_window * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentOpening = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texel;
    varying vec4 v_tint;
)";

constexpr const char* kColorShader = R"(
    void main() {
        gl_FragColor = texture2D(u_texture, v_texel) * v_tint;
    })";

// A discarded fragment leaves the stencil alone, so the bit is set just where alpha is over the
// threshold. The colour is never seen, since apply() turns colour writing off for masks.
constexpr const char* kMaskShader = R"(
    uniform float u_threshold;
    void main() {
        if (texture2D(u_texture, v_texel).a * v_tint.a <= u_threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

GLuint createProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentOpening, fragmentShader});
    for (GLuint index = 0; index < std::size(kAttributes); ++index) {
        // Locations take effect at linking, so they are bound before it. Both programs thus share
        // one vertex layout, set once a frame.
        glBindAttribLocation(program, index, kAttributes[index].name);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logLine("the graphics driver refuses a shader: %s", reason);
    }
    return program;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setColorWritten(bool written) {
    glColorMask(written, written, written, written);
}

// glClear obeys the scissor and the stencil mask: the first is lifted to reach the whole window,
// the second spares the other bits. Both stay changed until apply() sets them again.
void clearStencilBits(GLuint bits) {
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace

QuadBatch::QuadBatch()
    : m_colorProgram(createProgram(kColorShader)), m_maskProgram(createProgram(kMaskShader)) {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7: two triangles that share a diagonal.
        for (const GLushort corner : kQuadIndices) indices.push_back(quad * 4 + corner);
    }
    glGenBuffers(m_buffers.size(), m_buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(m_buffers.size(), m_buffers.data());
    glDeleteProgram(m_colorProgram);
    glDeleteProgram(m_maskProgram);
}

void QuadBatch::beginFrame(Size window) {
    m_drawCalls = 0;
    glViewport(0, 0, window.width, window.height);
    for (const GLuint program : {m_colorProgram, m_maskProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "u_window"), window.width, window.height);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    for (GLuint index = 0; const auto& [name, count, type, offset] : kAttributes) {
        // Bytes are normalised, so a tint channel of 255 reaches the shader as 1.0; floats pass as
        // they are.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(index++);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // The last run of the frame before may have left a scissor or a closed colour mask, and either
    // would limit the clear.
    glDisable(GL_SCISSOR_TEST);
    setColorWritten(true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void QuadBatch::add(const Material& material, const std::array<Vertex, 4>& corners) {
    // The index buffer reaches no further than this many quads.
    if (m_vertices.size() == kMostQuads * 4) flush();
    // Bits waiting to be cleared open a run even for an equal material, because the clear has to
    // fall between the quads before and after it. The exchange hands them to this run alone.
    if (m_runs.empty() || material != m_material || m_bitsToClear) {
        m_material = material;
        m_runs.push_back({material, std::exchange(m_bitsToClear, 0)});
    }
    ++m_runs.back().quads;
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
}

void QuadBatch::flush() {
    if (m_runs.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, m_vertices.size() * sizeof(Vertex), m_vertices.data(),
                 GL_STREAM_DRAW);
    std::size_t firstQuad = 0;
    for (const auto& [material, bitsToClear, quads] : m_runs) {
        if (bitsToClear) clearStencilBits(bitsToClear);
        apply(material);
        // The offset is in bytes, 12 for each quad: after runs of 3 and 2 quads, the next starts
        // at 5 * 12 = 60.
        glDrawElements(GL_TRIANGLES, quads * std::size(kQuadIndices), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstQuad * sizeof kQuadIndices));
        firstQuad += quads;
    }
    m_drawCalls += m_runs.size();
    m_runs.clear();
    m_vertices.clear();
}

void QuadBatch::apply(const Material& material) const {
    const auto& [clip, texture, blends, maskBit, maskThreshold] = material;
    glUseProgram(maskBit ? m_maskProgram : m_colorProgram);
    if (maskBit) glUniform1f(glGetUniformLocation(m_maskProgram, "u_threshold"), maskThreshold);
    glBindTexture(GL_TEXTURE_2D, texture);
    setColorWritten(!maskBit);
    setEnabled(GL_BLEND, blends);

    const Vec2 extent = clip.bounds.high - clip.bounds.low;
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.bounds.low.x, clip.bounds.low.y, extent.x, extent.y);
    setEnabled(GL_STENCIL_TEST, maskBit || clip.testedBits);
    // With testedBits 3, wantedBits 1 and maskBit 4, the reference is 5. The test compares only
    // the low two bits with 1; where it passes, GL_REPLACE writes 5 through a mask of 4, so just
    // the new bit is set. Without a mask bit nothing is written.
    glStencilFunc(GL_EQUAL, clip.wantedBits | maskBit, clip.testedBits);
    glStencilMask(maskBit);
}

}  // namespace engine
