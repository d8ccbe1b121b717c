// The invitation to update the game. The gift that it promises is given by the first map start of
// the new version.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

// What the first start of the new version gives, as the invitation promises it.
inline constexpr Reward kUpdateGift{.unlimitedSeconds = kHour / 2};

class UpdateGift : public Popup {
public:
    static UpdateGift* create() { return make<UpdateGift>(); }
    bool init() override;

private:
    void close() { popOutOfQueue(); }
};
