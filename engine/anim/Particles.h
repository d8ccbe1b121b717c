// A particle effect; it starts when it comes on stage. Only its age moves with the game: the
// particles are worked out when drawn, from random numbers of their own.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node {
public:
    // A missing effect is reported, shows nothing and is over at once.
    static Particles* create(const std::string& file) { return make<Particles>(file); }
    // One that removes itself when it is over.
    static Particles* once(const std::string& file);
    explicit Particles(const std::string& file = "");
    ~Particles() override;

    void setRemovesItself(bool removes);
    void restart();
    bool isOver() const;
    // Replaces the pictures of every emitter.
    void setPicture(const std::string& name);

    void onEnter() override;

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct State;
    void keepAgeing();
    void advance(float seconds);

    std::unique_ptr<State> m_state;
};

}  // namespace engine
