// The host on a bad day: it answers what the game asks of it late, twice, with a failure or never,
// sends answers that nobody asked for, and changes its mind about ads and consent.
#pragma once

#include <map>

#include "tools/drive/Dice.h"
#include "tools/drive/Driver.h"

namespace drive {

class FickleHost {
public:
    FickleHost(Driver& game, Dice& dice);

    // Takes note of the game's new requests, and sends the answers that are due.
    void serve();
    void surprise();
    // While it is, every new video and purchase fails.
    void setOffline(bool offline) { m_offline = offline; }

private:
    using Answer = std::function<void(int result)>;

    void note(const HostCall& call);
    void promise(const Answer& answer);
    void handOverScreen();
    void answerLogin(int result);
    void answerCloud(int result);

    Driver& m_game;
    Dice& m_dice;
    std::size_t m_callsNoted;
    bool m_offline = false;
    std::multimap<double, std::function<void()>> m_promised;  // by when they are due
};

}  // namespace drive
