// The yardstick for a frame on software GL: a backdrop, 297 quads of 78 pixels and 400 of 24, in
// one blended call, with none of the engine's code. It draws into the context that is current.
#pragma once

#include <GLES2/gl2.h>

namespace bench {

class BareLoop {
public:
    BareLoop();
    BareLoop(const BareLoop&) = delete;
    ~BareLoop();

    // Returns when the pixels are there.
    void drawFrame() const;

private:
    GLuint m_program;
    GLuint m_texture = 0;
    GLuint m_buffer = 0;
    GLsizei m_vertexCount = 0;
};

}  // namespace bench
