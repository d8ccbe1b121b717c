// The rules of the piggy bank that its popup, its button and the won levels that fill it share.
#pragma once

inline constexpr int kPiggyStartCoins = 200;
inline constexpr int kPiggyCoinsPerWin = 200;
inline constexpr int kPiggyFullCoins = 2000;

// Values of `key::pigBankFullState`.
inline constexpr int kPiggyFilling = 0, kPiggyShownFull = 1, kPiggyBought = 2;
