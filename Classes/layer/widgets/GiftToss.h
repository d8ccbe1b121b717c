// A gift of three things that line up across the map and then jump into the play button.
#pragma once

#include <array>

#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"

// Stores the reward at once. Its coins shower down as the three leave.
void tossGift(const Reward& reward, const std::array<ShownItem, 3>& items);
