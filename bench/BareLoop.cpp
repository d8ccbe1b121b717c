/*
 * Draws a fixed scene with bare GL calls: one quad over the whole window, three layers of a grid,
 * and 400 small quads, all from one texture and one buffer. The constructor uploads everything, so
 * a frame only sets state and issues a single draw. Constructor, drawFrame and destructor all need
 * the same GL context to be current.
 */
#include "bench/BareLoop.h"

#include <cstdint>
#include <random>
#include <vector>

namespace bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
// 99 cells in 9 columns make 11 rows, 702 by 858 units, which fits the window.
constexpr int kColumns = 9, kCells = 99, kLayers = 3, kCellSide = 78;
constexpr int kSparks = 400, kSparkSide = 24;

// A vertex is its place in the window and in the texture, both as fractions.
constexpr const char* kVertexShader = R"(
    attribute vec4 a_vertex;
    varying vec2 v_texel;
    void main() {
        v_texel = a_vertex.zw;
        gl_Position = vec4(a_vertex.xy * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    varying vec2 v_texel;
    void main() { gl_FragColor = texture2D(u_texture, v_texel); })";

constexpr int kFloatsInVertex = 4;

std::vector<float> quads() {
    std::vector<float> floats;
    const auto add = [&](int left, int bottom, int width, int height) {
        // Two triangles that share the diagonal from bottom left to top right.
        constexpr int kCorners[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        for (const auto [right, up] : kCorners) {
            const float x = right * width, y = up * height;
            // Texture coordinates start at 0 for every quad, so a cell 78 wide shows the texture's
            // first 78 columns, unscaled in a 720 by 1280 window.
            floats.insert(floats.end(),
                          {(left + x) / kWidth, (bottom + y) / kHeight, x / kWidth, y / kHeight});
        }
    };
    add(0, 0, kWidth, kHeight);
    for (int index = 0; index < kCells * kLayers; ++index) {
        const int cell = index % kCells;
        add(cell % kColumns * kCellSide, cell / kColumns * kCellSide, kCellSide, kCellSide);
    }
    // The default seed gives the same places on every run, so runs draw the same scene.
    std::minstd_rand dice;
    for (int spark = 0; spark < kSparks; ++spark) {
        // Drawn in its own statement, as the order in which arguments are evaluated isn't fixed.
        // It is at most 695, which keeps the right edge inside 720.
        const int left = dice() % (kWidth - kSparkSide);
        add(left, dice() % (kHeight - kSparkSide), kSparkSide, kSparkSide);
    }
    return floats;
}

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; GL frees it when the program that holds it is deleted.
    glDeleteShader(shader);
}

}  // namespace

BareLoop::BareLoop() : m_program(glCreateProgram()) {
    attach(m_program, GL_VERTEX_SHADER, kVertexShader);
    attach(m_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Takes effect at the next link, so it has to come before glLinkProgram.
    glBindAttribLocation(m_program, 0, "a_vertex");
    glLinkProgram(m_program);

    const std::vector<std::uint32_t> halfClear(kWidth * kHeight, 0x80406080);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The default filter reads mipmaps, and there are none. In OpenGL ES 2 a texture whose sides
    // aren't powers of two also needs clamping on both axes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfClear.data());

    const std::vector<float> floats = quads();
    // (1 + 297 + 400) quads of 6 vertices make 4188.
    m_vertexCount = floats.size() / kFloatsInVertex;
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, floats.size() * sizeof(float), floats.data(), GL_STATIC_DRAW);
}

BareLoop::~BareLoop() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteTextures(1, &m_texture);
    glDeleteProgram(m_program);
}

void BareLoop::drawFrame() const {
    // A scissor left on by other code would limit the clear as well as the drawing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glUseProgram(m_program);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // With a buffer bound, the last argument is an offset into it, not an address.
    glVertexAttribPointer(0, kFloatsInVertex, GL_FLOAT, GL_FALSE, 0, nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, m_vertexCount);
    // Waits until GL has carried out the whole frame, so the time a caller measures includes the
    // drawing itself.
    glFinish();
}

}  // namespace bench
