// The normal progress from which each thing that lies round the levels appears.
#pragma once

namespace Unlock {
enum : int {
    StarChest = 5,
    DailyReward = 6,
    Event = 9,
    LevelChest = 10,
    UpdateGift = 10,
    HotOffer = 10,
    FreeVideos = 11,
    OutTools = 11,  // the boosters that are chosen before a level
    OfferPopups = 12,
    VideoRefill = 16,
    FreeGifts = 17,
    NoAdOffer = 20,
    Pet = 26,
    Tasks = 26,
    TasksPopup = 27,
    ComebackGift = 30,
    LimitedOffer = 30,
    PiggyBank = 36,
    Sale = 50,
    WinStreak = 51,
    HardTrack = 60,
};
}
